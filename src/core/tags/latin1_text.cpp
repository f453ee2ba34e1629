#include "core/tags/latin1_text.h"

#include <cwchar>

namespace
{
// The base letters of Latin Extended-A and -B (U+0100 to U+024F) and of Latin Extended
// Additional (U+1E00 to U+1EFF), one per code point: the first letter of each character's
// canonical decomposition where that is a Latin-1 letter, the letter under the stroke or
// hook for those without one, "?" for the rest.
const wchar_t latinExtended[] = L"AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlL"
                                L"lLlNnNnNn?NnOoOoOo??RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs"
                                L"bB?????CcDD??????FfG???IKkl??NnOOo??Pp?????tTtTUu?VYyZz?????????"
                                L"?????????????AaIiOoUuUuUuUuUu?AaAaÆæGgGgKkOoOo??j???Gg??NnAaÆæØø"
                                L"AaAaEeEeIiIiOoOoRrRrUuUuSsTt??Hh?d??ZzAaEeOoOoOoOoYylntj??ACcLT?"
                                L"???BU?EeJj??RrYy";
const wchar_t latinExtendedAdditional[] = L"AaBbBbBbCcDdDdDdDdDdEeEeEeEeEeFfGgHhHhHhHhHhIiIiKkKkKkLlLlLlLlMm"
                                          L"MmMmNnNnNnNnOoOoOoOoPpPpRrRrRrRrSsSsSsSsSsTtTtTtTtUuUuUuUuUuVvVv"
                                          L"WwWwWwWwWwXxXxYyZzZzZzhtwy?s????AaAaAaAaAaAaAaAaAaAaAaAaEeEeEeEe"
                                          L"EeEeEeEeIiIiOoOoOoOoOoOoOoOoOoOoOoOoUuUuUuUuUuUuUuYyYyYyYy??????";

static_assert(sizeof latinExtended / sizeof(wchar_t) - 1 == 0x250 - 0x100, "one letter per code point");
static_assert(sizeof latinExtendedAdditional / sizeof(wchar_t) - 1 == 0x100, "one letter per code point");

// Characters that take more than one Latin-1 character, or that are punctuation with an
// ASCII twin; null for the others.
const wchar_t* Replacement(wxUniChar::value_type c)
{
    switch (c)
    {
    case 0x2018:  // quotation marks and primes
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2032:
    case 0x02BC: return L"'";
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x201F:
    case 0x2033: return L"\"";
    case 0x2039: return L"<";
    case 0x203A: return L">";
    case 0x2010:  // hyphens, dashes and the minus sign
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212: return L"-";
    case 0x2026: return L"...";
    case 0x2022: return L"\u00B7";
    case 0x0132: return L"IJ";
    case 0x0133: return L"ij";
    case 0x0149: return L"'n";
    case 0x0152: return L"OE";
    case 0x0153: return L"oe";
    case 0x01C4:
    case 0x01F1: return L"DZ";
    case 0x01C5:
    case 0x01F2: return L"Dz";
    case 0x01C6:
    case 0x01F3: return L"dz";
    case 0x01C7: return L"LJ";
    case 0x01C8: return L"Lj";
    case 0x01C9: return L"lj";
    case 0x01CA: return L"NJ";
    case 0x01CB: return L"Nj";
    case 0x01CC: return L"nj";
    case 0x1E9E: return L"SS";
    }
    if (c >= 0x2000 && c <= 0x200A)  // the typographic spaces
        return L" ";
    return nullptr;
}

wchar_t BaseLetter(wxUniChar::value_type c)
{
    if (c >= 0x100 && c < 0x250)
        return latinExtended[c - 0x100];
    if (c >= 0x1E00 && c < 0x1F00)
        return latinExtendedAdditional[c - 0x1E00];
    return L'?';
}
}  // namespace

wxString ClosestLatin1(const wxString& text)
{
    wxString latin1;
    latin1.reserve(text.length());
    for (const wxUniChar c : text)
    {
        const wxUniChar::value_type code = c.GetValue();
        if (code <= 0xFF)
            latin1 += c;
        else if (const wchar_t* replacement = Replacement(code))
            latin1 += replacement;
        else
            latin1 += BaseLetter(code);
    }
    return latin1;
}
