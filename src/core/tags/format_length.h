#pragma once
// The text form of a play length.

#include <wx/string.h>

// Whole seconds as "m:ss", or "h:mm:ss" from one hour on (187 -> "3:07", 3725 -> "1:02:05").
// Negative lengths are shown as 0.
wxString FormatLength(int seconds);
