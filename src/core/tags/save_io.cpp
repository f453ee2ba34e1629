#include "core/tags/save_io.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <wx/log.h>
#include <wx/translation.h>

namespace saveio
{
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
}  // namespace saveio
