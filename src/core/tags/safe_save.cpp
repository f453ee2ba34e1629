#include "core/tags/safe_save.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <wx/log.h>
#include <wx/translation.h>

#include "core/tags/file_clone.h"

namespace
{
// Room left for the tag to grow while it is rewritten. Tags hold short texts; a file whose
// folder has less than this left is treated as being on a full disk.
constexpr unsigned long long tagGrowthRoom = 1024 * 1024;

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

bool HasRoom(const std::string& folder, unsigned long long needed)
{
    struct statvfs fs;
    if (statvfs(folder.c_str(), &fs) != 0)
        return false;
    return static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize >= needed;
}

int SyncAndClose(int fd)
{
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

int ReadWholeFile(const std::string& file, std::vector<char>& content)
{
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info;
    int err = fstat(fd, &info) == 0 ? 0 : errno;
    if (err == 0)
    {
        content.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (err == 0 && done < content.size())
        {
            const ssize_t got = read(fd, content.data() + done, content.size() - done);
            if (got > 0)
                done += static_cast<size_t>(got);
            else if (got == 0)
                err = EIO;
            else if (errno != EINTR)
                err = errno;
        }
    }
    close(fd);
    return err;
}

int RestoreFile(const std::string& file, const std::vector<char>& content)
{
    const int fd = open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return errno;
    size_t done = 0;
    while (done < content.size())
    {
        const ssize_t written = write(fd, content.data() + done, content.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            const int err = written < 0 ? errno : EIO;
            close(fd);
            return err;
        }
        done += static_cast<size_t>(written);
    }
    return SyncAndClose(fd);
}

bool RewriteInPlace(const std::string& file, const struct stat& info, const TagRewrite& rewrite,
                    wxString& error)
{
    // The room to grow the tag, and to write the whole file back should the rewrite fail.
    if (!HasRoom(FolderOf(file), static_cast<unsigned long long>(info.st_size) + tagGrowthRoom))
    {
        error = wxGetTranslation(wxS("Not enough free disk space to save the tag."));
        return false;
    }
    std::vector<char> original;
    if (const int err = ReadWholeFile(file, original))
    {
        error = Failure(L"Cannot read the file", err);
        return false;
    }
    const wxString name = FromFsName(file);
    if (rewrite.write(name) && rewrite.check(name) && SyncFile(file) == 0)
        return true;
    if (const int err = RestoreFile(file, original))
        error = Failure(L"The tag could not be saved and the file could not be restored; it may be damaged",
                        err);
    else
        error = wxGetTranslation(wxS("The tag could not be saved; the file was left as it was."));
    return false;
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
        std::string name = FolderOf(target) + "/.kestrel-XXXXXX" + ExtensionOf(target);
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
        if (const int err = SyncAndClose(fd))
            return err;
        if (rename(m_path.c_str(), target.c_str()) != 0)
            return errno;
        m_path.clear();
        // Makes the rename itself durable; the file is already safe if this fails.
        SyncFile(FolderOf(target));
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
        error = Failure(L"Cannot find the file", errno);
        return false;
    }
    const std::string target(resolved);
    struct stat info;
    if (stat(target.c_str(), &info) != 0)
    {
        error = Failure(L"Cannot read the file", errno);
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
    if (CopyCannotStandIn(info))
        return RewriteInPlace(target, info, rewrite, error);

    ReplacementFile copy;
    if (const int err = copy.Create(target))
    {
        if (IsPermissionError(err))
            return RewriteInPlace(target, info, rewrite, error);
        error = Failure(L"Cannot create a file in the folder", err);
        return false;
    }
    // The group cannot always be kept by a user who is not root; then only a rewrite in
    // place keeps it.
    if (copy.KeepOwner(info) != 0)
        return RewriteInPlace(target, info, rewrite, error);

    const int source = open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
    {
        error = Failure(L"Cannot read the file", errno);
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
    if (!HasRoom(FolderOf(target), needed))
    {
        error = wxGetTranslation(wxS("Not enough free disk space to save the tag."));
        return false;
    }
    const wxString copyName = FromFsName(copy.Path());
    if (!rewrite.write(copyName) || !rewrite.check(copyName))
    {
        error = wxGetTranslation(wxS("The tag could not be saved; the file was left as it was."));
        return false;
    }
    if (const int err = copy.KeepPermissions(info))
    {
        error = Failure(L"Cannot set the permissions of the saved file", err);
        return false;
    }
    if (const int err = copy.Replace(target))
    {
        error = Failure(L"Cannot replace the file", err);
        return false;
    }
    return true;
}
