#pragma once
// Where organize files one row: the folder levels built from the pattern and the row's tags.

#include <vector>

#include <wx/string.h>

#include "core/ops/organize_row.h"
#include "core/ops/token_substitution.h"

// The tokens of an organize pattern for one row: "%1" artist, "%2" album, "%3" year,
// "%4" genre. An empty value takes its "Unknown ..." text; slashes in a value become "_" so a
// tag never adds a folder level; trailing white space is dropped.
std::vector<PatternToken> OrganizeTokens(const OrganizeRow& row);

// The same tokens with the placeholders shown while the user types ("<Artist>", ...).
std::vector<PatternToken> OrganizePreviewTokens();

// The folders to create for one row, outermost first: `destination` followed by one level per
// slash-separated piece of the substituted and cleaned pattern. An empty piece between slashes
// (or before a leading slash) only adds a separator; a trailing slash adds nothing. A piece
// that is "." or ".." would climb out of the destination, so its dots become `replacement`.
std::vector<wxString> OrganizeFolderChain(const OrganizeRow& row, const wxString& pattern,
                                          const wxString& destination, const wxString& replacement);

// The full path the row's file is filed to: the last folder of the chain, "/", the file name.
wxString OrganizeTargetPath(const OrganizeRow& row, const wxString& pattern, const wxString& destination,
                            const wxString& replacement);
