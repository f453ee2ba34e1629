#include "core/tags/mpeg_format.h"

#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>

#include "core/tags/taglib_files.h"

MpegFormat::MpegFormat(const wxString& path, TagLib::MPEG::File::TagTypes kind)
    : TagLibFormat(path), m_kind(kind), m_file(OpenTagLibFile<TagLib::MPEG::File>(path))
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
    return m_file->audioProperties();
}

bool MpegFormat::WriteTag()
{
    return m_file->save(m_kind, TagLib::File::StripNone, TagLib::ID3v2::v4, TagLib::File::DoNotDuplicate);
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
    if (first < 0 || last < first)
        return -1;
    return last - first;
}

std::unique_ptr<TagLibFormat> MpegFormat::OpenSameKind(const wxString& path) const
{
    return std::unique_ptr<TagLibFormat>(new MpegFormat(path, m_kind));
}

void MpegFormat::Reopen()
{
    m_file = OpenTagLibFile<TagLib::MPEG::File>(Path());
}
