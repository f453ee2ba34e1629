#pragma once
// Our own reading of a music file's container: where its audio bytes lie, where its tags
// lie, and whether the structure holds together. A save relies on it rather than on TagLib,
// which trusts every size a file declares: the audio is compared byte for byte before and
// after a save by these bounds, a file whose structure declares sizes past its end is not
// saved at all, and a tag TagLib could read only in part is not rewritten.

#include <cstdint>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "core/tags/byte_source.h"
#include "core/tags/music_extension.h"

struct ByteRange
{
    uint64_t begin = 0;
    uint64_t end = 0;
};

enum class LayoutFault
{
    None,
    // A size or offset the file declares is not what the file holds (past its end, a
    // footer that is not there, a page cut short).
    Damaged,
    // The container holds, but a tag in it holds data TagLib does not read whole.
    UnreadableTag,
    // Not a container of the kind its extension names.
    Unknown,
};

struct ContainerLayout
{
    LayoutFault fault = LayoutFault::Unknown;
    // The audio, in file order: MPEG or FLAC frames, the Ogg pages after the headers (less
    // the page numbers and checksums a longer header renumbers), the payloads of MP4 "mdat".
    std::vector<ByteRange> audio;
    // MP3 and FLAC: whether an ID3v2 tag starts the file, and its major version.
    bool id3v2 = false;
    int id3v2Version = 0;
    // FLAC and Ogg: the fields of the Vorbis comment that hold a value; -1 without one.
    int commentFields = -1;
    // MP4: the items of the "ilst" atom; -1 without one.
    int mp4Items = -1;
    // MP4: each chunk offset of the sample tables, as (which "mdat", offset in its payload),
    // so that moved media data shows whether the tables moved with it.
    std::vector<std::pair<size_t, uint64_t>> chunks;
    // Ogg: pages whose checksum does not match.
    int badPages = 0;

    bool Sound() const { return fault == LayoutFault::None; }
    // The reason a file with this fault cannot be saved (translated); "" for none.
    wxString Problem() const;
};

// Reads the container of a file of `kind` (from its extension).
ContainerLayout ReadContainerLayout(MusicKind kind, const ByteSource& file);

// Whether the audio of `before` (laid out as `beforeLayout`) and `after` is the same bytes.
bool SameAudio(const ContainerLayout& beforeLayout, const ByteSource& before, const ContainerLayout& afterLayout,
               const ByteSource& after);

// The bytes of a file that are not audio: its tags, headers and padding.
uint64_t NonAudioBytes(const ContainerLayout& layout, uint64_t fileSize);
