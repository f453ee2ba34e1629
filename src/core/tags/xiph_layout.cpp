// FLAC and Ogg Vorbis: the two containers of a Vorbis comment.

#include "core/tags/container_readers.h"

namespace layout
{
namespace
{
// TagLib keeps a field only under a key of printable ASCII without "=".
bool IsCommentKey(const std::string& entry, size_t length)
{
    // An empty key, as in an entry that starts with "=", is rejected.
    if (length == 0)
        return false;
    for (size_t i = 0; i < length; ++i)
        if (entry[i] < 0x20 || entry[i] > 0x7d || entry[i] == '=')
            return false;
    return true;
}

constexpr int flacCommentBlock = 4;
constexpr int flacInvalidBlock = 127;

// The CRC of an Ogg page (polynomial 0x04c11db7, no reflection), its checksum field as zeros.
uint32_t OggChecksum(const std::string& page)
{
    // The table is filled once, by the initialiser of the function-local static, which C++ runs
    // only once even when several threads call in.
    static uint32_t table[256];
    static const bool made = [] {
        for (uint32_t i = 0; i < 256; ++i)
        {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            table[i] = r;
        }
        return true;
    }();
    (void)made;
    uint32_t crc = 0;
    for (size_t i = 0; i < page.size(); ++i)
    {
        // Bytes 22 to 25 hold the stored checksum, so they count as zeros, as they were when that
        // checksum was computed.
        const auto byte = (i >= 22 && i < 26) ? 0u : static_cast<unsigned char>(page[i]);
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
    }
    return crc;
}
}  // namespace

// Counts the fields TagLib would keep in a comment body whose vendor length starts at `at`.
// Returns -1 when any field is malformed, and the whole tag is then treated as unreadable.
int CountCommentFields(const std::string& block, size_t at)
{
    if (at + 4 > block.size())
        return -1;
    const uint64_t vendor = LittleEndian32(block, at);
    at += 4;
    // Both checks subtract from the size instead of adding to `at`, so a length near 2^32 cannot
    // wrap. At least 4 bytes must remain for the count.
    if (vendor > block.size() - at || block.size() - at - vendor < 4)
        return -1;
    at += size_t(vendor);
    const uint64_t count = LittleEndian32(block, at);
    at += 4;
    // Each field takes at least its 4-byte length, so 10 bytes left allow at most 2 fields. Any
    // larger count is rejected before the loop starts.
    if (count > (block.size() - at) / 4)
        return -1;
    int fields = 0;
    for (uint64_t i = 0; i < count; ++i)
    {
        if (block.size() - at < 4)
            return -1;
        const uint64_t length = LittleEndian32(block, at);
        at += 4;
        if (length > block.size() - at)
            return -1;
        const std::string entry = block.substr(at, size_t(length));
        at += size_t(length);
        const size_t separator = entry.find('=');
        // One bad field rejects the whole comment instead of being skipped: no "=", a bad key, or
        // a value that is not UTF-8.
        if (separator == std::string::npos || !IsCommentKey(entry, separator) ||
            !IsValidUtf8(entry, separator + 1, entry.size()))
            return -1;
        // TagLib drops a field without a value, which loses nothing.
        if (separator + 1 < entry.size())
            ++fields;
    }
    return fields;
}

ContainerLayout ReadFlac(const ByteSource& file)
{
    ContainerLayout layout;
    uint64_t at = 0;
    if (!SkipLeadingId3v2(file, layout, at))
        return layout;
    // The fault is kept aside because the steps below overwrite it. It is put back only when the
    // FLAC part reads cleanly.
    const LayoutFault id3v2Fault = layout.fault;
    std::string bytes;
    if (!file.Read(at, 4, bytes) || bytes != "fLaC")
    {
        layout.fault = LayoutFault::Unknown;
        return layout;
    }
    at += 4;
    int comments = 0;
    bool first = true;
    for (bool last = false; !last; first = false)
    {
        if (!file.Read(at, 4, bytes))
        {
            layout.fault = LayoutFault::Damaged;
            return layout;
        }
        // A block header holds the last-block flag in its top bit and the type in its low 7 bits,
        // then a 3-byte big-endian length.
        last = (static_cast<unsigned char>(bytes[0]) & 0x80) != 0;
        const int type = bytes[0] & 0x7f;
        const uint64_t length = BigEndian(bytes, 1, 3);
        // The first block must be of type 0, and every block must fit inside the file.
        if (type == flacInvalidBlock || (first && type != 0) || length > file.Size() - at - 4)
        {
            layout.fault = LayoutFault::Damaged;
            return layout;
        }
        if (type == flacCommentBlock)
        {
            ++comments;
            if (!file.Read(at + 4, size_t(length), bytes) || (layout.commentFields = CountCommentFields(bytes, 0)) < 0)
            {
                layout.fault = LayoutFault::UnreadableTag;
                return layout;
            }
        }
        at += 4 + length;
    }
    // TagLib reads and writes one comment.
    if (comments > 1)
    {
        layout.fault = LayoutFault::UnreadableTag;
        return layout;
    }
    // Audio runs from the end of the last metadata block to the end that EndBeforeId3v1 gives.
    layout.audio.push_back({at, EndBeforeId3v1(file, at)});
    layout.fault = id3v2Fault;
    return layout;
}

ContainerLayout ReadOgg(const ByteSource& file)
{
    ContainerLayout layout;
    uint32_t serial = 0;
    int packets = 0;  // header packets of the first stream completed so far
    std::string packet;
    std::string page;
    for (uint64_t at = 0; at < file.Size();)
    {
        if (!file.Read(at, 27, page) || page.compare(0, 4, "OggS") != 0)
        {
            // If the first page lacks "OggS", the file is not Ogg at all. A missing "OggS" on a
            // later page means the file is damaged.
            layout.fault = at == 0 ? LayoutFault::Unknown : LayoutFault::Damaged;
            return layout;
        }
        const size_t segments = static_cast<unsigned char>(page[26]);
        std::string table;
        // Byte 4 is the stream structure version, which must be 0.
        if (page[4] != '\0' || !file.Read(at + 27, segments, table))
        {
            layout.fault = LayoutFault::Damaged;
            return layout;
        }
        uint64_t body = 0;
        for (char lace : table)
            body += static_cast<unsigned char>(lace);
        const uint64_t end = at + 27 + segments + body;
        if (end > file.Size() || !file.Read(at, size_t(end - at), page))
        {
            layout.fault = LayoutFault::Damaged;
            return layout;
        }
        // A bad checksum is only counted; it is not treated as a fault.
        layout.badPages += OggChecksum(page) != LittleEndian32(page, 22) ? 1 : 0;
        const uint32_t pageSerial = LittleEndian32(page, 14);
        // The first page's serial picks the stream whose three header packets are sought. Pages of
        // any other serial go to the audio ranges.
        if (at == 0)
            serial = pageSerial;
        if (packets < 3 && pageSerial == serial)
        {
            size_t data = 27 + segments;
            for (size_t s = 0; s < segments; ++s)
            {
                // Audio sharing the page of the last header would be rewritten with it.
                if (packets == 3)
                {
                    layout.fault = LayoutFault::UnreadableTag;
                    return layout;
                }
                const size_t lace = static_cast<unsigned char>(table[s]);
                // Only the comment packet is kept whole. The other two keep their first 7 bytes,
                // which is enough to check their type.
                if (packets == 1)
                    packet.append(page, data, lace);
                else if (packet.size() < 7)
                    packet.append(page, data, std::min<size_t>(lace, 7 - packet.size()));
                data += lace;
                // A lace of 255 means the packet goes on in the next segment: the laces 255, 255,
                // 10 make one packet of 520 bytes.
                if (lace == 255)
                    continue;
                static const char* const kinds[] = {"\x01vorbis", "\x03vorbis", "\x05vorbis"};
                if (packet.compare(0, 7, kinds[packets]) != 0)
                    return layout;  // not Vorbis
                if (packets == 1 && (layout.commentFields = CountCommentFields(packet, 7)) < 0)
                {
                    layout.fault = LayoutFault::UnreadableTag;
                    return layout;
                }
                ++packets;
                packet.clear();
            }
        }
        else
        {
            // All of an audio page but its sequence number and checksum, which TagLib
            // renumbers after a comment that takes another count of pages.
            layout.audio.push_back({at, at + 18});
            layout.audio.push_back({at + 26, end});
        }
        at = end;
    }
    // The layout counts as whole only when all three header packets were found before the file
    // ended.
    layout.fault = packets == 3 ? LayoutFault::None : LayoutFault::Damaged;
    return layout;
}
}  // namespace layout
