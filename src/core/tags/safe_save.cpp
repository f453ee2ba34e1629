#include "core/tags/safe_save.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/translation.h>

#include "core/tags/file_clone.h"
#include "core/tags/in_place_rewrite.h"
#include "core/tags/music_extension.h"
#include "core/tags/rewrite_check.h"
#include "core/tags/save_io.h"
#include "core/tags/save_journal.h"
#include "core/tags/save_target.h"
#include "core/tags/save_temporary.h"
#include "core/tags/xattr_copy.h"

namespace
{
// Root may write to any file, but a file without write permission bits is still one the
// user marked read-only, and a save must leave it alone.
bool IsWritableFile(const std::string& file, const struct stat& info)
{
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && access(file.c_str(), W_OK) == 0;
}

// The copy of the file being rewritten; removed again unless it replaced the file.
class ReplacementFile
{
public:
    ~ReplacementFile()
    {
        if (m_fd >= 0)
            close(m_fd);
        if (!m_path.empty())
            unlink(m_path.c_str());
    }

    // 0, or the errno of the failed creation.
    int Create(const std::string& target, const std::string& extension)
    {
        m_fd = CreateSaveTemporary(saveio::FolderOf(target), extension, m_path);
        return m_fd < 0 ? errno : 0;
    }

    int Fd() const { return m_fd; }
    const std::string& Path() const { return m_path; }

    // Gives the copy the original's owner and group; 0 or an errno.
    int KeepOwner(const struct stat& info) { return fchown(m_fd, info.st_uid, info.st_gid) == 0 ? 0 : errno; }

    // Set last: a read-only mode given earlier would keep TagLib from writing the copy.
    int KeepPermissions(const struct stat& info) { return fchmod(m_fd, info.st_mode & 07777) == 0 ? 0 : errno; }

    // Flushes the copy and moves it over the target; 0 or an errno.
    int Replace(const std::string& target)
    {
        const int fd = m_fd;
        m_fd = -1;
        if (const int err = saveio::SyncAndClose(fd))
            return err;
        if (const int err = saveio::Rename(m_path, target))
            return err;
        m_path.clear();
        // Makes the rename itself durable; the file is already safe if this fails.
        saveio::SyncFile(saveio::FolderOf(target));
        return 0;
    }

private:
    int m_fd = -1;
    std::string m_path;
};

bool IsPermissionError(int err)
{
    return err == EACCES || err == EPERM;
}

// Where no copy can keep the original's owner, group and links, the rewrite has to
// happen in the file itself.
bool CopyCannotStandIn(const struct stat& info)
{
    if (info.st_nlink > 1)
        return true;
    return geteuid() != 0 && info.st_uid != geteuid();
}

// Finds, locks and looks at the file to save; false with `error` when it cannot be saved.
bool OpenTarget(const wxString& path, SaveTarget& target, wxString& error)
{
    char resolved[PATH_MAX];
    if (!realpath(path.fn_str().data(), resolved))
    {
        error = saveio::Failure(L"Cannot find the file", errno);
        return false;
    }
    target.path = resolved;
    struct stat info;
    if (stat(target.path.c_str(), &info) != 0)
    {
        error = saveio::Failure(L"Cannot read the file", errno);
        return false;
    }
    // Checked before the lock is taken: opening a FIFO or a device could block or touch it.
    if (!S_ISREG(info.st_mode))
    {
        error = wxGetTranslation(wxS("This is not a regular file."));
        return false;
    }
    if (const int err = target.lock.Acquire(target.path))
    {
        error = saveio::Failure(L"Cannot read the file", err);
        return false;
    }
    if (fstat(target.lock.Fd(), &target.info) != 0 || !S_ISREG(target.info.st_mode))
    {
        error = wxGetTranslation(wxS("This is not a regular file."));
        return false;
    }
    target.identity = FileIdentity::Of(target.info);
    // What a save of this file that was killed halfway left must be undone before the file
    // is read; the file is looked at again when that wrote into it.
    bool rolledBack = false;
    if (!RollBackLeftJournal(target.path, target.identity, error, rolledBack))
        return false;
    if (rolledBack && fstat(target.lock.Fd(), &target.info) != 0)
    {
        error = saveio::Failure(L"Cannot read the file", errno);
        return false;
    }
    target.identity = FileIdentity::Of(target.info);
    const std::string given(path.fn_str().data());
    target.extension = ExtensionOf(given);
    target.kind = KindOfExtension(LowerExtension(path));
    target.layout = ReadContainerLayout(target.kind, FileBytes(target.lock.Fd()));
    if (target.layout.fault == LayoutFault::Damaged || target.layout.fault == LayoutFault::Unknown)
    {
        error = target.layout.Problem();
        return false;
    }
    return true;
}

// Whether an overwrite keeps off the audio, as our own reading of the file places it.
bool MissesTheAudio(const TagOverwrite& overwrite, const ContainerLayout& layout)
{
    const uint64_t begin = static_cast<uint64_t>(overwrite.offset);
    const uint64_t end = begin + overwrite.bytes.size();
    for (const ByteRange& audio : layout.audio)
        if (begin < audio.end && audio.begin < end)
            return false;
    return true;
}

// The new tag in a copy beside the file, which replaces the file once checked. False with
// `inPlace` set when the copy cannot keep what the file has (then nothing was changed).
bool RewriteThroughCopy(const SaveTarget& target, const TagRewrite& rewrite, wxString& error,
                        std::unique_ptr<TagWriter>& checked, bool& inPlace)
{
    ReplacementFile copy;
    if (const int err = copy.Create(target.path, target.extension))
    {
        inPlace = IsPermissionError(err);
        error = saveio::Failure(L"Cannot create a file in the folder", err);
        return false;
    }
    // The group cannot always be kept by a user who is not root; then only a rewrite in
    // place keeps it.
    if (copy.KeepOwner(target.info) != 0)
    {
        inPlace = true;
        return false;
    }
    const CloneResult clone = CloneFileContents(target.lock.Fd(), copy.Fd(), target.info.st_size);
    if (!clone.ok)
    {
        error = clone.error;
        return false;
    }
    const unsigned long long needed =
        tagGrowthRoom + (clone.shared ? static_cast<unsigned long long>(target.info.st_size) : 0);
    if (!saveio::HasRoom(saveio::FolderOf(target.path), needed))
    {
        error = wxGetTranslation(wxS("Not enough free disk space to save the tag."));
        return false;
    }
    const wxString copyName = saveio::FromFsName(copy.Path());
    std::unique_ptr<TagWriter> writer = rewrite.open(copyName, target.layout, error);
    if (!writer)
        return false;
    if (!writer->Write())
    {
        error = wxGetTranslation(wxS("The tag could not be saved; the file was left as it was."));
        return false;
    }
    if (!writer->Check(copyName, error))
        return false;
    if (!RewriteKeepsTheAudio(target, copy.Fd(), *writer, error))
        return false;
    if (const int err = copy.KeepPermissions(target.info))
    {
        error = saveio::Failure(L"Cannot set the permissions of the saved file", err);
        return false;
    }
    // An attribute the copy cannot be given (one only root may set) is kept by writing in
    // place instead.
    if (CopyExtendedAttributes(target.lock.Fd(), copy.Fd()) != 0)
    {
        inPlace = true;
        return false;
    }
    if (!target.Unchanged(error))
        return false;
    if (const int err = copy.Replace(target.path))
    {
        error = saveio::Failure(L"Cannot replace the file", err);
        return false;
    }
    checked = std::move(writer);
    return true;
}
}  // namespace

