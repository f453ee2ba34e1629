// MP4: a tree of atoms, each declaring its own size; the media data in "mdat" atoms and the
// tag in "moov/udta/meta/ilst". Every size must fit its parent and the file.

#include <algorithm>
#include <cstring>

#include "core/tags/container_readers.h"

namespace layout
{
namespace
{
// Atoms whose payload is a list of atoms (the ones TagLib looks into, and the ones holding
// the sample tables).
bool IsContainer(const std::string& path)
{
    static const char* const containers[] = {
        "moov",      "moov/trak",      "moov/trak/mdia",     "moov/trak/mdia/minf", "moov/trak/mdia/minf/stbl",
        "moov/udta", "moov/udta/meta", "moov/udta/meta/ilst"};
    for (const char* container : containers)
        if (path == container)
            return true;
    // The items of the tag hold their "data", "mean" and "name" atoms.
    return path.size() == std::strlen("moov/udta/meta/ilst/....") && path.compare(0, 20, "moov/udta/meta/ilst/") == 0;
}

constexpr int deepest = 16;
constexpr size_t mostAtoms = 1000000;

class AtomWalk
{
public:
    AtomWalk(const ByteSource& file, ContainerLayout& layout) : m_file(file), m_layout(layout) {}

    // Walks the atoms of [begin, end) at `path` ("" for the top level); false on a fault.
    bool Walk(uint64_t begin, uint64_t end, const std::string& path, int depth)
    {
        std::string header;
        for (uint64_t at = begin; at < end;)
        {
            if (++m_atoms > mostAtoms || depth > deepest || end - at < 8 || !m_file.Read(at, 8, header))
                return Fail(LayoutFault::Damaged);
            uint64_t size = BigEndian(header, 0, 4);
            const std::string type = header.substr(4, 4);
            uint64_t headerSize = 8;
            if (size == 1)
            {
                if (end - at < 16 || !m_file.Read(at + 8, 8, header))
                    return Fail(LayoutFault::Damaged);
                size = (uint64_t(BigEndian(header, 0, 4)) << 32) | BigEndian(header, 4, 4);
                headerSize = 16;
            }
            else if (size == 0 && path.empty())
                size = end - at;  // the last atom of the file runs to its end
            if (size < headerSize || size > end - at)
                return Fail(LayoutFault::Damaged);
            const std::string child = path.empty() ? type : path + "/" + type;
            if (!Visit(at + headerSize, at + size, child, depth))
                return false;
            at += size;
        }
        return true;
    }

    std::vector<ByteRange> mediaData;
    std::vector<uint64_t> chunkOffsets;
    int tags = 0;

private:
    bool Fail(LayoutFault fault)
    {
        m_layout.fault = fault;
        return false;
    }

    bool Visit(uint64_t begin, uint64_t end, const std::string& path, int depth)
    {
        if (path == "mdat")
            mediaData.push_back({begin, end});
        if (path == "moov/udta/meta/ilst")
        {
            ++tags;
            m_layout.mp4Items = 0;
        }
        if (path.size() == std::strlen("moov/udta/meta/ilst/....") && path.compare(0, 20, "moov/udta/meta/ilst/") == 0)
            ++m_layout.mp4Items;
        if (path == "moov/trak/mdia/minf/stbl/stco" || path == "moov/trak/mdia/minf/stbl/co64")
            return ReadChunkOffsets(begin, end, path.back() == '4' ? 8 : 4);
        if (!IsContainer(path))
            return true;
        // "meta" starts with a version and flags before its atoms.
        return Walk(path == "moov/udta/meta" ? begin + 4 : begin, end, path, depth + 1);
    }

    bool ReadChunkOffsets(uint64_t begin, uint64_t end, int width)
    {
        std::string table;
        if (end - begin < 8 || !m_file.Read(begin, 8, table))
            return Fail(LayoutFault::Damaged);
        const uint64_t count = BigEndian(table, 4, 4);
        if (count > (end - begin - 8) / uint64_t(width) ||
            !m_file.Read(begin + 8, size_t(count) * size_t(width), table))
            return Fail(LayoutFault::Damaged);
        for (uint64_t i = 0; i < count; ++i)
        {
            uint64_t offset = BigEndian(table, size_t(i) * size_t(width), 4);
            if (width == 8)
                offset = (offset << 32) | BigEndian(table, size_t(i) * 8 + 4, 4);
            chunkOffsets.push_back(offset);
        }
        return true;
    }

    const ByteSource& m_file;
    ContainerLayout& m_layout;
    size_t m_atoms = 0;
};
}  // namespace

ContainerLayout ReadMp4(const ByteSource& file)
{
    ContainerLayout layout;
    std::string type;
    if (!file.Read(4, 4, type) || type != "ftyp")
        return layout;
    AtomWalk walk(file, layout);
    if (!walk.Walk(0, file.Size(), std::string(), 0))
        return layout;
    // TagLib reads and writes one tag.
    if (walk.tags > 1)
    {
        layout.fault = LayoutFault::UnreadableTag;
        return layout;
    }
    layout.audio = walk.mediaData;
    // Where each chunk lies in the media data: the same after a save, wherever the data moved.
    for (uint64_t offset : walk.chunkOffsets)
    {
        const auto in = std::find_if(layout.audio.begin(), layout.audio.end(),
                                     [&](const ByteRange& r) { return offset >= r.begin && offset < r.end; });
        if (in == layout.audio.end())
            layout.chunks.emplace_back(layout.audio.size(), offset);
        else
            layout.chunks.emplace_back(size_t(in - layout.audio.begin()), offset - in->begin);
    }
    layout.fault = LayoutFault::None;
    return layout;
}
}  // namespace layout
