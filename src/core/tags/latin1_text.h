#pragma once
// The closest Latin-1 form of a text, for the tag formats that store nothing else (ID3v1):
// a text written there as it is would lose every field with a single character beyond
// Latin-1, where TagLib writes nothing at all.

#include <wx/string.h>

// Latin-1 characters stay; typographic quotes, dashes, spaces and the ellipsis become their
// ASCII forms; other Latin letters lose their accents (or become the letters of their
// ligature); anything else becomes "?", one per character.
wxString ClosestLatin1(const wxString& text);
