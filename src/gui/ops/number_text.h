#pragma once
// The rule of the ID3v2 box's Year and Track fields: an optionally signed run of decimal
// digits whose value is at most 9999, or nothing.

#include <wx/string.h>

bool IsAcceptedNumberText(const wxString& text);

// Drops characters from the end of text until what is left is accepted.
wxString TrimToAcceptedNumber(wxString text);
