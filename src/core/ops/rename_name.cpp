/*
 * Builds a file's new name from a rename pattern and its row's cells, and chooses which cells a
 * rename needs. kTokens ties each token to its column. BuildNewFileName substitutes through it,
 * CellsForRename fetches only the columns a pattern names, and PatternMissesTag flags a used token
 * whose cell is empty.
 */
#include "core/ops/rename_name.h"

#include <vector>

#include "core/ops/clean_file_name.h"
#include "core/ops/leading_number.h"
#include "core/ops/token_substitution.h"

namespace
{

struct TokenColumn
{
    const wxChar* token;
    MusicColumn column;
};

// In the order the tokens are replaced.
const TokenColumn kTokens[] = {{wxS("%1"), ColTitle}, {wxS("%2"), ColArtist}, {wxS("%3"), ColAlbum},
                               {wxS("%4"), ColYear},  {wxS("%5"), ColTrack},  {wxS("%6"), ColGenre}};

wxString WithoutTrailingBlanks(const wxString& text)
{
    const size_t last = text.find_last_not_of(wxS(" \t\r\n"));
    // A text of blanks only, or an empty text, gives the empty text.
    return last == wxString::npos ? wxString() : text.substr(0, last + 1);
}

// The text after the last dot of the name, with the dot; "" for a name without one (or
// whose only dot starts it: a hidden file's name, not an extension).
wxString DottedExtension(const wxString& name)
{
    const size_t dot = name.find_last_of(wxUniChar('.'));
    // "song.mp3" gives ".mp3", while ".hidden" gives "".
    return dot == wxString::npos || dot == 0 ? wxString() : name.substr(dot);
}

}  // namespace

wxString FormatTrackNumber(const wxString& trackCell, const wxString& trackFormat)
{
    // Any format text other than "0" or "000" keeps two digits. Track "7" gives "007" with "000"
    // and "07" with "00".
    const wxChar* format = wxS("%02d");
    if (trackFormat == wxS("0"))
        format = wxS("%01d");
    else if (trackFormat == wxS("000"))
        format = wxS("%03d");
    return wxString::Format(format, LeadingNumber(trackCell));
}

wxString BuildNewFileName(const RowCells& cells, const RenameSettings& settings)
{
    // Built once from kTokens in the same order, so index i in the callback below matches
    // kTokens[i].
    static const std::vector<wxString> tokens = [] {
        std::vector<wxString> texts;
        for (const TokenColumn& t : kTokens)
            texts.push_back(t.token);
        return texts;
    }();
    wxString name = SubstituteTokens(settings.pattern, tokens, [&](size_t i) {
        const wxString& cell = cells[kTokens[i].column];
        // The Track cell is reduced to its leading number; every other cell only loses trailing
        // blanks.
        return kTokens[i].column == ColTrack ? FormatTrackNumber(cell, settings.trackFormat)
                                             : WithoutTrailingBlanks(cell);
    });
    // A slash would put the file into another folder.
    name.Replace(wxS("\""), settings.replacement);
    name.Replace(wxS("/"), settings.replacement);
    CleanFileName(name, settings.replacement);
    return name + DottedExtension(cells[ColName]);
}

RowCells CellsForRename(const std::function<wxString(int column)>& cellOf, const wxString& pattern)
{
    RowCells cells;
    cells[ColName] = cellOf(ColName);
    cells[ColPath] = cellOf(ColPath);
    // A fetched cell holding a percent sign may bring a token into the name. In that case every
    // tag cell is fetched, so a later token's step has its value.
    bool bringsTokens = false;
    for (const TokenColumn& t : kTokens)
        if (pattern.find(t.token) != wxString::npos)
        {
            cells[t.column] = cellOf(t.column);
            bringsTokens = bringsTokens || cells[t.column].find(wxUniChar('%')) != wxString::npos;
        }
    if (bringsTokens)
        for (const TokenColumn& t : kTokens)
            cells[t.column] = cellOf(t.column);
    return cells;
}

bool PatternMissesTag(const RowCells& cells, const wxString& pattern)
{
    for (const TokenColumn& t : kTokens)
        if (cells[t.column].empty() && pattern.find(t.token) != wxString::npos)
            return true;
    return false;
}
