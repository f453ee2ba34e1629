#include "core/tags/block_read_stream.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/tags/unreadable_files.h"

namespace
{
// A block holds the start of a file with its leading tag (a cover picture included, most
// often) or the end with the trailing tags; a file this small is read whole at once.
constexpr long kBlockBytes = 64 << 10;
// What TagLib reads of a file, fetched ahead by AnnounceReading: its start (the leading tag
// with a cover picture, and the first audio frames) and its end (the trailing tags). A file
// smaller than both is fetched whole.
constexpr off_t kAnnouncedHeadBytes = 256 << 10;
constexpr off_t kAnnouncedTailBytes = 64 << 10;
// The start, the end, and a block or two TagLib visits between them (MP4 atoms, Ogg pages).
constexpr size_t kBlocksKept = 4;

bool IsSameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Reads up to `count` bytes at `offset`; fewer only at the end of the file. -1 on failure.
ssize_t ReadAt(int fd, char* into, size_t count, off_t offset)
{
    size_t done = 0;
    while (done < count)
    {
        const ssize_t got = pread(fd, into + done, count - done, offset + off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += size_t(got);
    }
    return ssize_t(done);
}
}  // namespace

std::unique_ptr<BlockReadStream> BlockReadStream::Open(const std::string& name)
{
    // Looked at before it is opened: only opening a regular file is known to do nothing.
    struct stat before;
    if (stat(name.c_str(), &before) != 0 || !S_ISREG(before.st_mode) ||
        IsMarkedUnreadable(before))
        return nullptr;
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // And again once open, in case another file took its name meanwhile.
    struct stat opened;
    if (fstat(fd, &opened) != 0 || !IsSameFile(before, opened) || !S_ISREG(opened.st_mode) ||
        opened.st_size > LONG_MAX)
    {
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<BlockReadStream>(new BlockReadStream(name, fd, long(opened.st_size)));
}

BlockReadStream::BlockReadStream(std::string name, int fd, long size) : m_name(std::move(name)), m_fd(fd), m_size(size)
{
    m_blocks.reserve(kBlocksKept);
}

BlockReadStream::~BlockReadStream()
{
    close(m_fd);
}

void BlockReadStream::AnnounceReading() const
{
    posix_fadvise(m_fd, 0, kAnnouncedHeadBytes, POSIX_FADV_WILLNEED);
    if (m_size > kAnnouncedHeadBytes)
    {
        const off_t tail = std::max(kAnnouncedHeadBytes, off_t(m_size) - kAnnouncedTailBytes);
        posix_fadvise(m_fd, tail, off_t(m_size) - tail, POSIX_FADV_WILLNEED);
    }
}

const BlockReadStream::Block* BlockReadStream::BlockAt(long start)
{
    for (const Block& block : m_blocks)
        if (block.start == start)
            return &block;
    Block* block = nullptr;
    if (m_blocks.size() < kBlocksKept)
    {
        block = &m_blocks.emplace_back();
    }
    else
    {
        block = &m_blocks[m_oldest];
        m_oldest = (m_oldest + 1) % kBlocksKept;
    }
    block->bytes.resize(size_t(std::min(kBlockBytes, m_size - start)));
    const ssize_t got = ReadAt(m_fd, block->bytes.data(), block->bytes.size(), off_t(start));
    if (got < 0)
    {
        block->start = -1;
        return nullptr;
    }
    // A file that shrank since it was opened ends where the read ended.
    block->bytes.resize(size_t(got));
    block->start = start;
    return block;
}

TagLib::ByteVector BlockReadStream::readBlock(unsigned long length)
{
    const long available = std::max(0L, m_size - m_position);
    const long wanted = long(std::min<unsigned long>(length, static_cast<unsigned long>(available)));
    // Most reads lie within one block: copied once, straight into the result.
    std::vector<char> pieces;
    const char* first = nullptr;
    long done = 0;
    while (done < wanted)
    {
        const long at = m_position + done;
        const long start = at - at % kBlockBytes;
        const Block* block = BlockAt(start);
        if (!block || long(block->bytes.size()) <= at - start)
            break;
        const char* from = block->bytes.data() + (at - start);
        const long count = std::min(wanted - done, long(block->bytes.size()) - (at - start));
        if (done == 0 && count == wanted)
            first = from;
        else
            pieces.insert(pieces.end(), from, from + count);
        done += count;
    }
    m_position += done;
    if (first)
        return TagLib::ByteVector(first, static_cast<unsigned int>(done));
    return TagLib::ByteVector(pieces.data(), static_cast<unsigned int>(pieces.size()));
}

void BlockReadStream::seek(long offset, Position p)
{
    const long base = p == Beginning ? 0 : p == Current ? m_position : m_size;
    // As fseek, which refuses a position before the start and leaves the old one.
    if (offset < 0 ? base >= LONG_MIN - offset && base + offset >= 0 : base <= LONG_MAX - offset)
        m_position = base + offset;
}
