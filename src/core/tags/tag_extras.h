#pragma once
// What the advanced properties window shows from a file's tag beyond the list's columns:
// the embedded picture and a few texts (comment, composer, lyrics ...). Read directly with
// TagLib, according to the list page the file was chosen from; nothing is ever written.

#include <vector>

#include <wx/string.h>

#include "core/list/music_row.h"
#include "core/tags/embedded_picture.h"

struct PropertyText
{
    wxString label;  // translated
    wxString text;
    bool multiline = false;  // lyrics: shown in a scrolled text of their own
};

struct TagExtras
{
    EmbeddedPicture picture;          // empty when the tag holds none
    std::vector<PropertyText> texts;  // only the texts the tag has, in a fixed order
};

// By page:
// - "MP3 ID3 V2": the first "APIC" picture; the first "COMM", "TCOM", "TENC", "TCOP", "USLT"
//   and "TBPM" frames.
// - "Ogg": the picture of "COVERART" (lenient base64, see DecodeBase64Prefix) when
//   "COVERARTMIME" gives its type, otherwise the first "METADATA_BLOCK_PICTURE"; texts from
//   the Vorbis comment.
// - "Flac": the first picture block; texts from the Vorbis comment.
// - "MP4": the first "covr" picture.
// - "MP3 ID3 V1": nothing.
// A file that cannot be read, or lacks the page's tag, gives nothing.
TagExtras ReadTagExtras(const wxString& path, MusicPage page);
