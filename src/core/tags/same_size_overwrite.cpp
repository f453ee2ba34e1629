#include "core/tags/same_size_overwrite.h"

#include <cerrno>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <wx/translation.h>

#include "core/tags/save_io.h"

// Durability: unlike the copy path, which must flush the copy before its rename, nothing here
// is flushed. A power cut before the kernel writes the page back can lose the new tag or leave
// the tag region part old and part new (the exposure TagLib's own in-place save has), but it
// cannot reach the audio, which no write touches.

namespace
{
// File systems that put an overwrite into the blocks the file already has (ext2 and ext3
// share the ext4 number). Copy-on-write ones (btrfs, zfs, bcachefs, xfs with shared extents,
// which statfs cannot tell apart) need fresh blocks for every write, and network and
// user-space file systems may fail a write for reasons of their own.
bool OverwritesInPlace(int fd)
{
    struct statfs fs;
    if (fstatfs(fd, &fs) != 0)
        return false;
    return fs.f_type == EXT4_SUPER_MAGIC || fs.f_type == TMPFS_MAGIC;
}

// A hole in the region, or an extent reserved but never written (which ext4 reports as a
// hole), would take new blocks on the first write, and could fail on a full disk.
bool RegionIsAllocated(int fd, off_t begin, off_t end)
{
    return lseek(fd, begin, SEEK_HOLE) >= end;
}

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
        if (moved <= 0)
            return moved < 0 ? errno : EIO;
        done += static_cast<size_t>(moved);
    }
    return 0;
}

int ReadAt(int fd, std::string& buffer, off_t at)
{
    return TransferAll(buffer.size(), [&](size_t done) {
        return pread(fd, &buffer[done], buffer.size() - done, at + static_cast<off_t>(done));
    });
}

int WriteAt(int fd, const std::string& bytes, off_t at)
{
    return TransferAll(bytes.size(), [&](size_t done) {
        return pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    });
}

// Puts the old bytes back after a failed overwrite and says what happened. They go into the
// blocks they came from, so this needs no free space either.
OverwriteOutcome PutBack(int fd, const std::string& old, off_t at, const wxString& why, wxString& error)
{
    if (const int err = WriteAt(fd, old, at))
        error =
            saveio::Failure(L"The tag could not be saved and the file could not be restored; it may be damaged", err);
    else
        error = why;
    return OverwriteOutcome::Failed;
}

OverwriteOutcome OverwriteOpenFile(int fd, const TagOverwrite& overwrite, const std::function<bool()>& check,
                                   wxString& error)
{
    const off_t begin = static_cast<off_t>(overwrite.offset);
    const off_t end = begin + static_cast<off_t>(overwrite.bytes.size());
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != overwrite.fileSize || begin < 0 ||
        end > info.st_size)
        return OverwriteOutcome::NotEligible;
    if (!OverwritesInPlace(fd) || !RegionIsAllocated(fd, begin, end))
        return OverwriteOutcome::NotEligible;
    std::string old(overwrite.bytes.size(), '\0');
    if (ReadAt(fd, old, begin) != 0 || old.compare(0, overwrite.expected.size(), overwrite.expected) != 0)
        return OverwriteOutcome::NotEligible;

    // Only [begin, end) is ever written, through pwrite on a descriptor opened without
    // O_TRUNC or O_APPEND: every other byte of the file stays as it was by construction.
    if (const int err = WriteAt(fd, overwrite.bytes, begin))
        return PutBack(fd, old, begin, saveio::Failure(L"Cannot write the file", err), error);
    // Another program that grew or cut the file meanwhile would make the new tag a stranger to
    // the rest of it.
    if (fstat(fd, &info) != 0 || info.st_size != overwrite.fileSize)
        return PutBack(fd, old, begin, wxGetTranslation(wxS("The file changed while it was being saved.")), error);
    if (!check())
        return PutBack(fd, old, begin,
                       wxGetTranslation(wxS("The tag could not be saved; the file was left as it was.")), error);
    return OverwriteOutcome::Written;
}
}  // namespace

OverwriteOutcome OverwriteSameSize(const std::string& file, const TagOverwrite& overwrite,
                                   const std::function<bool()>& check, wxString& error)
{
    const int fd = open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return OverwriteOutcome::NotEligible;
    const OverwriteOutcome outcome = OverwriteOpenFile(fd, overwrite, check, error);
    // On the file systems allowed above, closing reports no write errors (only a flush
    // would), so its result has nothing to add.
    close(fd);
    return outcome;
}
