#pragma once
// Numbers typed or read as text (year, track): the value of the leading decimal digits.

#include <wx/string.h>

// After optional leading white space and an optional sign, the value of the decimal digits
// that follow ("2004abc" -> 2004, "3/12" -> 3, "-5" -> -5); 0 when no digit comes first.
// Values beyond the range of int are clamped to it.
int LeadingNumber(const wxString& text);
