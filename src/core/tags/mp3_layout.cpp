// MP3: an ID3v2 tag at the start, the MPEG frames, then an APE tag and an ID3v1 tag at the
// end, as TagLib finds them.

#include "core/tags/container_readers.h"

namespace layout
{
namespace
{
constexpr uint64_t apeFooterSize = 32;

// Where an APE tag ending at `end` starts (`end` itself when there is none); false when its
// footer declares more than the file holds.
bool FindApeStart(const ByteSource& file, uint64_t begin, uint64_t end, uint64_t& start)
{
    start = end;
    std::string footer;
    if (end < begin + apeFooterSize || !file.Read(end - apeFooterSize, apeFooterSize, footer) ||
        footer.compare(0, 8, "APETAGEX") != 0)
        return true;
    const uint64_t size = LittleEndian32(footer, 12);
    const bool header = (LittleEndian32(footer, 20) & 0x80000000u) != 0;
    const uint64_t whole = size + (header ? apeFooterSize : 0);
    if (size < apeFooterSize || whole > end - begin)
        return false;
    start = end - whole;
    return true;
}
}  // namespace

ContainerLayout ReadMp3(const ByteSource& file)
{
    ContainerLayout layout;
    uint64_t begin = 0;
    // An ID3v2 tag TagLib cannot read whole still lets an ID3v1 save go ahead.
    if (!SkipLeadingId3v2(file, layout, begin))
        return layout;
    const uint64_t end = EndBeforeId3v1(file, begin);
    uint64_t apeStart = end;
    if (!FindApeStart(file, begin, end, apeStart))
    {
        layout.fault = LayoutFault::Damaged;
        return layout;
    }
    layout.audio.push_back({begin, apeStart});
    return layout;
}
}  // namespace layout
