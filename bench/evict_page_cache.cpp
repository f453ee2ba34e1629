// Drops the contents of every regular file below FOLDER from the page cache, as
// posix_fadvise(POSIX_FADV_DONTNEED) does, for the cold runs of the scan benchmark. The
// folders and the files' metadata stay cached: a cold scan then waits for the disk only where
// it reads what is in the files. Pages of a file that is open and mapped elsewhere may stay.
//
//   evict_page_cache FOLDER

#include <cstdio>

#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

namespace
{
long evicted = 0;

int Evict(const char* path, const struct stat*, int type, FTW*)
{
    if (type != FTW_F)
        return 0;
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    // Written-back pages only can go; a benchmark library is written long before it is read.
    fdatasync(fd);
    if (posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0)
        ++evicted;
    close(fd);
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: evict_page_cache FOLDER\n");
        return 2;
    }
    if (nftw(argv[1], Evict, 64, FTW_PHYS) != 0)
    {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("files %ld\n", evicted);
    return 0;
}
