/*
 * Mounts a file system at a folder for the object's lifetime, keeping the reason when mounting
 * fails, and detaches it at destruction. FreeBytes and Fill let a test bring the file system close
 * to full.
 */
#include "support/mounted_file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

MountedFileSystem::MountedFileSystem(const std::string& where, const char* type, const std::string& options)
{
    SetPath(where);
    // The result is ignored: an existing folder is fine, and a missing one makes the mount fail.
    mkdir(where.c_str(), 0755);
    m_mounted = mount("kestrel-test", where.c_str(), type, 0, options.c_str()) == 0;
    if (!m_mounted)
        m_refusal = "mounting " + std::string(type) + " is not permitted here (" + std::strerror(errno) +
                    "): run as root or under unshare -rm";
}

MountedFileSystem::~MountedFileSystem()
{
    if (m_mounted)
        umount2(Utf8().c_str(), MNT_DETACH);
}

size_t MountedFileSystem::FreeBytes() const
{
    struct statvfs fs;
    // Bytes available to an unprivileged writer, e.g. 100 blocks × 4096 = 409600; 0 when statvfs
    // fails, which also ends Fill.
    return statvfs(Utf8().c_str(), &fs) == 0 ? fs.f_bavail * fs.f_frsize : 0;
}

void MountedFileSystem::Fill(size_t leave)
{
    FILE* filler = std::fopen((*this / "filler").c_str(), "wb");
    if (!filler)
        return;
    const std::string chunk(4096, 'f');
    // Each 4096-byte chunk is flushed so the free count follows. It stops once free bytes are at
    // most `leave`, or a write fails; with leave 10000 and 12288 free, one chunk leaves 8192.
    while (FreeBytes() > leave && std::fwrite(chunk.data(), 1, chunk.size(), filler) == chunk.size() &&
           std::fflush(filler) == 0)
    {
    }
    std::fclose(filler);
}
