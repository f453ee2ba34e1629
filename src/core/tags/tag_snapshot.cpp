#include "core/tags/tag_snapshot.h"

#include <algorithm>

#include <taglib/attachedpictureframe.h>
#include <taglib/commentsframe.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4tag.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tpropertymap.h>
#include <taglib/unsynchronizedlyricsframe.h>
#include <taglib/urllinkframe.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

namespace
{
const char separator = '\x1f';

std::string Text(const TagLib::String& text)
{
    return text.to8Bit(true);
}

std::string Bytes(const TagLib::ByteVector& bytes)
{
    return std::string(bytes.data(), bytes.size());
}

std::string Joined(const TagLib::StringList& list)
{
    std::string joined;
    for (const TagLib::String& item : list)
        joined += Text(item) + separator;
    return joined;
}

// A frame by what it holds: decoded text, not the encoding or the version it was read in.
std::string FrameDigest(const TagLib::ID3v2::Frame& frame)
{
    using namespace TagLib::ID3v2;
    const std::string id = Bytes(frame.frameID()) + separator;
    if (const auto* text = dynamic_cast<const TextIdentificationFrame*>(&frame))
        return id + Joined(text->fieldList());
    if (const auto* comment = dynamic_cast<const CommentsFrame*>(&frame))
        return id + Bytes(comment->language()) + separator + Text(comment->description()) + separator +
               Text(comment->text());
    if (const auto* lyrics = dynamic_cast<const UnsynchronizedLyricsFrame*>(&frame))
        return id + Bytes(lyrics->language()) + separator + Text(lyrics->description()) + separator +
               Text(lyrics->text());
    if (const auto* picture = dynamic_cast<const AttachedPictureFrame*>(&frame))
        return id + Text(picture->mimeType()) + separator + std::to_string(int(picture->type())) + separator +
               Text(picture->description()) + separator + Bytes(picture->picture());
    if (const auto* link = dynamic_cast<const UserUrlLinkFrame*>(&frame))
        return id + Text(link->description()) + separator + Text(link->url());
    if (const auto* link = dynamic_cast<const UrlLinkFrame*>(&frame))
        return id + Text(link->url());
    // Binary frames and those TagLib does not know: their data as TagLib writes it.
    // Rendering sets the frame's size to that of its data, so what comes before is its header,
    // whose form depends on the version.
    const TagLib::ByteVector rendered = frame.render();
    const TagLib::ByteVector data = rendered.mid(rendered.size() - std::min(frame.size(), rendered.size()));
    // A text frame TagLib keeps unparsed (the date frames of 2.3, which it rebuilds from the
    // year when it writes 2.3) by its text, whatever its encoding and closing terminator.
    const auto encoding = data.isEmpty() ? 4u : static_cast<unsigned char>(data[0]);
    if (id[0] == 'T' && encoding <= 3)
    {
        std::string text = Text(TagLib::String(data.mid(1), TagLib::String::Type(encoding)));
        text.erase(text.find_last_not_of('\0') + 1);
        return id + text;
    }
    return id + Bytes(data);
}

void AddId3v2(TagSnapshot& snapshot, const TagLib::ID3v2::Tag& tag)
{
    for (const TagLib::ID3v2::Frame* frame : tag.frameList())
        snapshot.push_back("id3v2" + std::string(1, separator) + FrameDigest(*frame));
}

// An ID3v1 tag as the file will hold it: rendered to its 128 bytes and read back, which
// cuts its texts to their fields' lengths as writing does.
void AddId3v1(TagSnapshot& snapshot, const TagLib::ID3v1::Tag& tag)
{
    TagLib::ByteVectorStream stream(tag.render());
    TagLib::MPEG::File stored(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
    const TagLib::ID3v1::Tag* read = stored.ID3v1Tag(false);
    if (!read)
        return;
    for (const TagLib::String& field : {read->title(), read->artist(), read->album(), read->comment()})
        snapshot.push_back("id3v1" + std::string(1, separator) + Text(field));
    snapshot.push_back("id3v1" + std::string(1, separator) + std::to_string(read->year()) + separator +
                       std::to_string(read->track()) + separator + std::to_string(read->genreNumber()));
}

void AddXiph(TagSnapshot& snapshot, const TagLib::Ogg::XiphComment& comment)
{
    snapshot.push_back("vendor" + std::string(1, separator) + Text(comment.vendorID()));
    for (const auto& field : comment.fieldListMap())
        for (const TagLib::String& value : field.second)
            snapshot.push_back("xiph" + std::string(1, separator) + Text(field.first) + separator + Text(value));
    for (const TagLib::FLAC::Picture* picture : const_cast<TagLib::Ogg::XiphComment&>(comment).pictureList())
        snapshot.push_back("xiph-picture" + std::string(1, separator) + Bytes(picture->render()));
}
}  // namespace

TagSnapshot SnapshotOf(TagLib::MPEG::File& file, TagLib::MPEG::File::TagTypes kind)
{
    TagSnapshot snapshot;
    if (kind == TagLib::MPEG::File::ID3v1)
    {
        if (const TagLib::ID3v1::Tag* tag = file.ID3v1Tag(false))
            AddId3v1(snapshot, *tag);
    }
    else if (const TagLib::ID3v2::Tag* tag = file.ID3v2Tag(false))
        AddId3v2(snapshot, *tag);
    std::sort(snapshot.begin(), snapshot.end());
    return snapshot;
}

TagSnapshot SnapshotOf(TagLib::FileRef& file)
{
    TagSnapshot snapshot;
    if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(file.file()))
    {
        if (const TagLib::Ogg::XiphComment* comment = flac->xiphComment(false))
            AddXiph(snapshot, *comment);
        for (const TagLib::FLAC::Picture* picture : flac->pictureList())
            snapshot.push_back("flac-picture" + std::string(1, separator) + Bytes(picture->render()));
        if (flac->hasID3v2Tag())
            AddId3v2(snapshot, *flac->ID3v2Tag());
        if (flac->hasID3v1Tag())
            AddId3v1(snapshot, *flac->ID3v1Tag());
    }
    else if (auto* vorbis = dynamic_cast<TagLib::Ogg::Vorbis::File*>(file.file()))
    {
        if (const TagLib::Ogg::XiphComment* comment = vorbis->tag())
            AddXiph(snapshot, *comment);
    }
    std::sort(snapshot.begin(), snapshot.end());
    return snapshot;
}

