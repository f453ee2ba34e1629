#pragma once
// The replacement for characters a file name may not hold must not hold one itself, nor the
// slash that separates folders: \ : * ? " < > | /

#include <wx/string.h>

bool IsForbiddenInReplacement(wxUniChar c);

// `text` without the characters above.
wxString WithoutForbiddenReplacementChars(const wxString& text);

// Remembers the last text accepted in the replacement field and takes back any change that
// brings a forbidden character in.
class ReplacementGuard
{
public:
    // The text the field should show after it changed to `typed`: `typed` itself, which
    // becomes the last accepted text, or the last accepted text when `typed` is refused.
    wxString Check(const wxString& typed);

private:
    wxString m_lastAccepted;
};
