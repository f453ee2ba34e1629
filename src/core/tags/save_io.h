#pragma once
// The POSIX file operations a tag save is built of. Each answers 0 or the errno of what
// failed, so that the caller can say why. Every write a save makes of its own (not TagLib's)
// goes through WriteAt or is announced with BeforeWrite, so that a test can stop the process
// at any byte of it.

#include <string>

#include <sys/types.h>

#include <wx/string.h>

// Room left for a tag to grow while it is rewritten. Tags hold short texts; a folder with
// less than this free is treated as being on a full disk.
constexpr unsigned long long tagGrowthRoom = 1024 * 1024;

namespace saveio
{

// The folder part of a file-system path ("/" for a file in the root).
std::string FolderOf(const std::string& file);

// Whether the file system of `folder` has at least `needed` bytes free for the user.
bool HasRoom(const std::string& folder, unsigned long long needed);

int SyncAndClose(int fd);
// Flushes a file, or a folder, to the disk.
int SyncFile(const std::string& path);

// Reads exactly `size` bytes at `at`; EIO for a file that ends before.
int ReadAt(int fd, char* buffer, size_t size, off_t at);
// Writes all of `size` bytes at `at`.
int WriteAt(int fd, const char* bytes, size_t size, off_t at);
// Copies `size` bytes from `from` at `fromAt` to `to` at `toAt`, a buffer at a time.
int CopyRange(int from, off_t fromAt, int to, off_t toAt, off_t size);
// Whether `size` bytes at `at` are the same in both files; false also when either cannot
// be read.
bool SameRange(int a, int b, off_t at, off_t size);

// The steps of a save that change a file other than by writing into it: renaming, cutting,
// removing. Announced to the write observer as a write of one byte.
int Rename(const std::string& from, const std::string& to);
int Truncate(int fd, off_t size);
int Remove(const std::string& path);

// A test's view of the writes: called before each one with the count of bytes about to be
// written, which it may lower (to stop within a write) or answer by ending the process.
using WriteObserver = void (*)(size_t& bytes);
void SetWriteObserver(WriteObserver observer);
// Asks the observer, if any, about a write of `bytes`; the count that may be written now.
size_t BeforeWrite(size_t bytes);

// A file descriptor closed when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    // Hands the descriptor over to the caller, who closes it.
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

wxString FromFsName(const std::string& name);
// "<what>: <system error text>", the first part translated.
wxString Failure(const wchar_t* what, int err);
}  // namespace saveio
