#include "core/tags/id3_overwrite.h"

#include <string>

#include <taglib/id3v1tag.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>

namespace
{
constexpr long long id3v1Size = 128;

std::string Bytes(const TagLib::ByteVector& data)
{
    return std::string(data.data(), data.size());
}
}  // namespace

TagOverwrite Id3v1Overwrite(TagLib::MPEG::File& file)
{
    TagOverwrite overwrite;
    overwrite.fileSize = file.length();
    overwrite.offset = overwrite.fileSize - id3v1Size;
    overwrite.expected = Bytes(TagLib::ID3v1::Tag::fileIdentifier());
    overwrite.bytes = Bytes(file.ID3v1Tag()->render());
    return overwrite;
}

std::optional<TagOverwrite> Id3v2Overwrite(TagLib::MPEG::File& file, TagLib::ID3v2::Version version)
{
    TagLib::ID3v2::Tag& tag = *file.ID3v2Tag();
    TagLib::ID3v2::Header& header = *tag.header();
    TagOverwrite overwrite;
    // TagLib looks past the start of the file for a tag only when none starts there, so a
    // file that starts with the very header TagLib parsed has its tag at offset 0.
    overwrite.offset = 0;
    overwrite.expected = Bytes(header.render());
    overwrite.fileSize = file.length();
    const unsigned oldSize = header.completeTagSize();
    // Rendering stores the new version and size in the header, where the next rendering looks
    // up the room the tag has on disk; it must go on describing the tag on disk.
    const unsigned oldVersion = header.majorVersion();
    const unsigned oldTagSize = header.tagSize();
    overwrite.bytes = Bytes(tag.render(version));
    header.setMajorVersion(oldVersion);
    header.setTagSize(oldTagSize);
    if (overwrite.bytes.size() != oldSize)
        return std::nullopt;
    return overwrite;
}
