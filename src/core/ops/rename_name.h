#pragma once
// The new name a file gets from a rename pattern and the tag cells of its list row.

#include <functional>

#include <wx/string.h>

#include "core/list/music_row.h"

struct RenameSettings
{
    wxString pattern;      // "%1" title, "%2" artist, "%3" album, "%4" year, "%5" track, "%6" genre
    wxString trackFormat;  // "0", "00" or "000": the least number of digits of "%5"; else "00"
    wxString replacement;  // stands in for the characters a file name may not hold
};

// The track number of a Track cell (the value of its leading digits, 0 without one) with at
// least as many digits as the track format asks for.
wxString FormatTrackNumber(const wxString& trackCell, const wxString& trackFormat);

// The new file name: the pattern with its tokens replaced by the row's cells (trailing white
// space removed; a token that a cell brings in is replaced by a later token's step), double
// quotes and slashes then the characters a file name may not hold replaced, accents folded,
// and the extension of the Name cell kept as it is written.
wxString BuildNewFileName(const RowCells& cells, const RenameSettings& settings);

// The cells of a row that the two functions here read for `pattern`, taken from cellOf: the
// name, the folder and the tags whose tokens the pattern holds, or every tag when one of those
// holds a percent sign (a token that a cell brings in is replaced too). The others stay empty:
// a preview of tens of thousands of rows decodes no more cells than it uses.
RowCells CellsForRename(const std::function<wxString(int column)>& cellOf, const wxString& pattern);

// Whether the pattern uses a tag whose cell is empty (exactly empty: a title of spaces is
// not missing), so that the new name would lack it.
bool PatternMissesTag(const RowCells& cells, const wxString& pattern);
