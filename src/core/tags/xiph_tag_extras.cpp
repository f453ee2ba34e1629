// Pictures and texts of the Vorbis comment formats: Ogg Vorbis and FLAC.

#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

#include <wx/intl.h>

#include "core/tags/base64_prefix.h"
#include "core/tags/tag_extras_readers.h"
#include "core/tags/taglib_files.h"
#include "core/tags/taglib_text.h"
#include "core/tags/vorbis_comment_fields.h"

namespace
{

EmbeddedPicture PictureOf(const TagLib::FLAC::Picture& picture)
{
    // Copies the picture bytes and converts the MIME type with FromTagLib.
    const TagLib::ByteVector data = picture.data();
    return EmbeddedPicture{std::string(data.data(), data.size()), FromTagLib(picture.mimeType())};
}

// A "METADATA_BLOCK_PICTURE" value: a FLAC picture block in base64.
EmbeddedPicture DecodePictureBlock(const std::string& base64)
{
    const std::string block = DecodeBase64Prefix(base64);
    TagLib::FLAC::Picture picture;
    // A block that TagLib cannot parse gives an empty picture.
    if (!picture.parse(TagLib::ByteVector(block.data(), unsigned(block.size()))))
        return EmbeddedPicture();
    return PictureOf(picture);
}

// The older form: the image file itself in "COVERART", its type in "COVERARTMIME"; without a
// type the picture is not shown. Then the standard form.
EmbeddedPicture OggPicture(const std::vector<VorbisCommentField>& fields)
{
    const std::string* mime = FirstVorbisField(fields, "COVERARTMIME");
    const std::string* coverArt = FirstVorbisField(fields, "COVERART");
    // The older form wins only when both of its fields exist, and the first of each is used. The
    // COVERART value goes through the same base64 decoder as the block form.
    if (mime && coverArt)
        return EmbeddedPicture{DecodeBase64Prefix(*coverArt), wxString::FromUTF8(mime->data(), mime->size())};
    if (const std::string* block = FirstVorbisField(fields, "METADATA_BLOCK_PICTURE"))
        return DecodePictureBlock(*block);
    return EmbeddedPicture();
}

// The texts, each from the first value of the first of its field names that is present.
std::vector<PropertyText> CommentTexts(const TagLib::Ogg::XiphComment& comment)
{
    const struct
    {
        std::initializer_list<const char*> keys;
        wxString label;
        bool multiline;
    } texts[] = {{{"COMMENT", "DESCRIPTION"}, _("Comment"), false},   {{"COMPOSER"}, _("Composer"), false},
                 {{"ENCODED-BY", "ENCODER"}, _("Encoded by"), false}, {{"COPYRIGHT"}, _("Copyright"), false},
                 {{"LYRICS", "UNSYNCEDLYRICS"}, _("Lyrics"), true},   {{"BPM"}, _("BPM"), false}};
    std::vector<PropertyText> found;
    const TagLib::Ogg::FieldListMap& fields = comment.fieldListMap();
    // Results follow the table's order. Each text takes its first present key with a non-empty
    // value list and then stops, so "DESCRIPTION" is used only when "COMMENT" is absent or empty.
    for (const auto& text : texts)
        for (const char* key : text.keys)
        {
            const auto field = fields.find(key);
            if (field == fields.end() || field->second.isEmpty())
                continue;
            found.push_back(PropertyText{text.label, FromTagLib(field->second.front()), text.multiline});
            break;
        }
    return found;
}

}  // namespace

TagExtras ReadOggExtras(const wxString& path)
{
    TagExtras extras;
    // The false argument leaves the audio properties unread.
    TagLib::Ogg::Vorbis::File file(path.fn_str().data(), false);
    if (!IsParsed(file) || !file.tag())
        return extras;
    // Packet 1 is the comment header. Its raw bytes are parsed here because TagLib's own field map
    // loses the picture fields it cannot decode.
    const TagLib::ByteVector packet = file.packet(1);
    extras.picture = OggPicture(ParseVorbisCommentPacket(std::string(packet.data(), packet.size())));
    // The texts still come from TagLib's parsed comment.
    extras.texts = CommentTexts(*file.tag());
    return extras;
}

TagExtras ReadFlacExtras(const wxString& path)
{
    TagExtras extras;
    TagLib::FLAC::File file(path.fn_str().data(), false);
    if (!IsParsed(file))
        return extras;
    // FLAC pictures come from TagLib's picture blocks, and only the first one is used.
    const TagLib::List<TagLib::FLAC::Picture*> pictures = file.pictureList();
    if (!pictures.isEmpty())
        extras.picture = PictureOf(*pictures.front());
    // Passing false asks for an existing comment only, so a file without one yields no texts.
    if (const TagLib::Ogg::XiphComment* comment = file.xiphComment(false))
        extras.texts = CommentTexts(*comment);
    return extras;
}
