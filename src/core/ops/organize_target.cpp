#include "core/ops/organize_target.h"

#include <wx/intl.h>

#include "core/ops/clean_file_name.h"

namespace {

wxString TokenValue(wxString value, const wxString& fallback)
{
    if (value.empty())
        return fallback;
    value.Replace(wxS("/"), wxS("_"));
    value.Trim(true);
    return value;
}

// "." and ".." are the only names that move a path instead of naming a folder in it.
wxString SafePiece(const wxString& piece, const wxString& replacement)
{
    if (piece != wxS(".") && piece != wxS(".."))
        return piece;
    wxString safe;
    for (size_t i = 0; i < piece.length(); ++i)
        safe += replacement;
    return safe;
}

} // namespace

std::vector<PatternToken> OrganizeTokens(const OrganizeRow& row)
{
    return {{wxS("%1"), TokenValue(row.artist, _("Unknown artist"))},
            {wxS("%2"), TokenValue(row.album, _("Unknown album"))},
            {wxS("%3"), TokenValue(row.year, _("Unknown year"))},
            {wxS("%4"), TokenValue(row.genre, _("Unknown genre"))}};
}

std::vector<PatternToken> OrganizePreviewTokens()
{
    return {{wxS("%1"), _("<Artist>")},
            {wxS("%2"), _("<Album>")},
            {wxS("%3"), _("<Year>")},
            {wxS("%4"), _("<Genre>")}};
}

std::vector<wxString> OrganizeFolderChain(const OrganizeRow& row, const wxString& pattern,
                                          const wxString& destination, const wxString& replacement)
{
    wxString relative = SubstituteTokens(pattern, OrganizeTokens(row));
    CleanFileName(relative, replacement);

    std::vector<wxString> chain{destination};
    wxString folder = destination;
    size_t start = 0;
    while (start < relative.length()) {
        size_t slash = relative.find(wxUniChar('/'), start);
        if (slash == wxString::npos)
            slash = relative.length();
        folder += wxS("/") + SafePiece(relative.substr(start, slash - start), replacement);
        chain.push_back(folder);
        start = slash + 1;
    }
    return chain;
}

wxString OrganizeTargetPath(const OrganizeRow& row, const wxString& pattern, const wxString& destination,
                            const wxString& replacement)
{
    return OrganizeFolderChain(row, pattern, destination, replacement).back() + wxS("/") + row.name;
}
