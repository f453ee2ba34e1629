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
#include "core/tags/save_io.h"

namespace
{
// The extension with its dot, so that the copy is opened as the same kind of file.
std::string ExtensionOf(const std::string& file)
{
    const std::string::size_type slash = file.rfind('/');
    const std::string::size_type dot = file.rfind('.');
    if (dot == std::string::npos || dot <= slash + 1)
        return std::string();
    return file.substr(dot);
}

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
    int Create(const std::string& target)
    {
        std::string name = saveio::FolderOf(target) + "/.kestrel-XXXXXX" + ExtensionOf(target);
        m_fd = mkostemps(&name[0], static_cast<int>(ExtensionOf(target).size()), O_CLOEXEC);
        if (m_fd < 0)
            return errno;
        m_path = name;
        return 0;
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
        if (rename(m_path.c_str(), target.c_str()) != 0)
            return errno;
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
}  // namespace

bool RewriteFileSafely(const wxString& path, const TagRewrite& rewrite, wxString& error)
{
    char resolved[PATH_MAX];
    if (!realpath(path.fn_str().data(), resolved))
    {
        error = saveio::Failure(L"Cannot find the file", errno);
        return false;
    }
    const std::string target(resolved);
    struct stat info;
    if (stat(target.c_str(), &info) != 0)
    {
        error = saveio::Failure(L"Cannot read the file", errno);
        return false;
    }
    if (!S_ISREG(info.st_mode))
    {
        error = wxGetTranslation(wxS("This is not a regular file."));
        return false;
    }
    if (!IsWritableFile(target, info))
    {
        error = wxGetTranslation(wxS("The file is read-only."));
        return false;
    }
    if (rewrite.overwrite)
    {
        const OverwriteOutcome outcome = OverwriteSameSize(target, *rewrite.overwrite, rewrite.checkOverwrite, error);
        if (outcome != OverwriteOutcome::NotEligible)
            return outcome == OverwriteOutcome::Written;
    }
    if (CopyCannotStandIn(info))
        return RewriteInPlace(target, info, rewrite, error);

    ReplacementFile copy;
    if (const int err = copy.Create(target))
    {
        if (IsPermissionError(err))
            return RewriteInPlace(target, info, rewrite, error);
        error = saveio::Failure(L"Cannot create a file in the folder", err);
        return false;
    }
    // The group cannot always be kept by a user who is not root; then only a rewrite in
    // place keeps it.
    if (copy.KeepOwner(info) != 0)
        return RewriteInPlace(target, info, rewrite, error);

    const int source = open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
    {
        error = saveio::Failure(L"Cannot read the file", errno);
        return false;
    }
    const CloneResult clone = CloneFileContents(source, copy.Fd(), info.st_size);
    close(source);
    if (!clone.ok)
    {
        error = clone.error;
        return false;
    }
    const unsigned long long needed =
        tagGrowthRoom + (clone.shared ? static_cast<unsigned long long>(info.st_size) : 0);
    if (!saveio::HasRoom(saveio::FolderOf(target), needed))
    {
        error = wxGetTranslation(wxS("Not enough free disk space to save the tag."));
        return false;
    }
    const wxString copyName = saveio::FromFsName(copy.Path());
    if (!rewrite.write(copyName) || !rewrite.check(copyName))
    {
        error = wxGetTranslation(wxS("The tag could not be saved; the file was left as it was."));
        return false;
    }
    if (const int err = copy.KeepPermissions(info))
    {
        error = saveio::Failure(L"Cannot set the permissions of the saved file", err);
        return false;
    }
    if (const int err = copy.Replace(target))
    {
        error = saveio::Failure(L"Cannot replace the file", err);
        return false;
    }
    return true;
}
