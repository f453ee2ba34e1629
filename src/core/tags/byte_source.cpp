/*
 * Wraps an open descriptor or a memory buffer as a bounds-checked ByteSource, where a read either
 * returns every requested byte or fails.
 */
#include "core/tags/byte_source.h"

#include <sys/stat.h>

#include "core/tags/save_io.h"

FileBytes::FileBytes(int fd) : m_fd(fd)
{
    struct stat info;
    // When fstat fails or reports no size, m_size stays 0, so every read of one or more bytes
    // fails.
    if (fstat(fd, &info) == 0 && info.st_size > 0)
        m_size = static_cast<uint64_t>(info.st_size);
}

bool FileBytes::Read(uint64_t at, size_t count, std::string& bytes) const
{
    // Written as a subtraction so that at + count cannot overflow: with size 100, at 90 and count
    // 20, 20 > 10 rejects the read.
    if (at > m_size || count > m_size - at)
        return false;
    bytes.resize(count);
    return count == 0 || saveio::ReadAt(m_fd, &bytes[0], count, static_cast<off_t>(at)) == 0;
}

bool MemoryBytes::Read(uint64_t at, size_t count, std::string& bytes) const
{
    if (at > m_size || count > m_size - at)
        return false;
    bytes.assign(reinterpret_cast<const char*>(m_data) + at, count);
    return true;
}
