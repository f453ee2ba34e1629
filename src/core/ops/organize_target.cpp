/*
 * Turns an organize pattern and one row's tags into the chain of folders that row is filed into.
 * The builder keeps the pattern, the destination, the replacement text and the translated
 * "Unknown" texts. Tokens maps each tag to a token value, and FolderChain substitutes those values
 * into the pattern, cleans the result and splits it on slashes into nested paths below the
 * destination.
 */
#include "core/ops/organize_target.h"

#include <wx/intl.h>

#include "core/ops/clean_file_name.h"

namespace
{

// An empty tag takes the fallback whole. Otherwise slashes become "_" before trailing white space
// is trimmed, so "AC/DC " gives "AC_DC".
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
    // Any other piece, including an empty one, is kept as written.
    if (piece != wxS(".") && piece != wxS(".."))
        return piece;
    // Each dot becomes one replacement text: ".." with "_" gives "__".
    wxString safe;
    for (size_t i = 0; i < piece.length(); ++i)
        safe += replacement;
    return safe;
}

}  // namespace

std::vector<PatternToken> OrganizePreviewTokens()
{
    return {{wxS("%1"), _("<Artist>")}, {wxS("%2"), _("<Album>")}, {wxS("%3"), _("<Year>")}, {wxS("%4"), _("<Genre>")}};
}

OrganizeTargetBuilder::OrganizeTargetBuilder(const wxString& pattern, const wxString& destination,
                                             const wxString& replacement)
    : m_pattern(pattern), m_destination(destination), m_replacement(replacement), m_unknownArtist(_("Unknown artist")),
      m_unknownAlbum(_("Unknown album")), m_unknownYear(_("Unknown year")), m_unknownGenre(_("Unknown genre"))
{
}

std::vector<PatternToken> OrganizeTargetBuilder::Tokens(const OrganizeRow& row) const
{
    return {{wxS("%1"), TokenValue(row.artist, m_unknownArtist)},
            {wxS("%2"), TokenValue(row.album, m_unknownAlbum)},
            {wxS("%3"), TokenValue(row.year, m_unknownYear)},
            {wxS("%4"), TokenValue(row.genre, m_unknownGenre)}};
}

std::vector<wxString> OrganizeTargetBuilder::FolderChain(const OrganizeRow& row) const
{
    wxString relative = SubstituteTokens(m_pattern, Tokens(row));
    CleanFileName(relative, m_replacement);

    // The destination always comes first, so an empty relative text yields a chain of just the
    // destination.
    std::vector<wxString> chain{m_destination};
    wxString folder = m_destination;
    size_t start = 0;
    while (start < relative.length())
    {
        // Each pass takes the text up to the next slash or to the end. With "Rock/Abba" under
        // "/m", the chain is "/m", "/m/Rock", "/m/Rock/Abba".
        size_t slash = relative.find(wxUniChar('/'), start);
        if (slash == wxString::npos)
            slash = relative.length();
        folder += wxS("/") + SafePiece(relative.substr(start, slash - start), m_replacement);
        chain.push_back(folder);
        start = slash + 1;
    }
    return chain;
}
