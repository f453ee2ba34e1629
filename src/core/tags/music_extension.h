#pragma once
// Which files are music files, and of which kind: decided by the extension alone, compared
// in lower case.

#include <wx/string.h>

enum class MusicKind
{
    None,
    Mp3,
    Flac,
    Ogg,
    Mp4  // "m4a", "aac" and "m4p"
};

// The extension of the file name in lower case, without the dot; "" when there is none.
// A leading dot marks a hidden file, not an extension (".mp3" has none).
wxString LowerExtension(const wxString& path);

// The kind of a lower-case extension; None for anything but the six music extensions.
MusicKind KindOfExtension(const wxString& lowerExtension);
