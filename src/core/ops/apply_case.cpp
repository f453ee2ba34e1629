/*
 * Maps case one character at a time through a C.UTF-8 locale made once. When that locale cannot be
 * made, it falls back to the process locale's towupper and towlower. ApplyCase picks lower, upper
 * or word capitalization by mode, and the two-argument form reads separators from the settings
 * only for capitalization.
 */
#include "core/ops/apply_case.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

#include "core/ops/ops_settings.h"

namespace
{

// Case mapping through the process locale would make "é" -> "É" depend on whether the program
// was started under C or a UTF-8 locale. C.UTF-8 gives the same full Unicode mapping always.
locale_t CaseLocale()
{
    // This function-local static is created on the first call and kept for the life of the
    // process. newlocale returns 0 on failure, which ToUpper and ToLower test before using it.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    return locale;
}

wxUniChar ToUpper(wxUniChar c)
{
    const locale_t locale = CaseLocale();
    const wint_t w = wint_t(c.GetValue());
    return wxUniChar(locale ? towupper_l(w, locale) : towupper(w));
}

wxUniChar ToLower(wxUniChar c)
{
    const locale_t locale = CaseLocale();
    const wint_t w = wint_t(c.GetValue());
    return wxUniChar(locale ? towlower_l(w, locale) : towlower(w));
}

wxString CapitalizeWords(const wxString& text, const wxString& wordSeparators)
{
    const wxString separators = wxS("\t\r\n ") + wordSeparators;
    wxString result;
    result.reserve(text.length());
    bool wordStart = true;
    for (wxUniChar c : text)
    {
        if (separators.find(c) != wxString::npos)
        {
            result += c;
            wordStart = true;
        }
        else
        {
            // For example, with "-" as a separator, "jEAN-luc" becomes "Jean-Luc".
            result += wordStart ? ToUpper(c) : ToLower(c);
            wordStart = false;
        }
    }
    return result;
}

}  // namespace

wxString ApplyCase(const wxString& text, int mode, const wxString& wordSeparators)
{
    wxString result;
    switch (mode)
    {
    case CaseLower:
        result.reserve(text.length());
        for (wxUniChar c : text)
            result += ToLower(c);
        return result;
    case CaseUpper:
        result.reserve(text.length());
        for (wxUniChar c : text)
            result += ToUpper(c);
        return result;
    case CaseCapitalizeWords: return CapitalizeWords(text, wordSeparators);
    default: return text;
    }
}

wxString ApplyCase(const wxString& text, int mode)
{
    // The other modes ignore separators, so the settings are not read for them.
    if (mode != CaseCapitalizeWords)
        return ApplyCase(text, mode, wxString());
    return ApplyCase(text, mode, ReadCapitalizeSymbols());
}
