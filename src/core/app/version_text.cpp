/*
 * Checks version texts from the network against a narrow character set, and orders two of them by
 * the number their digits make once the dots are removed.
 */
#include "core/app/version_text.h"

#include "core/ops/leading_number.h"

bool IsPlainVersionText(const wxString& text)
{
    if (text.empty() || text.length() > kMaxVersionTextLength || !(text[0] >= '0' && text[0] <= '9'))
        return false;
    for (wxUniChar c : text)
    {
        const bool plain =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
        if (!plain)
            return false;
    }
    return true;
}

long VersionNumber(const wxString& text)
{
    wxString digits(text);
    // With the dots removed first, "2.10.1" reads as 2101 and so comes after "2.9.9", which reads
    // as 299.
    digits.Replace(wxS("."), wxString());
    // No sign and no leading blank belong to a version number.
    if (digits.empty() || !(digits[0] >= '0' && digits[0] <= '9'))
        return 0;
    return LeadingNumber(digits);
}

bool IsNewerVersion(const wxString& published, const wxString& running)
{
    return VersionNumber(published) > VersionNumber(running);
}
