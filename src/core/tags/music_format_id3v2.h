#pragma once
// The ID3v2 tag of an MP3 file.

#include "core/tags/mpeg_format.h"

class MusicFormatID3V2 : public MpegFormat
{
public:
    explicit MusicFormatID3V2(const wxString& path);
};
