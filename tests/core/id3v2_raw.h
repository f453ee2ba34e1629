#pragma once
// The frames of an ID3v2 tag as the bytes on disk, cut out by a few lines of parsing of our
// own, so that tests can show which frames a save changed without trusting TagLib to say so.
// Enough for the tags the fixtures hold: versions 2.2 to 2.4, no unsynchronisation, no
// extended header.

#include <map>
#include <string>

#include "audio_payload.h"

namespace tagtest
{
struct RawId3v2
{
    int version = 0;  // 2, 3 or 4; 0 without a tag
    // Frame id -> the frame's data after its header (for several frames of one id: joined).
    std::multimap<std::string, std::string> frames;
};

inline RawId3v2 ReadRawId3v2(const std::string& b)
{
    RawId3v2 tag;
    if (b.size() < 10 || b.compare(0, 3, "ID3") != 0)
        return tag;
    tag.version = b[3];
    const auto syncsafe = [&](size_t i) { return static_cast<size_t>(b[i] & 0x7f); };
    const size_t end = 10 + (syncsafe(6) << 21 | syncsafe(7) << 14 | syncsafe(8) << 7 | syncsafe(9));
    const size_t idSize = tag.version == 2 ? 3 : 4;
    const size_t headerSize = tag.version == 2 ? 6 : 10;
    for (size_t at = 10; at + headerSize <= end && b[at] != '\0';)
    {
        size_t size = 0;
        if (tag.version == 2)
            size = BigEndian(b, at + 3, 3);
        else if (tag.version == 3)
            size = BigEndian(b, at + 4, 4);
        else
            size = syncsafe(at + 4) << 21 | syncsafe(at + 5) << 14 | syncsafe(at + 6) << 7 | syncsafe(at + 7);
        if (at + headerSize + size > end)
            break;
        tag.frames.emplace(b.substr(at, idSize), b.substr(at + headerSize, size));
        at += headerSize + size;
    }
    return tag;
}
}  // namespace tagtest
