/*
 * Compares file identities and holds an flock on the file currently at a path. Acquire locks
 * whatever the path opened, then checks with stat that the path still names that file, and retries
 * if it was replaced meanwhile. Current reports the locked file's identity through the held
 * descriptor.
 */
#include "core/tags/file_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileIdentity FileIdentity::Of(const struct stat& info)
{
    FileIdentity identity;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    identity.modified = info.st_mtim;
    return identity;
}

bool FileIdentity::operator==(const FileIdentity& other) const
{
    // Equal only when device, inode and size match and the modification time matches to the
    // nanosecond.
    return SameFile(other) && size == other.size && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
}

FileLock::~FileLock()
{
    if (m_fd >= 0)
        close(m_fd);
}

int FileLock::Acquire(const std::string& path)
{
    for (;;)
    {
        // O_NONBLOCK: a FIFO under a music name must not hang the open; the lock is on a
        // regular file only, and reads go through other descriptors.
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return errno;
        int err = 0;
        // Blocks until any other holder releases the lock; a signal interrupting the wait retries
        // it.
        while (flock(fd, LOCK_EX) != 0)
            if (errno != EINTR)
            {
                err = errno;
                break;
            }
        struct stat locked;
        struct stat now;
        if (err == 0 && fstat(fd, &locked) != 0)
            err = errno;
        // Compares the locked descriptor with what the path names now, to notice a save that
        // renamed a new file into place while this one waited.
        if (err == 0 && stat(path.c_str(), &now) != 0)
            err = errno;
        if (err != 0)
        {
            close(fd);
            return err;
        }
        if (locked.st_dev == now.st_dev && locked.st_ino == now.st_ino)
        {
            m_fd = fd;
            return 0;
        }
        // The lock is on a file no longer at the path: give it up and lock the new file.
        close(fd);
    }
}

bool FileLock::Current(FileIdentity& identity) const
{
    struct stat info;
    // An object whose Acquire never succeeded has m_fd -1 and always reports false.
    if (m_fd < 0 || fstat(m_fd, &info) != 0)
        return false;
    identity = FileIdentity::Of(info);
    return true;
}
