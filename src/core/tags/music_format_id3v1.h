#pragma once
// The ID3v1 tag of an MP3 file. It holds Latin-1 text and a genre number only, so text is
// written in its closest Latin-1 form and a genre of the program's list by its number.

#include "core/tags/mpeg_format.h"

class MusicFormatID3V1 : public MpegFormat
{
public:
    explicit MusicFormatID3V1(const wxString& path);

    void SetArtist(const wxString& artist) override;
    void SetTitle(const wxString& title) override;
    void SetAlbum(const wxString& album) override;
    // A name of the program's genre list is stored as its index; any other name as the
    // number TagLib knows it by, or as no genre.
    void SetGenre(const wxString& genre) override;
};
