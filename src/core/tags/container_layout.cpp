/*
 * Provides the byte helpers the container readers share, the text for each layout fault, and the
 * choice of reader by file kind. SameAudio treats each layout's audio ranges as one stream through
 * AudioStream. It compares two files chunk by chunk, so neither file's audio is held in memory
 * whole. A layout must come from ReadContainerLayout on the same source that is compared, since
 * AudioStream reads exactly the ranges it lists.
 */
#include "core/tags/container_layout.h"

#include <algorithm>

#include <wx/translation.h>

#include "core/tags/container_readers.h"

namespace layout
{
// Reads `count` bytes starting at `at`, with no bounds check, the first byte most significant:
// bytes 01 02 give 0x0102. A count above 4 keeps only the last four bytes.
uint32_t BigEndian(const std::string& bytes, size_t at, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + size_t(i)]);
    return value;
}

uint32_t LittleEndian32(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    // Runs from the fourth byte down, so the first byte ends least significant: bytes 01 02 03 04
    // give 0x04030201.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + size_t(i)]);
    return value;
}

bool IsValidUtf8(const std::string& text, size_t begin, size_t end)
{
    for (size_t i = begin; i < end;)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t code = 0;
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        // Lead bytes 0x80 to 0xc1 are rejected here: 0x80 to 0xbf are continuation bytes, and 0xc0
        // and 0xc1 could only start overlong two-byte forms.
        if (lead >= 0xc2 && lead <= 0xdf)
        {
            extra = 1;
            code = lead & 0x1f;
        }
        else if (lead >= 0xe0 && lead <= 0xef)
        {
            extra = 2;
            code = lead & 0x0f;
        }
        else if (lead >= 0xf0 && lead <= 0xf4)
        {
            extra = 3;
            code = lead & 0x07;
        }
        else
            return false;
        // Every continuation byte i+1 to i+extra must lie before `end`, so a sequence cut off by
        // the range fails rather than reading past it.
        if (i + extra >= end)
            return false;
        for (size_t k = 1; k <= extra; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3f);
        }
        // Rejects overlong forms by the least code each length may hold (E0 80 80 decodes to 0,
        // below 0x800), as well as values past U+10FFFF and UTF-16 surrogates.
        const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[extra] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace layout

wxString ContainerLayout::Problem() const
{
    switch (fault)
    {
    case LayoutFault::None: return wxString();
    case LayoutFault::Damaged:
        return wxGetTranslation(wxS("This file's structure declares sizes past its end or parts it does not have; "
                                    "saving it could damage it."));
    case LayoutFault::UnreadableTag:
        return wxGetTranslation(wxS("This file holds tag data Kestrel cannot read; saving would lose it."));
    case LayoutFault::Unknown:
        return wxGetTranslation(wxS("This file is not laid out as its extension says; it is not saved."));
    }
    // Reached only for a value outside the enumerators.
    return wxString();
}

ContainerLayout ReadContainerLayout(MusicKind kind, const ByteSource& file)
{
    switch (kind)
    {
    case MusicKind::Mp3: return layout::ReadMp3(file);
    case MusicKind::Flac: return layout::ReadFlac(file);
    case MusicKind::Ogg: return layout::ReadOgg(file);
    case MusicKind::Mp4: return layout::ReadMp4(file);
    case MusicKind::None: break;
    }
    // MusicKind::None gives a default layout, whose fault is Unknown.
    return ContainerLayout();
}

namespace
{
// Walks the audio ranges of a layout as one stream of bytes.
class AudioStream
{
public:
    AudioStream(const ContainerLayout& layout, const ByteSource& file) : m_ranges(layout.audio), m_file(file) {}

    // The next up to `most` bytes; empty at the end, or when they cannot be read (`failed`).
    std::string Next(size_t most)
    {
        std::string bytes;
        // Steps past ranges that are used up or empty, so the read below always has at least one
        // byte to fetch.
        while (m_range < m_ranges.size() && m_ranges[m_range].begin + m_offset >= m_ranges[m_range].end)
        {
            ++m_range;
            m_offset = 0;
        }
        if (m_range == m_ranges.size())
            return bytes;
        const ByteRange& range = m_ranges[m_range];
        // A read never crosses into the next range, so Next can return fewer than `most` bytes
        // even before the end.
        const uint64_t count = std::min<uint64_t>(most, range.end - range.begin - m_offset);
        if (!m_file.Read(range.begin + m_offset, size_t(count), bytes))
        {
            failed = true;
            bytes.clear();
        }
        m_offset += count;
        return bytes;
    }

    bool failed = false;

private:
    const std::vector<ByteRange>& m_ranges;
    const ByteSource& m_file;
    size_t m_range = 0;
    uint64_t m_offset = 0;
};

uint64_t AudioBytes(const ContainerLayout& layout)
{
    uint64_t bytes = 0;
    for (const ByteRange& range : layout.audio)
        bytes += range.end - range.begin;
    return bytes;
}
}  // namespace

bool SameAudio(const ContainerLayout& beforeLayout, const ByteSource& before, const ContainerLayout& afterLayout,
               const ByteSource& after)
{
    // Cheap checks first: a differing total audio length or sample-table layout settles the answer
    // without reading anything.
    if (AudioBytes(beforeLayout) != AudioBytes(afterLayout) || beforeLayout.chunks != afterLayout.chunks)
        return false;
    AudioStream left(beforeLayout, before);
    AudioStream right(afterLayout, after);
    constexpr size_t chunk = 256 * 1024;
    // Holds bytes read from `after` that are not yet matched. If `before` yields 256 KiB and the
    // first range of `after` holds only 100 KiB, the inner loop reads 100 KiB and then 156 KiB.
    std::string pending;
    for (;;)
    {
        std::string a = left.Next(chunk);
        if (a.empty())
            break;
        // The two files may cut their audio at other places: compare what both have read.
        while (pending.size() < a.size())
        {
            const std::string b = right.Next(a.size() - pending.size());
            if (b.empty())
                return false;
            pending += b;
        }
        if (pending.compare(0, a.size(), a) != 0)
            return false;
        pending.erase(0, a.size());
    }
    // The final one-byte read confirms that `after` has no audio left beyond what `before` gave,
    // and the `failed` checks keep a read error from passing as an early end.
    return !left.failed && !right.failed && pending.empty() && right.Next(1).empty();
}

uint64_t NonAudioBytes(const ContainerLayout& layout, uint64_t fileSize)
{
    const uint64_t audio = AudioBytes(layout);
    // Clamps at zero when the layout lists more audio than the given file size.
    return fileSize > audio ? fileSize - audio : 0;
}
