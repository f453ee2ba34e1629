#pragma once
// Where organize files one row: the folder levels built from the pattern and the row's tags.

#include <vector>

#include <wx/string.h>

#include "core/ops/organize_row.h"
#include "core/ops/token_substitution.h"

// The tokens of an organize pattern shown while the user types ("<Artist>", ...).
std::vector<PatternToken> OrganizePreviewTokens();

// Builds the target folders of the rows of one run. The texts that stand in for an empty tag
// are translated once, when the builder is made.
class OrganizeTargetBuilder
{
public:
    OrganizeTargetBuilder(const wxString& pattern, const wxString& destination, const wxString& replacement);

    // The tokens for one row: "%1" artist, "%2" album, "%3" year, "%4" genre. An empty value
    // takes its "Unknown ..." text; slashes in a value become "_" so a tag never adds a
    // folder level; trailing white space is dropped.
    std::vector<PatternToken> Tokens(const OrganizeRow& row) const;

    // The folders for one row, outermost first: the destination followed by one level per
    // slash-separated piece of the substituted and cleaned pattern. An empty piece between
    // slashes (or before a leading slash) only adds a separator; a trailing slash adds
    // nothing. A piece that is "." or ".." would climb out of the destination, so its dots
    // become the replacement text.
    std::vector<wxString> FolderChain(const OrganizeRow& row) const;

private:
    wxString m_pattern;
    wxString m_destination;
    wxString m_replacement;
    wxString m_unknownArtist;
    wxString m_unknownAlbum;
    wxString m_unknownYear;
    wxString m_unknownGenre;
};
