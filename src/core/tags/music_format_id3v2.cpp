/*
 * Overrides only the year of the ID3v2 tag, padding years under 1000 to four digits in a version
 * 2.3 tag.
 */
#include "core/tags/music_format_id3v2.h"

#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>

MusicFormatID3V2::MusicFormatID3V2(const wxString& path) : MpegFormat(path, TagLib::MPEG::File::ID3v2)
{
}

void MusicFormatID3V2::SetYear(int year)
{
    const unsigned number = year < 0 ? 0u : static_cast<unsigned>(year);
    Change([number](TagLib::Tag& tag) {
        tag.setYear(number);
        auto& v2 = static_cast<TagLib::ID3v2::Tag&>(tag);
        const TagLib::ID3v2::FrameList& years = v2.frameListMap()["TDRC"];
        // For 987, %04u writes "0987" into the existing frame; 0 and years from 1000 up keep what
        // setYear wrote.
        if (number > 0 && number < 1000 && v2.header()->majorVersion() == 3 && !years.isEmpty())
        {
            char digits[8];
            snprintf(digits, sizeof digits, "%04u", number);
            years.front()->setText(digits);
        }
    });
}
