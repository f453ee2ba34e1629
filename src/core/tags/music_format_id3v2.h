#pragma once
// The ID3v2 tag of an MP3 file.

#include "core/tags/mpeg_format.h"

class MusicFormatID3V2 : public MpegFormat
{
public:
    explicit MusicFormatID3V2(const wxString& path);

    // A tag of version 2.3 keeps its year in a frame of exactly four digits, which TagLib
    // leaves out for a shorter year: such a year is written with leading zeros.
    void SetYear(int year) override;
};
