#include "core/tags/taglib_text.h"

#include <iterator>

#include <wx/translation.h>

#include "core/tags/format_length.h"

wxString FromTagLib(const TagLib::String& text)
{
    // TagLib keeps its text as wide characters, as wxString does: copying them gives the same
    // text as a round trip through UTF-8, without two conversions per field of every row.
    return wxString(text.toCWString(), text.size());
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
