#include "core/tags/music_format_ogg.h"

#include "core/tags/taglib_files.h"

MusicFormatOGG::MusicFormatOGG(const wxString& path) : TagLibFormat(path), m_ref(OpenFileRef(path)) {}

bool MusicFormatOGG::IsOpen() const
{
    return !m_ref->isNull();
}

// A file reference to a file TagLib could not parse has no tag, and none can be made.
TagLib::Tag* MusicFormatOGG::FindTag(bool) const
{
    return IsOpen() ? m_ref->tag() : nullptr;
}

bool MusicFormatOGG::TagOnDisk() const
{
    return FindTag(false) != nullptr;
}

const TagLib::AudioProperties* MusicFormatOGG::Audio() const
{
    return IsOpen() ? m_ref->audioProperties() : nullptr;
}

bool MusicFormatOGG::WriteTag()
{
    return m_ref->save();
}

std::unique_ptr<TagLibFormat> MusicFormatOGG::OpenSameKind(const wxString& path) const
{
    return std::make_unique<MusicFormatOGG>(path);
}

void MusicFormatOGG::Reopen()
{
    m_ref = OpenFileRef(Path());
}
