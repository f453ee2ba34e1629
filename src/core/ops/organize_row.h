#pragma once
// What organize needs of one list row, copied when the operation starts so that the worker
// never reads a window.

#include <optional>

#include <wx/string.h>

#include "core/list/music_row.h"

struct OrganizeRow
{
    wxString name;  // file name with its extension
    wxString artist;
    wxString album;
    wxString year;
    wxString genre;
    wxString folder;  // the folder holding the file, no trailing separator

    wxString SourcePath() const { return folder + wxS("/") + name; }
};

inline OrganizeRow OrganizeRowFromCells(const RowCells& cells)
{
    return OrganizeRow{cells[ColName], cells[ColArtist], cells[ColAlbum],
                       cells[ColYear], cells[ColGenre],  cells[ColPath]};
}

// The row organize takes for a music file when it is not picked from a list, read by the code
// that fills the lists: for an MP3 its "MP3 ID3 V2" row, for another format its one row. None
// for a file that is not music.
std::optional<OrganizeRow> ReadOrganizeRow(const wxString& path);
