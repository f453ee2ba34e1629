#include "core/ops/clean_file_name.h"

namespace
{

// The folding covers exactly the Latin-1 letters U+00C0..U+00FC listed below; other letters
// (ñ, ý, ø, æ, ß, non-Latin scripts) are valid in file names and stay as they are.
wxUniChar FoldAccent(wxUniChar c)
{
    const wxUniChar::value_type v = c.GetValue();
    if (v >= 0xE8 && v <= 0xEB)
        return wxUniChar('e');
    if (v >= 0xC8 && v <= 0xCB)
        return wxUniChar('E');
    if (v >= 0xE0 && v <= 0xE5)
        return wxUniChar('a');
    if (v >= 0xC0 && v <= 0xC5)
        return wxUniChar('A');
    if (v >= 0xEC && v <= 0xEF)
        return wxUniChar('i');
    if (v >= 0xCC && v <= 0xCF)
        return wxUniChar('I');
    if (v >= 0xF2 && v <= 0xF6)
        return wxUniChar('o');
    if (v >= 0xD2 && v <= 0xD6)
        return wxUniChar('O');
    if (v >= 0xF9 && v <= 0xFC)
        return wxUniChar('u');
    if (v >= 0xD9 && v <= 0xDC)
        return wxUniChar('U');
    if (v == 0xE7)
        return wxUniChar('c');
    if (v == 0xC7)
        return wxUniChar('C');
    return c;
}

}  // namespace

bool IsForbiddenNameChar(wxUniChar c)
{
    switch (c.GetValue())
    {
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|': return true;
    default: return false;
    }
}

void CleanFileName(wxString& text, const wxString& replacement)
{
    // One pass gives the same result as folding first and replacing second, because no folded
    // letter is forbidden and the replacement text is never folded.
    std::wstring cleaned;
    cleaned.reserve(text.length());
    for (wxUniChar c : text)
    {
        if (IsForbiddenNameChar(c))
            cleaned += replacement.wc_str();
        else
            cleaned += wchar_t(FoldAccent(c).GetValue());
    }
    text = cleaned;
}
