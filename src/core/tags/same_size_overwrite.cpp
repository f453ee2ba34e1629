#include "core/tags/same_size_overwrite.h"

#include <cerrno>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <wx/translation.h>

#include "core/tags/save_io.h"
#include "core/tags/save_journal.h"

// Durability: unlike the copy path, which must flush the copy before its rename, nothing here
// is flushed, the journal neither. A killed process leaves both in the page cache, so the
// journal undoes a write cut short; a power cut before the kernel writes the pages back can
// lose the new tag or leave the tag region part old and part new (the exposure TagLib's own
// in-place save has), but it cannot reach the audio, which no write touches.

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

// Puts the old bytes back after a failed overwrite and says what happened. They go into the
// blocks they came from, so this needs no free space either.
OverwriteOutcome PutBack(int fd, SaveJournal& journal, const wxString& why, wxString& error)
{
    if (const int err = journal.RollBack(fd))
        error =
            saveio::Failure(L"The tag could not be saved and the file could not be restored; it may be damaged", err);
    else
        error = why;
    return OverwriteOutcome::Failed;
}

OverwriteOutcome OverwriteOpenFile(int fd, const std::string& file, const TagOverwrite& overwrite,
                                   const FileIdentity& identity, const std::function<bool()>& check, wxString& error)
{
    const off_t begin = static_cast<off_t>(overwrite.offset);
    const off_t end = begin + static_cast<off_t>(overwrite.bytes.size());
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != overwrite.fileSize || begin < 0 ||
        end > info.st_size)
        return OverwriteOutcome::NotEligible;
    if (FileIdentity::Of(info) != identity)
    {
        error = wxGetTranslation(wxS("The file changed while it was being saved."));
        return OverwriteOutcome::Failed;
    }
    if (!OverwritesInPlace(fd) || !RegionIsAllocated(fd, begin, end))
        return OverwriteOutcome::NotEligible;
    std::string old(overwrite.bytes.size(), '\0');
    if (saveio::ReadAt(fd, &old[0], old.size(), begin) != 0 ||
        old.compare(0, overwrite.expected.size(), overwrite.expected) != 0)
        return OverwriteOutcome::NotEligible;
    SaveJournal journal;
    if (journal.Begin(fd, file, identity, begin, end - begin, SaveJournal::Sizing::SameSize, false) != 0)
        return OverwriteOutcome::NotEligible;
    // The journal took a moment to write: a program that changed the file meanwhile must not
    // have its change overwritten.
    if (fstat(fd, &info) != 0 || FileIdentity::Of(info) != identity)
    {
        journal.Commit();
        error = wxGetTranslation(wxS("The file changed while it was being saved."));
        return OverwriteOutcome::Failed;
    }

    // Only [begin, end) is ever written, through pwrite on a descriptor opened without
    // O_TRUNC or O_APPEND: every other byte of the file stays as it was by construction.
    if (const int err = saveio::WriteAt(fd, overwrite.bytes.data(), overwrite.bytes.size(), begin))
        return PutBack(fd, journal, saveio::Failure(L"Cannot write the file", err), error);
    // Another program that grew or cut the file meanwhile would make the new tag a stranger to
    // the rest of it.
    if (fstat(fd, &info) != 0 || info.st_size != overwrite.fileSize)
        return PutBack(fd, journal, wxGetTranslation(wxS("The file changed while it was being saved.")), error);
    if (!check())
    {
        // The check may have said why.
        const wxString why =
            error.empty() ? wxGetTranslation(wxS("The tag could not be saved; the file was left as it was.")) : error;
        return PutBack(fd, journal, why, error);
    }
    journal.Commit();
    return OverwriteOutcome::Written;
}
}  // namespace

OverwriteOutcome OverwriteSameSize(const std::string& file, const TagOverwrite& overwrite, const FileIdentity& identity,
                                   const std::function<bool()>& check, wxString& error)
{
    const int fd = open(file.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return OverwriteOutcome::NotEligible;
    const OverwriteOutcome outcome = OverwriteOpenFile(fd, file, overwrite, identity, check, error);
    // On the file systems allowed above, closing reports no write errors (only a flush
    // would), so its result has nothing to add.
    close(fd);
    return outcome;
}
