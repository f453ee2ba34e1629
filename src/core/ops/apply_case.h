#pragma once
// The case modes of the tag copy: 0 no change, 1 lower, 2 UPPER, 3 Capitalize First Letters.

#include <wx/string.h>

enum CaseMode
{
    CaseNoChange = 0,
    CaseLower = 1,
    CaseUpper = 2,
    CaseCapitalizeWords = 3
};

// Returns `text` in the case `mode` asks for; any mode outside 0..3 changes nothing. In mode 3
// a word starts after white space (tab, CR, LF, space) or after any character of
// `wordSeparators`; its first character is upper-cased and the rest lower-cased, while the
// separators stay as they are.
wxString ApplyCase(const wxString& text, int mode, const wxString& wordSeparators);

// The same with the separators the user chose in "/notebook/capitalize".
wxString ApplyCase(const wxString& text, int mode);
