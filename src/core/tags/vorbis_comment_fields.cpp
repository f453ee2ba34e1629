/*
 * Reads the fields of a Vorbis comment header packet byte for byte and finds a field by name.
 * ParseVorbisCommentPacket checks the header, then walks the packet with PacketReader.
 * PacketReader bounds every length against the bytes left, so a truncated or lying packet ends the
 * list instead of reading past it. FirstVorbisField then searches the result linearly, in stored
 * order.
 */
#include "core/tags/vorbis_comment_fields.h"

#include <cstdint>

namespace
{

const std::string kCommentHeader("\x03vorbis", 7);

// Reads little-endian 32-bit lengths and the bytes they announce, never past the end.
class PacketReader
{
public:
    PacketReader(const std::string& packet, size_t start) : m_packet(packet), m_pos(start) {}

    bool ReadLength(uint32_t& length)
    {
        // The check subtracts rather than adds, so it cannot overflow. m_pos never exceeds the
        // size, because it starts just past a matched header and every advance is checked this
        // way.
        if (m_packet.size() - m_pos < 4)
            return false;
        length = 0;
        // Bytes are taken from the fourth down to the first, so the bytes 10 00 00 00 give a
        // length of 16.
        for (int i = 3; i >= 0; --i)
            length = (length << 8) | uint8_t(m_packet[m_pos + size_t(i)]);
        m_pos += 4;
        return true;
    }

    bool ReadBytes(uint32_t length, std::string* bytes)
    {
        if (m_packet.size() - m_pos < length)
            return false;
        // A null target skips the bytes without copying them, as is done for the vendor string.
        if (bytes)
            bytes->assign(m_packet, m_pos, length);
        m_pos += length;
        return true;
    }

private:
    const std::string& m_packet;
    size_t m_pos;
};

}  // namespace

std::vector<VorbisCommentField> ParseVorbisCommentPacket(const std::string& packet)
{
    std::vector<VorbisCommentField> fields;
    if (packet.compare(0, kCommentHeader.size(), kCommentHeader) != 0)
        return fields;
    PacketReader reader(packet, kCommentHeader.size());
    uint32_t vendorLength = 0, count = 0;
    if (!reader.ReadLength(vendorLength) || !reader.ReadBytes(vendorLength, nullptr) || !reader.ReadLength(count))
        return fields;
    std::string entry;
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t length = 0;
        if (!reader.ReadLength(length) || !reader.ReadBytes(length, &entry))
            break;
        const size_t equals = entry.find('=');
        // An entry without "=", or with an empty name, is dropped, and reading goes on with the
        // next entry.
        if (equals == std::string::npos || equals == 0)
            continue;
        VorbisCommentField field{entry.substr(0, equals), entry.substr(equals + 1)};
        // Field names are ASCII; no locale may change how they compare.
        for (char& c : field.key)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        fields.push_back(std::move(field));
    }
    return fields;
}

const std::string* FirstVorbisField(const std::vector<VorbisCommentField>& fields, const std::string& key)
{
    for (const VorbisCommentField& field : fields)
        if (field.key == key)
            return &field.value;
    return nullptr;
}
