/*
 * Handles MP4 files through the single-tag template; OpenSameKind makes another MP4 object on a
 * path.
 */
#include "core/tags/music_format_mp4.h"

MusicFormatMP4::MusicFormatMP4(const wxString& path) : SingleTagFormat(path)
{
}

std::unique_ptr<TagLibFormat> MusicFormatMP4::OpenSameKind(const wxString& path) const
{
    return std::make_unique<MusicFormatMP4>(path);
}
