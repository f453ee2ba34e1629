#pragma once
// Turning tag text into something a file or folder name can hold.

#include <wx/string.h>

// True for the eight characters a Windows file name may not hold: \ : * ? " < > |
// The slash is not among them: organize uses it to separate folder levels.
bool IsForbiddenNameChar(wxUniChar c);

// Folds the common accented Latin letters (grave, acute, circumflex, tilde, diaeresis, ring,
// cedilla on a, c, e, i, o, u) to their plain letters and replaces every forbidden character
// by `replacement`, which is inserted literally and may be longer than one character.
void CleanFileName(wxString& text, const wxString& replacement);
