// ID3v2 tags as TagLib reads them: a header, frames up to the padding, and an optional
// footer. A tag is whole when TagLib's frame loop reaches every frame: it stops at the first
// frame of size 0 or with a bad header and takes what follows for padding, and it reads text
// it cannot decode (bad UTF-8, UTF-16 without a byte order mark) as empty.

#include <algorithm>

#include "core/tags/container_readers.h"

namespace layout
{
namespace
{
uint32_t Syncsafe(const std::string& b, size_t at)
{
    return (uint32_t(b[at] & 0x7f) << 21) | (uint32_t(b[at + 1] & 0x7f) << 14) | (uint32_t(b[at + 2] & 0x7f) << 7) |
           uint32_t(b[at + 3] & 0x7f);
}

bool IsSyncsafe(const std::string& b, size_t at)
{
    for (size_t i = 0; i < 4; ++i)
        if (static_cast<unsigned char>(b[at + i]) & 0x80)
            return false;
    return true;
}

// Undoes unsynchronisation: every 0xFF 0x00 becomes 0xFF.
std::string Resynchronise(const std::string& data)
{
    std::string out;
    out.reserve(data.size());
    for (size_t i = 0; i < data.size(); ++i)
    {
        out += data[i];
        if (static_cast<unsigned char>(data[i]) == 0xff && i + 1 < data.size() && data[i + 1] == '\0')
            ++i;
    }
    return out;
}

bool IsFrameId(const std::string& data, size_t at, size_t length)
{
    if (at + length > data.size())
        return false;
    for (size_t i = 0; i < length; ++i)
    {
        const char c = data[at + i];
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Whether TagLib reads the encoded strings in [begin, end) (separated by the encoding's
// terminator) as they are: valid UTF-8, UTF-16 with a byte order mark, any Latin-1.
bool ReadableText(int encoding, const std::string& data, size_t begin, size_t end)
{
    switch (encoding)
    {
    case 0:
    case 2: return true;
    case 3: return IsValidUtf8(data, begin, end);
    case 1:
        for (size_t at = begin; at + 1 < end;)
        {
            size_t stop = at;
            while (stop + 1 < end && !(data[stop] == '\0' && data[stop + 1] == '\0'))
                stop += 2;
            const auto first = static_cast<unsigned char>(data[at]);
            const auto second = static_cast<unsigned char>(data[at + 1]);
            if (stop > at && !((first == 0xff && second == 0xfe) || (first == 0xfe && second == 0xff)))
                return false;
            at = stop + 2;
        }
        return true;
    }
    return false;
}

// The end of a string at `at` in `encoding`, terminator included ("end" when there is none).
size_t StringEnd(int encoding, const std::string& data, size_t at, size_t end)
{
    if (encoding == 1 || encoding == 2)
    {
        for (; at + 1 < end; at += 2)
            if (data[at] == '\0' && data[at + 1] == '\0')
                return at + 2;
        return end;
    }
    const size_t nul = data.find('\0', at);
    return nul == std::string::npos || nul >= end ? end : nul + 1;
}

// Whether the text a frame holds reads whole; frames without text always do.
bool FrameTextReadable(const std::string& id, const std::string& data, size_t begin, size_t end, int version)
{
    if (begin >= end)
        return true;
    const int encoding = static_cast<unsigned char>(data[begin]);
    const bool v22 = version == 2;
    if (id[0] == 'T')
        return encoding <= 3 && ReadableText(encoding, data, begin + 1, end);
    if (id == (v22 ? "COM" : "COMM") || id == (v22 ? "ULT" : "USLT"))
        return encoding <= 3 && ReadableText(encoding, data, std::min(end, begin + 4), end);
    if (id == (v22 ? "WXX" : "WXXX"))
        return encoding <= 3 && ReadableText(encoding, data, begin + 1, StringEnd(encoding, data, begin + 1, end));
    if (id == (v22 ? "PIC" : "APIC"))
    {
        // After the encoding: the picture's format (three characters in 2.2, a terminated
        // MIME type later) and type, then the description.
        const size_t format = v22 ? begin + 4 : StringEnd(0, data, begin + 1, end);
        const size_t at = std::min(end, format + 1);
        return encoding <= 3 && ReadableText(encoding, data, at, StringEnd(encoding, data, at, end));
    }
    return true;
}

// Walks the frames of a tag's data (after its header and any extended header); the fault
// that keeps TagLib from reading them whole.
LayoutFault WalkFrames(const std::string& data, size_t at, int version)
{
    const size_t idLength = version == 2 ? 3 : 4;
    const size_t headerSize = version == 2 ? 6 : 10;
    while (at < data.size())
    {
        // The padding: zero bytes to the end, and TagLib ignores whatever follows a zero.
        if (data[at] == '\0' || at + headerSize > data.size())
            return data.find_first_not_of('\0', at) == std::string::npos ? LayoutFault::None
                                                                         : LayoutFault::UnreadableTag;
        if (!IsFrameId(data, at, idLength))
            return LayoutFault::UnreadableTag;
        uint64_t size = 0;
        if (version == 2)
            size = BigEndian(data, at + 3, 3);
        else if (version == 3)
            size = BigEndian(data, at + 4, 4);
        else
        {
            size = Syncsafe(data, at + 4);
            // Some writers put 2.3 sizes into 2.4 tags; TagLib takes the plain size when only
            // that one leads to another frame.
            if (size > 127 && !IsFrameId(data, at + 10 + size, 4))
            {
                const uint64_t plain = BigEndian(data, at + 4, 4);
                if (IsFrameId(data, at + 10 + plain, 4))
                    size = plain;
            }
        }
        if (size == 0)
            return LayoutFault::UnreadableTag;
        if (at + headerSize + size > data.size())
            return LayoutFault::Damaged;
        const std::string id = data.substr(at, idLength);
        size_t begin = at + headerSize;
        const size_t end = begin + size;
        bool textInside = true;
        std::string payload;
        if (version == 3)
        {
            const auto flags = static_cast<unsigned char>(data[at + 9]);
            textInside = (flags & 0xc0) == 0;  // not compressed or encrypted
            begin += (flags & 0x20) ? 1 : 0;
        }
        else if (version == 4)
        {
            const auto flags = static_cast<unsigned char>(data[at + 9]);
            textInside = (flags & 0x0c) == 0;
            begin += ((flags & 0x40) ? 1 : 0) + ((flags & 0x01) ? 4 : 0);
            if (flags & 0x02)
            {
                payload = Resynchronise(data.substr(std::min(begin, end), end - std::min(begin, end)));
                if (textInside && !FrameTextReadable(id, payload, 0, payload.size(), version))
                    return LayoutFault::UnreadableTag;
                textInside = false;
            }
        }
        if (textInside && !FrameTextReadable(id, data, std::min(begin, end), end, version))
            return LayoutFault::UnreadableTag;
        at = end;
    }
    return LayoutFault::None;
}
}  // namespace

Id3v2Span ReadId3v2(const ByteSource& file, uint64_t at)
{
    Id3v2Span span;
    std::string header;
    if (!file.Read(at, 10, header) || header.compare(0, 3, "ID3") != 0)
        return span;
    span.present = true;
    span.version = header[3];
    const auto flags = static_cast<unsigned char>(header[5]);
    if (span.version < 2 || span.version > 4 || !IsSyncsafe(header, 6))
    {
        span.fault = LayoutFault::Damaged;
        return span;
    }
    const uint64_t size = Syncsafe(header, 6);
    // TagLib takes this flag for a footer in every version.
    const bool footer = (flags & 0x10) != 0;
    span.end = at + 10 + size + (footer ? 10 : 0);
    std::string data;
    if (span.end > file.Size() || !file.Read(at + 10, size, data))
    {
        span.fault = LayoutFault::Damaged;
        return span;
    }
    std::string tail;
    if (footer && (!file.Read(at + 10 + size, 10, tail) || tail.compare(0, 3, "3DI") != 0 ||
                   tail.compare(3, 7, header, 3, 7) != 0))
    {
        span.fault = LayoutFault::Damaged;
        return span;
    }
    // A compressed 2.2 tag, and unsynchronisation of a whole 2.4 tag (its frames say it one
    // by one), are what TagLib does not read.
    if (span.version == 2 && (flags & 0x40))
    {
        span.fault = LayoutFault::UnreadableTag;
        return span;
    }
    if ((flags & 0x80) && span.version <= 3)
        data = Resynchronise(data);
    size_t first = 0;
    if ((flags & 0x40) && span.version >= 3)
    {
        if (data.size() < 4)
        {
            span.fault = LayoutFault::Damaged;
            return span;
        }
        first = span.version == 3 ? 4 + BigEndian(data, 0, 4) : Syncsafe(data, 0);
        if (first > data.size())
        {
            span.fault = LayoutFault::Damaged;
            return span;
        }
    }
    span.fault = WalkFrames(data, first, span.version);
    return span;
}

bool SkipLeadingId3v2(const ByteSource& file, ContainerLayout& layout, uint64_t& next)
{
    const Id3v2Span id3v2 = ReadId3v2(file, 0);
    layout.id3v2 = id3v2.present;
    layout.id3v2Version = id3v2.version;
    layout.fault = id3v2.fault;
    next = id3v2.end;
    return id3v2.fault != LayoutFault::Damaged;
}

uint64_t EndBeforeId3v1(const ByteSource& file, uint64_t begin)
{
    constexpr uint64_t id3v1Size = 128;
    const uint64_t end = file.Size();
    std::string tag;
    return end >= begin + id3v1Size && file.Read(end - id3v1Size, 3, tag) && tag == "TAG" ? end - id3v1Size : end;
}
}  // namespace layout
