#pragma once
// The per-format halves of ReadTagExtras; each opens the file itself, reads only its tags and
// returns nothing for a file it cannot parse.

#include <wx/string.h>

#include "core/tags/tag_extras.h"

TagExtras ReadId3v2Extras(const wxString& path);
TagExtras ReadMp4Extras(const wxString& path);
TagExtras ReadOggExtras(const wxString& path);
TagExtras ReadFlacExtras(const wxString& path);
