#include "core/tags/taglib_text.h"

#include <iterator>

#include <wx/translation.h>

#include "core/tags/format_length.h"

namespace
{
bool IsSurrogate(wchar_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// The text with each surrogate pair joined into the one character it stands for; a lone
// surrogate becomes U+FFFD, as it would through UTF-8.
wxString JoinSurrogates(const wchar_t* units, size_t count)
{
    wxString text;
    text.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        const wchar_t unit = units[i];
        if (!IsSurrogate(unit))
        {
            text += wxUniChar(unit);
        }
        else if (unit < 0xDC00 && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
        {
            text += wxUniChar(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        }
        else
        {
            text += wxUniChar(0xFFFD);
        }
    }
    return text;
}
}  // namespace

wxString FromTagLib(const TagLib::String& text)
{
    // TagLib keeps its text as UTF-16 units in wide characters. Where there is no surrogate,
    // copying them gives the same text as a round trip through UTF-8, without two
    // conversions per field of every row; a character beyond the Basic Multilingual Plane
    // takes two units, which must become one character of the wxString.
    const wchar_t* units = text.toCWString();
    const size_t count = text.size();
    for (size_t i = 0; i < count; ++i)
        if (IsSurrogate(units[i]))
            return JoinSurrogates(units, count);
    return wxString(units, count);
}

TagLib::String ToTagLib(const wxString& text)
{
    return TagLib::String(text.utf8_string(), TagLib::String::UTF8);
}

wxString NumberText(unsigned number)
{
    if (number == 0)
        return wxString();
    // Written by hand: wxString::Format and std::to_wstring both go through the C library's
    // wide printf, which costs more than reading the tag.
    wchar_t digits[16];
    wchar_t* first = std::end(digits);
    for (; number > 0; number /= 10)
        *--first = wchar_t(L'0' + number % 10);
    return wxString(first, size_t(std::end(digits) - first));
}

wxString LengthText(const TagLib::AudioProperties* properties)
{
    // TagLib gives an MP3 in which it found no audio frame (an empty or cut file) audio
    // properties all the same, with a sample rate of 0 and a length of 0: that length is
    // not known, not zero.
    if (!properties || properties->sampleRate() <= 0)
        return wxGetTranslation(wxS("?"));
    return FormatLength(properties->lengthInSeconds());
}
