/*
 * Fills an empty destination file with a source file's content. It first asks the kernel to share
 * the source's blocks through FICLONE. When that is refused, it copies through a buffer instead.
 * The result tells whether blocks are shared, and any error as translated text.
 */
#include "core/tags/file_clone.h"

#include <cerrno>
#include <vector>

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <wx/log.h>
#include <wx/translation.h>

#include "core/tags/save_io.h"

namespace
{
wxString CopyError(int err)
{
    return wxString::Format(wxGetTranslation(wxS("Cannot copy the file: %s")), wxSysErrorMsgStr(err));
}

// Writes all of buffer[0, size), going on after short writes and interruptions.
int WriteAll(int fd, const char* buffer, size_t size)
{
    while (size > 0)
    {
        // Each write may take only part of the buffer; the pointer and count advance by what was
        // written until nothing is left.
        const ssize_t written = write(fd, buffer, saveio::BeforeWrite(size));
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return errno;
        }
        buffer += written;
        size -= static_cast<size_t>(written);
    }
    return 0;
}

// pread reads at an explicit offset, so the source's file position is untouched. The destination
// is written sequentially from its own current position.
CloneResult CopyByReading(int source, int destination, off_t size)
{
    CloneResult result;
    std::vector<char> buffer(256 * 1024);
    off_t copied = 0;
    while (copied < size)
    {
        const ssize_t got = pread(source, buffer.data(), buffer.size(), copied);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            result.error = CopyError(errno);
            return result;
        }
        // An end of file before `size` bytes leaves the loop early; the check below turns it into
        // an error.
        if (got == 0)
            break;
        if (const int err = WriteAll(destination, buffer.data(), static_cast<size_t>(got)))
        {
            result.error = CopyError(err);
            return result;
        }
        copied += got;
    }
    // A file that shrank while being copied would give a copy missing its end.
    if (copied != size)
    {
        result.error = wxGetTranslation(wxS("The file changed while it was being copied."));
        return result;
    }
    result.ok = true;
    return result;
}
}  // namespace

CloneResult CloneFileContents(int source, int destination, off_t size)
{
    // A successful clone takes the whole source, whatever `size` says; any refusal, such as a file
    // system without reflinks or files on different devices, falls back to copying.
    if (ioctl(destination, FICLONE, source) == 0)
    {
        CloneResult result;
        result.ok = true;
        result.shared = true;
        return result;
    }
    return CopyByReading(source, destination, size);
}
