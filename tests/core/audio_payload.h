#pragma once
// The audio of a music file as raw bytes, cut out by a few lines of container parsing of
// our own, so that tests can show a tag save left the audio alone without trusting TagLib
// to say so.

#include <cstdint>
#include <string>

namespace tagtest
{
inline uint32_t BigEndian(const std::string& b, size_t at, int bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | static_cast<unsigned char>(b[at + i]);
    return value;
}

// MPEG frames: what lies between a leading ID3v2 tag and a trailing ID3v1 tag.
inline std::string Mp3Audio(const std::string& b)
{
    size_t begin = 0;
    if (b.size() >= 10 && b.compare(0, 3, "ID3") == 0)
    {
        const auto syncsafe = [&](size_t i) { return static_cast<size_t>(b[i] & 0x7f); };
        const size_t size = syncsafe(6) << 21 | syncsafe(7) << 14 | syncsafe(8) << 7 | syncsafe(9);
        begin = 10 + size + ((b[5] & 0x10) ? 10 : 0);
    }
    size_t end = b.size();
    if (end >= 128 && b.compare(end - 128, 3, "TAG") == 0)
        end -= 128;
    return begin <= end ? b.substr(begin, end - begin) : std::string("<bad>");
}

// FLAC frames: everything after the last metadata block.
inline std::string FlacAudio(const std::string& b)
{
    if (b.compare(0, 4, "fLaC") != 0)
        return "<bad>";
    size_t at = 4;
    for (bool last = false; !last && at + 4 <= b.size();)
    {
        last = (static_cast<unsigned char>(b[at]) & 0x80) != 0;
        at += 4 + BigEndian(b, at + 1, 3);
    }
    return at <= b.size() ? b.substr(at) : std::string("<bad>");
}

// Vorbis audio packets: every packet after the three header packets, each with its length
// (pages may be renumbered when the comment grows; the packets must not change).
inline std::string OggAudio(const std::string& b)
{
    std::string audio;
    std::string packet;
    int packets = 0;
    for (size_t at = 0; at + 27 <= b.size();)
    {
        if (b.compare(at, 4, "OggS") != 0)
            return "<bad>";
        const size_t segments = static_cast<unsigned char>(b[at + 26]);
        size_t data = at + 27 + segments;
        for (size_t s = 0; s < segments; ++s)
        {
            const size_t lace = static_cast<unsigned char>(b[at + 27 + s]);
            packet.append(b, data, lace);
            data += lace;
            if (lace < 255)
            {
                if (++packets > 3)
                    audio += std::to_string(packet.size()) + ":" + packet;
                packet.clear();
            }
        }
        at = data;
    }
    return audio;
}

// MP4 media data: the payload of the top-level "mdat" atom.
inline std::string Mp4Audio(const std::string& b)
{
    for (size_t at = 0; at + 8 <= b.size();)
    {
        uint64_t size = BigEndian(b, at, 4);
        size_t header = 8;
        if (size == 1)
        {
            size = (static_cast<uint64_t>(BigEndian(b, at + 8, 4)) << 32) | BigEndian(b, at + 12, 4);
            header = 16;
        }
        else if (size == 0)
            size = b.size() - at;
        if (size < header)
            return "<bad>";
        if (b.compare(at + 4, 4, "mdat") == 0)
            return b.substr(at + header, size - header);
        at += size;
    }
    return "<bad>";
}

// The audio of a file, chosen by the extension of `name`.
inline std::string AudioPayload(const std::string& name, const std::string& bytes)
{
    const std::string extension = name.substr(name.rfind('.') + 1);
    if (extension == "mp3")
        return Mp3Audio(bytes);
    if (extension == "flac")
        return FlacAudio(bytes);
    if (extension == "ogg")
        return OggAudio(bytes);
    return Mp4Audio(bytes);
}
}  // namespace tagtest
