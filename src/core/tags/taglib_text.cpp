#include "core/tags/taglib_text.h"

#include <wx/translation.h>

#include "core/tags/format_length.h"

wxString FromTagLib(const TagLib::String& text)
{
    const std::string utf8 = text.to8Bit(true);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

TagLib::String ToTagLib(const wxString& text)
{
    return TagLib::String(text.utf8_string(), TagLib::String::UTF8);
}

wxString NumberText(unsigned number)
{
    if (number == 0)
        return wxString();
    return wxString::Format(wxS("%u"), number);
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
