/*
 * Collects the selectable interface languages by scanning each resource folder's po sub-folders.
 * It keeps those whose folder name the toolkit resolves to a language and that hold the catalog
 * file.
 */
#include "core/options/catalog_languages.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/intl.h>

#include "core/nav/dir_lister.h"

std::vector<CatalogLanguage> CatalogLanguages(const wxArrayString& resourceFolders)
{
    std::vector<CatalogLanguage> languages;
    for (const wxString& folder : resourceFolders)
    {
        for (const wxString& sub : ListSubFolders(folder + wxS("/po")))
        {
            const wxLanguageInfo* info = wxLocale::FindLanguageInfo(wxFileName(sub).GetFullName());
            if (!info || !wxFileName::FileExists(sub + wxS("/kestrel.mo")))
                continue;
            // Duplicates are detected by language id, so the first folder found keeps its
            // description and position; a later one naming the same language, even by another
            // code, adds nothing.
            const bool listed = std::any_of(languages.begin(), languages.end(), [info](const CatalogLanguage& known) {
                return known.id == info->Language;
            });
            if (!listed)
                languages.push_back({info->Language, info->Description});
        }
    }
    return languages;
}
