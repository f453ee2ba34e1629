/*
 * Handles Ogg files through the single-tag template over FileRef; OpenSameKind reopens a path as
 * an Ogg object.
 */
#include "core/tags/music_format_ogg.h"

MusicFormatOGG::MusicFormatOGG(const wxString& path) : SingleTagFormat(path)
{
}

std::unique_ptr<TagLibFormat> MusicFormatOGG::OpenSameKind(const wxString& path) const
{
    return std::make_unique<MusicFormatOGG>(path);
}
