/*
 * Narrows the ID3v1 setters: artist, title and album pass through ClosestLatin1 first, and a genre
 * becomes a number when it is found in the program's list.
 */
#include "core/tags/music_format_id3v1.h"

#include <taglib/id3v1tag.h>

#include "core/tags/genre_names.h"
#include "core/tags/latin1_text.h"

MusicFormatID3V1::MusicFormatID3V1(const wxString& path) : MpegFormat(path, TagLib::MPEG::File::ID3v1)
{
}

void MusicFormatID3V1::SetArtist(const wxString& artist)
{
    MpegFormat::SetArtist(ClosestLatin1(artist));
}

void MusicFormatID3V1::SetTitle(const wxString& title)
{
    MpegFormat::SetTitle(ClosestLatin1(title));
}

void MusicFormatID3V1::SetAlbum(const wxString& album)
{
    MpegFormat::SetAlbum(ClosestLatin1(album));
}

void MusicFormatID3V1::SetGenre(const wxString& genre)
{
    // The match is case-sensitive (true), and the name's position in genreNames is the number
    // stored.
    const int number = genreNames.Index(genre, true);
    if (number == wxNOT_FOUND)
        return MpegFormat::SetGenre(genre);
    Change([number](TagLib::Tag& tag) { static_cast<TagLib::ID3v1::Tag&>(tag).setGenreNumber(unsigned(number)); });
}
