#include "core/ops/file_transfer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/intl.h>

namespace
{

wxString SystemError(int error)
{
    return wxString::FromUTF8(std::strerror(error));
}

TransferResult Failure(const wxString& what, int error)
{
    return TransferResult{false, what + wxS(": ") + SystemError(error)};
}

// Closes the descriptor on every way out.
class FileHandle
{
public:
    explicit FileHandle(int fd) : m_fd(fd) {}
    ~FileHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return m_fd; }
    // Closing reports the last deferred write error (NFS, full quota), so it is checked.
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

// Copies every byte of `in` to `out`; false with errno set on a read or write failure.
bool CopyContents(int in, int out)
{
    std::vector<char> buffer(256 * 1024);
    for (;;)
    {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got == 0)
            return true;
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (!WriteAll(out, buffer.data(), size_t(got)))
            return false;
    }
}

const char kTempPrefix[] = ".kestrel-copy-";
static_assert(sizeof(kTempPrefix) - 1 + 6 == kTransferTempNameLength, "six characters follow the prefix");

wxString FolderOf(const wxString& path)
{
    const size_t slash = path.find_last_of(wxUniChar('/'));
    if (slash == wxString::npos)
        return wxS(".");
    return slash == 0 ? wxString(wxS("/")) : path.substr(0, slash);
}

// Writes the copy into `temp` (open on `out`), with the source's rights and, if asked, times.
TransferResult FillCopy(int in, const struct stat& source, int out, bool keepTimes)
{
    if (!CopyContents(in, out))
        return Failure(_("Cannot copy the file"), errno);
    if (::fchmod(out, source.st_mode & 07777) != 0)
        return Failure(_("Cannot set the copy's access rights"), errno);
    if (keepTimes)
    {
        const struct timespec times[2] = {source.st_atim, source.st_mtim};
        if (::futimens(out, times) != 0)
            return Failure(_("Cannot set the copy's times"), errno);
    }
    // The copy must be on disk before it replaces anything or a source is removed for it.
    if (::fsync(out) != 0)
        return Failure(_("Cannot write the copy to disk"), errno);
    struct stat copy;
    if (::fstat(out, &copy) != 0)
        return Failure(_("Cannot check the copy"), errno);
    if (copy.st_size != source.st_size)
        return TransferResult{false, _("The copy does not have the size of the original.")};
    return TransferResult{true, wxString()};
}

// The text of the link `path`, whose lstat gave `size` (0 on file systems that do not say).
bool ReadLinkText(const char* path, off_t size, std::string& text)
{
    std::vector<char> buffer(size_t(size) + 1);
    for (;;)
    {
        const ssize_t got = ::readlink(path, buffer.data(), buffer.size());
        if (got < 0)
            return false;
        if (size_t(got) < buffer.size())
        {
            text.assign(buffer.data(), size_t(got));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Makes a link with `text` beside `to` under a free temporary name; mkostemp makes only files,
// so names of its kind are drawn until one is free.
bool MakeTempLink(const std::string& text, const wxString& to, std::string& temp)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<size_t> pick(0, sizeof(letters) - 2);
    const std::string prefix = std::string((FolderOf(to) + wxS("/")).fn_str().data()) + kTempPrefix;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        temp = prefix;
        for (int i = 0; i < 6; ++i)
            temp += letters[pick(random)];
        if (::symlink(text.c_str(), temp.c_str()) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Puts a link with the text of the link `from` at `to`, with its times, replacing what is there.
TransferResult CopyLinkReplacing(const wxString& from, const struct stat& source, const wxString& to,
                                 const FileSystemCalls& calls)
{
    std::string text;
    if (!ReadLinkText(from.fn_str(), source.st_size, text))
        return Failure(_("Cannot read the link"), errno);
    std::string temp;
    if (!MakeTempLink(text, to, temp))
        return Failure(_("Cannot create a link in the target folder"), errno);
    TransferResult made{true, wxString()};
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    if (::utimensat(AT_FDCWD, temp.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        made = Failure(_("Cannot set the link's times"), errno);
    else if (calls.rename(temp.c_str(), to.fn_str()) != 0)
        made = Failure(_("Cannot put the link in place"), errno);
    if (!made.ok)
        ::unlink(temp.c_str());
    return made;
}

}  // namespace

FileSystemCalls SystemFileCalls()
{
    return FileSystemCalls{[](const char* from, const char* to) { return ::rename(from, to); }};
}

TransferResult CopyFileReplacing(const wxString& from, const wxString& to, bool keepTimes, const FileSystemCalls& calls)
{
    FileHandle in(::open(from.fn_str(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0)
        return Failure(_("Cannot open the file"), errno);
    struct stat source;
    if (::fstat(in.Get(), &source) != 0)
        return Failure(_("Cannot read the file"), errno);
    if (!S_ISREG(source.st_mode))
        return TransferResult{false, _("Not a regular file.")};

    // The copy is made under a temporary name beside the target, so a failure never leaves a
    // half-written file under the target's name nor destroys the file it was to replace.
    const wxCharBuffer pattern = (FolderOf(to) + wxS("/") + wxString::FromAscii(kTempPrefix) + wxS("XXXXXX")).fn_str();
    std::vector<char> temp(pattern.data(), pattern.data() + std::strlen(pattern.data()) + 1);
    FileHandle out(::mkostemp(temp.data(), O_CLOEXEC));
    if (out.Get() < 0)
        return Failure(_("Cannot create a file in the target folder"), errno);

    TransferResult filled = FillCopy(in.Get(), source, out.Get(), keepTimes);
    if (filled.ok && !out.Close())
        filled = Failure(_("Cannot write the copy to disk"), errno);
    if (filled.ok && calls.rename(temp.data(), to.fn_str()) != 0)
        filled = Failure(_("Cannot put the copy in place"), errno);
    if (!filled.ok)
        ::unlink(temp.data());
    return filled;
}

TransferResult MoveFileReplacing(const wxString& from, const wxString& to, const FileSystemCalls& calls)
{
    if (calls.rename(from.fn_str(), to.fn_str()) == 0)
        return TransferResult{true, wxString()};
    if (errno != EXDEV)
        return Failure(_("Cannot move the file"), errno);

    struct stat source;
    if (::lstat(from.fn_str(), &source) != 0)
        return Failure(_("Cannot read the file"), errno);
    if (S_ISLNK(source.st_mode))
    {
        const TransferResult linked = CopyLinkReplacing(from, source, to, calls);
        if (!linked.ok)
            return linked;
    }
    else
    {
        const TransferResult copied = CopyFileReplacing(from, to, true, calls);
        if (!copied.ok)
            return copied;
        struct stat copy;
        if (::stat(to.fn_str(), &copy) != 0 || copy.st_size != source.st_size)
            return TransferResult{false, _("The copy does not have the size of the original; the original stays.")};
    }
    if (::unlink(from.fn_str()) != 0)
        return Failure(_("Copied, but the original cannot be removed"), errno);
    return TransferResult{true, wxString()};
}
