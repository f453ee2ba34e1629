#pragma once
// The interface languages the user can choose: those with a "kestrel" catalog among the
// program's resource folders.

#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

struct CatalogLanguage
{
    int id = 0;  // wxLanguage
    wxString description;
};

// For each folder of `resourceFolders` in turn, each direct sub-folder of its "po" folder
// whose name the toolkit knows as a language (a code such as "fr" or "fr_FR", or a
// description) and which holds "kestrel.mo"; a language found twice is listed once.
std::vector<CatalogLanguage> CatalogLanguages(const wxArrayString& resourceFolders);
