#pragma once
// A read-only TagLib stream over one regular file, for reading the tags of many files in a
// row. TagLib's own file stream reads through stdio in pieces of a kilobyte or less, seeking
// before nearly every piece: about thirty system calls for a tagged MP3 of a few kilobytes,
// which cost as much as parsing it. This stream reads the file in blocks with pread and keeps
// the last few, so that a small file costs one read and a large one a read for its start and
// one for its end, where the tags are.
//
// It behaves as TagLib's file stream does where TagLib relies on it: a read past the end gives
// what is there, a seek before the start is ignored, a seek past the end is kept. Writing does
// nothing: the stream is read-only, and TagLib never writes to a read-only stream.

#include <memory>
#include <string>
#include <vector>

#include <taglib/tiostream.h>

class BlockReadStream : public TagLib::IOStream
{
public:
    // Opens `name` (a file-system name) when it is a regular file not marked unreadable
    // (unreadable_files.h); null otherwise, and when it cannot be opened. Nothing else is
    // opened at all: opening a FIFO blocks until a writer comes, and a device such as
    // /dev/zero never ends.
    static std::unique_ptr<BlockReadStream> Open(const std::string& name);
    ~BlockReadStream() override;
    BlockReadStream(const BlockReadStream&) = delete;
    BlockReadStream& operator=(const BlockReadStream&) = delete;

    // Asks the kernel to start fetching the parts of the file TagLib reads first (its start,
    // with the leading tag and the first audio frames, and its end, with the trailing tags),
    // without waiting for them. On a cold cache a reader that only reads the file in hand waits
    // for one disk request at a time; files announced ahead are fetched meanwhile, several at
    // once, so that reading is bound by what the disk delivers.
    void AnnounceReading() const;

    TagLib::FileName name() const override { return m_name.c_str(); }
    TagLib::ByteVector readBlock(unsigned long length) override;
    void writeBlock(const TagLib::ByteVector&) override {}
    void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
    void removeBlock(unsigned long, unsigned long) override {}
    bool readOnly() const override { return true; }
    bool isOpen() const override { return true; }
    void seek(long offset, Position p = Beginning) override;
    long tell() const override { return m_position; }
    long length() override { return m_size; }
    void truncate(long) override {}

private:
    struct Block
    {
        long start = -1;
        std::vector<char> bytes;  // fewer than kBlockBytes only at the end of the file
    };

    BlockReadStream(std::string name, int fd, long size);
    // The cached block that starts at `start`, read now if it is not cached; null when the
    // file could not be read there.
    const Block* BlockAt(long start);

    const std::string m_name;
    const int m_fd;
    const long m_size;
    long m_position = 0;
    std::vector<Block> m_blocks;
    size_t m_oldest = 0;  // the block replaced next, once all are in use
};
