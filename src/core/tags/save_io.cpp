/*
 * Carries out the POSIX steps of a tag save, each answering 0 or an errno. Reads and writes go
 * through TransferAll, which retries on EINTR and loops over short transfers. CopyRange and
 * SameRange walk a region in buffers of at most 256 KiB. Each write, rename, truncate and unlink
 * is first announced through BeforeWrite to the observer, held in one atomic pointer shared by all
 * threads.
 */
#include "core/tags/save_io.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <wx/log.h>
#include <wx/translation.h>

namespace saveio
{
namespace
{
// Atomic so that SetWriteObserver and BeforeWrite may run on different threads without a data
// race.
std::atomic<WriteObserver> writeObserver{nullptr};

constexpr size_t bufferSize = 256 * 1024;

// Calls `transfer` (a pread or pwrite of what is left, `done` bytes in) until `size` bytes
// went through; 0 or an errno, with EIO for a file that ends before the region does.
template <class Transfer>
int TransferAll(size_t size, Transfer transfer)
{
    size_t done = 0;
    while (done < size)
    {
        const ssize_t moved = transfer(done);
        if (moved < 0 && errno == EINTR)
            continue;
        // A transfer of 0 bytes means the file ended before the region did, so it becomes EIO
        // rather than an endless loop.
        if (moved <= 0)
            return moved < 0 ? errno : EIO;
        done += static_cast<size_t>(moved);
    }
    return 0;
}

// A step that cannot be split is taken whole or not at all.
void BeforeStep()
{
    // The count the observer answers is ignored here, so the step still runs whole unless the
    // observer ends the process.
    BeforeWrite(1);
}
}  // namespace

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        close(m_fd);
}

wxString FromFsName(const std::string& name)
{
    return wxString(name.c_str(), *wxConvFileName);
}

wxString Failure(const wchar_t* what, int err)
{
    return wxString::Format(wxS("%s: %s"), wxGetTranslation(what), wxSysErrorMsgStr(err));
}

std::string FolderOf(const std::string& file)
{
    const std::string::size_type slash = file.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : file.substr(0, slash);
}

bool HasRoom(const std::string& folder, unsigned long long needed)
{
    struct statvfs fs;
    if (statvfs(folder.c_str(), &fs) != 0)
        return false;
    // f_bavail counts blocks free to unprivileged users in units of f_frsize, e.g. 1000 blocks of
    // 4096 bytes give 4,096,000 bytes.
    return static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize >= needed;
}

int SyncAndClose(int fd)
{
    // The fsync error wins over a close error, and close runs even after a failed fsync so the
    // descriptor is not left open.
    int err = fsync(fd) == 0 ? 0 : errno;
    if (close(fd) != 0 && err == 0)
        err = errno;
    return err;
}

int SyncFile(const std::string& file)
{
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    return fd < 0 ? errno : SyncAndClose(fd);
}

int ReadAt(int fd, char* buffer, size_t size, off_t at)
{
    return TransferAll(
        size, [&](size_t done) { return pread(fd, buffer + done, size - done, at + static_cast<off_t>(done)); });
}

int WriteAt(int fd, const char* bytes, size_t size, off_t at)
{
    return TransferAll(size, [&](size_t done) {
        // The observer may lower the count, e.g. to 100 of 300 bytes; pwrite then writes 100 and
        // the loop asks again for the other 200.
        const size_t now = BeforeWrite(size - done);
        return pwrite(fd, bytes + done, now, at + static_cast<off_t>(done));
    });
}

int CopyRange(int from, off_t fromAt, int to, off_t toAt, off_t size)
{
    // The buffer is no larger than the region, so a 10-byte copy allocates 10 bytes and an empty
    // one allocates none.
    std::vector<char> buffer(static_cast<size_t>(std::min<off_t>(size, bufferSize)));
    for (off_t done = 0; done < size;)
    {
        const size_t now = static_cast<size_t>(std::min<off_t>(size - done, bufferSize));
        if (const int err = ReadAt(from, buffer.data(), now, fromAt + done))
            return err;
        if (const int err = WriteAt(to, buffer.data(), now, toAt + done))
            return err;
        done += static_cast<off_t>(now);
    }
    return 0;
}

bool SameRange(int a, int b, off_t at, off_t size)
{
    std::vector<char> left(static_cast<size_t>(std::min<off_t>(size, bufferSize)));
    std::vector<char> right(left.size());
    for (off_t done = 0; done < size;)
    {
        const size_t now = static_cast<size_t>(std::min<off_t>(size - done, bufferSize));
        // A read failure on either side counts as a difference.
        if (ReadAt(a, left.data(), now, at + done) != 0 || ReadAt(b, right.data(), now, at + done) != 0 ||
            !std::equal(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(now), right.begin()))
            return false;
        done += static_cast<off_t>(now);
    }
    return true;
}

int Rename(const std::string& from, const std::string& to)
{
    BeforeStep();
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int Truncate(int fd, off_t size)
{
    BeforeStep();
    return ftruncate(fd, size) == 0 ? 0 : errno;
}

int Remove(const std::string& path)
{
    BeforeStep();
    return unlink(path.c_str()) == 0 ? 0 : errno;
}

void SetWriteObserver(WriteObserver observer)
{
    writeObserver = observer;
}

size_t BeforeWrite(size_t bytes)
{
    // Loaded once, so the pointer that is tested is the one that gets called.
    if (const WriteObserver observer = writeObserver.load())
        observer(bytes);
    return bytes;
}
}  // namespace saveio
