#pragma once
// The ID3v1 tag of an MP3 file.

#include "core/tags/mpeg_format.h"

class MusicFormatID3V1 : public MpegFormat
{
public:
    explicit MusicFormatID3V1(const wxString& path);
};