TagSnapshot SnapshotOf(TagLib::MP4::File& file)
{
    TagSnapshot snapshot;
    const TagLib::MP4::Tag* tag = file.tag();
    if (!tag)
        return snapshot;
    for (const auto& item : tag->itemMap())
    {
        // Every kind of value an item may hold that reads the same whatever it holds; the
        // numbers among them TagLib shows through its property names, added below.
        std::string digest = "mp4" + std::string(1, separator) + Text(item.first) + separator +
                             std::to_string(int(item.second.atomDataType())) + separator +
                             Joined(item.second.toStringList());
        for (const TagLib::ByteVector& data : item.second.toByteVectorList())
            digest += Bytes(data) + separator;
        for (const TagLib::MP4::CoverArt& cover : item.second.toCoverArtList())
            digest += std::to_string(int(cover.format())) + separator + Bytes(cover.data()) + separator;
        snapshot.push_back(digest);
    }
    for (const auto& property : tag->properties())
        snapshot.push_back("mp4-property" + std::string(1, separator) + Text(property.first) + separator +
                           Joined(property.second));
    std::sort(snapshot.begin(), snapshot.end());
    return snapshot;
}

uint64_t SnapshotBytes(const TagSnapshot& snapshot)
{
    uint64_t bytes = 0;
    for (const std::string& field : snapshot)
        bytes += field.size();
    return bytes;
}

namespace
{
wxString Unread()
{
    ContainerLayout unreadable;
    unreadable.fault = LayoutFault::UnreadableTag;
    return unreadable.Problem();
}
}  // namespace

wxString UnreadTagData(TagLib::MPEG::File& file, TagLib::MPEG::File::TagTypes kind, const ContainerLayout& layout)
{
    // An ID3v1 tag is 128 bytes TagLib always reads whole; the ID3v2 tag is left as it is.
    if (kind == TagLib::MPEG::File::ID3v1)
        return wxString();
    // TagLib looks past the start of the file for a tag, where it may take audio for one.
    if (layout.fault == LayoutFault::UnreadableTag || file.hasID3v2Tag() != layout.id3v2)
        return Unread();
    return wxString();
}

wxString UnreadTagData(TagLib::FileRef& file, const ContainerLayout& layout)
{
    if (layout.fault == LayoutFault::UnreadableTag)
        return Unread();
    const TagLib::Ogg::XiphComment* comment = nullptr;
    if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(file.file()))
    {
        comment = flac->xiphComment(false);
        // TagLib writes a FLAC file's ID3v2 tag too; it must have read it whole.
        if (flac->hasID3v2Tag() != layout.id3v2)
            return Unread();
    }
    else if (auto* vorbis = dynamic_cast<TagLib::Ogg::Vorbis::File*>(file.file()))
        comment = vorbis->tag();
    const int held = comment ? int(comment->fieldCount()) : 0;
    if (held != std::max(layout.commentFields, 0))
        return Unread();
    return wxString();
}

wxString UnreadTagData(TagLib::MP4::File& file, const ContainerLayout& layout)
{
    const int held = file.tag() ? int(file.tag()->itemMap().size()) : 0;
    if (layout.fault == LayoutFault::UnreadableTag || held != std::max(layout.mp4Items, 0))
        return Unread();
    return wxString();
}
