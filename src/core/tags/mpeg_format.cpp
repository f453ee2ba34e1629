/*
 * MpegFormat adapts a TagLib MPEG file to the TagLibFormat interface for a single tag kind, ID3v1
 * or ID3v2, fixed at construction. Parse opens the file at Path(), while ParseRegion parses bytes
 * held in memory and sets m_regionOnly. Each parse clears the lazily cached audio properties.
 * TakeFileFrom moves the parsed file, that cache and the flag from another instance. Saves keep a
 * 2.3 tag at 2.3, and SameSizeWrite plans an overwrite only for a tag that is on disk and survives
 * the save.
 */
#include "core/tags/mpeg_format.h"

#include <taglib/id3v1tag.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>

#include "core/tags/id3_overwrite.h"
#include "core/tags/taglib_files.h"

MpegFormat::MpegFormat(const wxString& path, TagLib::MPEG::File::TagTypes kind)
    : TagLibFormat(path), m_kind(kind)
{
}

bool MpegFormat::IsOpen() const
{
    return IsParsed(*m_file);
}

TagLib::Tag* MpegFormat::FindTag(bool create) const
{
    if (m_kind == TagLib::MPEG::File::ID3v1)
        return m_file->ID3v1Tag(create);
    return m_file->ID3v2Tag(create);
}

bool MpegFormat::TagOnDisk() const
{
    return m_kind == TagLib::MPEG::File::ID3v1 ? m_file->hasID3v1Tag() : m_file->hasID3v2Tag();
}

const TagLib::AudioProperties* MpegFormat::Audio() const
{
    // A region-parsed file takes its audio properties from a fresh open of the file at Path(), not
    // from the region bytes. The result stays cached until the next Parse or ParseRegion.
    if (!m_audio && IsOpen())
        m_audio = m_regionOnly ? ReadMpegAudio(*OpenMpegTags(Path())) : ReadMpegAudio(*m_file);
    return m_audio.get();
}

TagLib::ID3v2::Version MpegFormat::SavedId3v2Version() const
{
    // TagLib renders 2.3 or 2.4 only; a 2.2 tag, and a new one, become 2.4.
    if (m_file->hasID3v2Tag() && m_file->ID3v2Tag()->header()->majorVersion() == 3)
        return TagLib::ID3v2::v3;
    return TagLib::ID3v2::v4;
}

bool MpegFormat::WriteTag()
{
    return m_file->save(m_kind, TagLib::File::StripNone, SavedId3v2Version(), TagLib::File::DoNotDuplicate);
}

std::optional<TagOverwrite> MpegFormat::SameSizeWrite() const
{
    // There is no overwrite plan when nothing is parsed, when no tag of this kind is on disk yet,
    // or when the save would remove the tag.
    if (!IsOpen() || !TagOnDisk() || !TagSurvivesWrite())
        return std::nullopt;
    if (m_kind == TagLib::MPEG::File::ID3v1)
        return Id3v1Overwrite(*m_file);
    return Id3v2Overwrite(*m_file, SavedId3v2Version());
}

bool MpegFormat::TagSurvivesWrite() const
{
    // The rule TagLib's save follows: an empty tag is removed rather than written.
    const TagLib::Tag* tag = FindTag(false);
    return tag && !tag->isEmpty();
}

long long MpegFormat::AudioPayloadSize() const
{
    if (!IsOpen())
        return -1;
    const long first = m_file->firstFrameOffset();
    const long last = m_file->lastFrameOffset();
    // Returns -1 when TagLib found no frame offsets or they run backwards. Otherwise, for example,
    // first 1000 and last 501000 give 500000.
    if (first < 0 || last < first)
        return -1;
    return last - first;
}

std::unique_ptr<TagLibFormat> MpegFormat::OpenSameKind(const wxString& path) const
{
    return std::unique_ptr<TagLibFormat>(new MpegFormat(path, m_kind));
}

void MpegFormat::Parse()
{
    m_audio.reset();
    m_file = OpenMpegTags(Path());
    m_regionOnly = false;
}

bool MpegFormat::ParseRegion(const std::string& region)
{
    m_audio.reset();
    m_file = OpenMpegBytes(region);
    m_regionOnly = true;
    return true;
}

void MpegFormat::TakeFileFrom(TagLibFormat& other)
{
    // The precondition is that `other` is an MpegFormat, such as one made by OpenSameKind.
    auto& same = static_cast<MpegFormat&>(other);
    m_file = std::move(same.m_file);
    m_audio = std::move(same.m_audio);
    m_regionOnly = same.m_regionOnly;
}

wxString MpegFormat::UnreadTagData(const ContainerLayout& layout)
{
    return ::UnreadTagData(*m_file, m_kind, layout);
}

TagSnapshot MpegFormat::Snapshot()
{
    return SnapshotOf(*m_file, m_kind);
}