bool TagWriter::CheckRegion(const std::string&, wxString& why)
{
    why = wxGetTranslation(wxS("The tag could not be saved; the file was left as it was."));
    return false;
}

wxString RewriteObstacle(const wxString& path)
{
    char resolved[PATH_MAX];
    if (!realpath(path.fn_str().data(), resolved))
        return saveio::Failure(L"Cannot find the file", errno);
    struct stat info;
    if (stat(resolved, &info) != 0)
        return saveio::Failure(L"Cannot read the file", errno);
    if (!S_ISREG(info.st_mode))
        return wxGetTranslation(wxS("This is not a regular file."));
    if (!IsWritableFile(resolved, info))
        return wxGetTranslation(wxS("The file is read-only."));
    return wxString();
}

bool RewriteFileSafely(const wxString& path, const TagRewrite& rewrite, wxString& error,
                       std::unique_ptr<TagWriter>& checked)
{
    checked.reset();
    SaveTarget target;
    if (!OpenTarget(path, target, error))
        return false;
    if (!IsWritableFile(target.path, target.info))
    {
        error = wxGetTranslation(wxS("The file is read-only."));
        return false;
    }
    RemoveStaleSaveTemporariesOf(saveio::FolderOf(target.path));

    const wxString name = saveio::FromFsName(target.path);
    std::unique_ptr<TagWriter> writer = rewrite.open(name, target.layout, error);
    if (!writer)
        return false;
    if (const std::optional<TagOverwrite> overwrite = writer->SameSizeWrite();
        overwrite && MissesTheAudio(*overwrite, target.layout))
    {
        // The region is read back from the file, through the descriptor the lock holds.
        const auto check = [&] {
            std::string region(overwrite->bytes.size(), '\0');
            if (saveio::ReadAt(target.lock.Fd(), &region[0], region.size(), static_cast<off_t>(overwrite->offset)) != 0)
                return false;
            return writer->CheckRegion(region, error);
        };
        const OverwriteOutcome outcome = OverwriteSameSize(target.path, *overwrite, target.identity, check, error);
        if (outcome == OverwriteOutcome::Written)
            checked = std::move(writer);
        if (outcome != OverwriteOutcome::NotEligible)
            return outcome == OverwriteOutcome::Written;
    }
    writer.reset();
    bool inPlace = CopyCannotStandIn(target.info);
    if (!inPlace && RewriteThroughCopy(target, rewrite, error, checked, inPlace))
        return true;
    if (!inPlace)
        return false;
    error.clear();
    return RewriteInPlace(target, rewrite, error);
}
