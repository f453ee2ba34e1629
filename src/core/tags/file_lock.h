#pragma once
// Which file a save is working on, and the lock that makes saves of one file take turns.

#include <string>

#include <sys/stat.h>

// A file as a save must find it again: the same file (device and inode) with the same size
// and modification time to the nanosecond. Any write by another program changes one of them.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified = {};

    static FileIdentity Of(const struct stat& info);
    bool SameFile(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
    bool operator==(const FileIdentity& other) const;
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

// An exclusive advisory lock (flock) on the file at a path, held while the object lives.
// Kestrel's windows and processes take it around every save, from the read of the tag to
// the last write, so that two saves of one file never interleave. Programs that do not take
// it are noticed by the identity check instead.
class FileLock
{
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits for the lock of the file now at `path`. A save that held it may have replaced
    // the file meanwhile; then the lock is taken again on the file that is there now.
    // 0 or an errno.
    int Acquire(const std::string& path);

    // Read-only descriptor of the locked file.
    int Fd() const { return m_fd; }
    // The locked file as it is now; false when it cannot be asked.
    bool Current(FileIdentity& identity) const;

private:
    int m_fd = -1;
};
