/*
 * Reads the picture and extra texts the advanced properties window shows, choosing a per-format
 * reader by the list page the file came from. The ID3v2 and MP4 readers live here. Each one opens
 * its own file and returns an empty TagExtras when the file cannot be parsed or lacks the tag.
 * Only the first frame or cover of a kind is taken. Nothing is written back.
 */
#include "core/tags/tag_extras.h"

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4coverart.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>

#include <wx/intl.h>

#include "core/tags/tag_extras_readers.h"
#include "core/tags/taglib_files.h"
#include "core/tags/taglib_text.h"

namespace
{

// Copies the raw bytes, embedded zeros included, since picture data is binary.
std::string BytesOf(const TagLib::ByteVector& data)
{
    return std::string(data.data(), data.size());
}

// An unknown cover format gives an empty type rather than a guess.
const char* Mp4CoverMime(TagLib::MP4::CoverArt::Format format)
{
    switch (format)
    {
    case TagLib::MP4::CoverArt::JPEG: return "image/jpeg";
    case TagLib::MP4::CoverArt::PNG: return "image/png";
    case TagLib::MP4::CoverArt::GIF: return "image/gif";
    case TagLib::MP4::CoverArt::BMP: return "image/bmp";
    default: return "";
    }
}

}  // namespace

TagExtras ReadTagExtras(const wxString& path, MusicPage page)
{
    if (!MayOpenWithTagLib(path))
        return TagExtras();
    switch (page)
    {
    case PageMp3V2: return ReadId3v2Extras(path);
    case PageOgg: return ReadOggExtras(path);
    case PageFlac: return ReadFlacExtras(path);
    case PageMp4: return ReadMp4Extras(path);
    default: return TagExtras();  // an ID3v1 tag holds neither pictures nor these texts
    }
}

TagExtras ReadId3v2Extras(const wxString& path)
{
    TagExtras extras;
    const std::unique_ptr<TagLib::MPEG::File> file = OpenMpegTags(path);
    if (!IsParsed(*file) || !file->hasID3v2Tag())
        return extras;
    const TagLib::ID3v2::FrameListMap& frames = file->ID3v2Tag()->frameListMap();
    // The first frame with this id, or null when the tag has none; later frames of the same id are
    // ignored.
    const auto first = [&frames](const char* id) -> const TagLib::ID3v2::Frame* {
        const auto found = frames.find(id);
        return found == frames.end() || found->second.isEmpty() ? nullptr : found->second.front();
    };
    if (const auto* picture = dynamic_cast<const TagLib::ID3v2::AttachedPictureFrame*>(first("APIC")))
        extras.picture = EmbeddedPicture{BytesOf(picture->picture()), FromTagLib(picture->mimeType())};

    // Texts are listed in this order, and only those whose frame exists; USLT alone is shown
    // multiline.
    const struct
    {
        const char* id;
        wxString label;
        bool multiline;
    } texts[] = {{"COMM", _("Comment"), false},   {"TCOM", _("Composer"), false}, {"TENC", _("Encoded by"), false},
                 {"TCOP", _("Copyright"), false}, {"USLT", _("Lyrics"), true},    {"TBPM", _("BPM"), false}};
    for (const auto& text : texts)
        if (const TagLib::ID3v2::Frame* frame = first(text.id))
            extras.texts.push_back(PropertyText{text.label, FromTagLib(frame->toString()), text.multiline});
    return extras;
}

TagExtras ReadMp4Extras(const wxString& path)
{
    TagExtras extras;
    // Opened without reading audio properties (false), since only the tag is wanted.
    TagLib::MP4::File file(path.fn_str().data(), false);
    if (!IsParsed(file) || !file.hasMP4Tag() || !file.tag()->contains("covr"))
        return extras;
    // Only the first cover of the covr item is kept.
    const TagLib::MP4::CoverArtList covers = file.tag()->item("covr").toCoverArtList();
    if (!covers.isEmpty())
        extras.picture =
            EmbeddedPicture{BytesOf(covers.front().data()), wxString::FromUTF8(Mp4CoverMime(covers.front().format()))};
    return extras;
}
