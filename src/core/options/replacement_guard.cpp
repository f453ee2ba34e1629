/*
 * Screens replacement text against the forbidden file-name characters plus the slash, either by
 * dropping bad characters or by refusing the whole edit.
 */
#include "core/options/replacement_guard.h"

#include "core/ops/clean_file_name.h"

bool IsForbiddenInReplacement(wxUniChar c)
{
    return c == '/' || IsForbiddenNameChar(c);
}

wxString WithoutForbiddenReplacementChars(const wxString& text)
{
    wxString kept;
    for (wxUniChar c : text)
        if (!IsForbiddenInReplacement(c))
            kept += c;
    return kept;
}

wxString ReplacementGuard::Check(const wxString& typed)
{
    for (wxUniChar c : typed)
        if (IsForbiddenInReplacement(c))
            return m_lastAccepted;
    m_lastAccepted = typed;
    return typed;
}
