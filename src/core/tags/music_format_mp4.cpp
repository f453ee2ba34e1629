#include "core/tags/music_format_mp4.h"

#include "core/tags/taglib_files.h"

MusicFormatMP4::MusicFormatMP4(const wxString& path) : TagLibFormat(path), m_file(OpenMp4File(path)) {}

bool MusicFormatMP4::IsOpen() const
{
    return m_file->isValid();
}

// An MP4 file TagLib could not parse has no tag, and none can be made.
TagLib::Tag* MusicFormatMP4::FindTag(bool) const
{
    return IsOpen() ? m_file->tag() : nullptr;
}

bool MusicFormatMP4::TagOnDisk() const
{
    return FindTag(false) != nullptr;
}

const TagLib::AudioProperties* MusicFormatMP4::Audio() const
{
    return IsOpen() ? m_file->audioProperties() : nullptr;
}

bool MusicFormatMP4::WriteTag()
{
    return m_file->save();
}

std::unique_ptr<TagLibFormat> MusicFormatMP4::OpenSameKind(const wxString& path) const
{
    return std::make_unique<MusicFormatMP4>(path);
}

void MusicFormatMP4::Reopen()
{
    m_file = OpenMp4File(Path());
}
