#pragma once
// Which files are music files: decided by the extension alone, compared in lower case.

#include <wx/string.h>

// The extension of the file name in lower case, without the dot; "" when there is none.
// A leading dot marks a hidden file, not an extension (".mp3" has none).
wxString LowerExtension(const wxString& path);

// One of "mp3", "flac", "ogg", "m4a", "aac", "m4p" (already lower case).
bool IsMusicExtension(const wxString& lowerExtension);
