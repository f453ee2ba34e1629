#pragma once
// What one row of a music list holds, and the five list pages in their fixed order.

#include <array>

#include <wx/string.h>

// The pages of the list container, in page order. The two MP3 pages are twins: same files,
// same order; one shows the ID3v2 values, the other the ID3v1 values.
enum MusicPage
{
    PageMp3V2 = 0,
    PageMp3V1 = 1,
    PageFlac = 2,
    PageOgg = 3,
    PageMp4 = 4,
    PageCount = 5
};

// Page labels as shown in the page choice (not translated).
inline wxString MusicPageLabel(MusicPage page)
{
    static const wchar_t* const labels[PageCount] = {L"MP3 ID3 V2", L"MP3 ID3 V1", L"Flac", L"Ogg", L"MP4"};
    return labels[page];
}

// Columns of a row, in display order.
enum MusicColumn
{
    ColName = 0,
    ColTitle,
    ColArtist,
    ColAlbum,
    ColYear,
    ColGenre,
    ColTrack,
    ColLength,
    ColPath,
    ColumnCount
};

// The nine text cells of one row. A file's full path is Path + "/" + Name.
using RowCells = std::array<wxString, ColumnCount>;
