#pragma once
// The Xiph comment of a FLAC file. TagLib's file reference handles it exactly as it does an
// Ogg Vorbis file; only the class tells them apart.

#include "core/tags/music_format_ogg.h"

class MusicFormatFLAC : public MusicFormatOGG
{
public:
    explicit MusicFormatFLAC(const wxString& path);
};
