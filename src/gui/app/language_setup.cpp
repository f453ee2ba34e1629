#include "gui/app/language_setup.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include "core/app/config.h"
#include "core/app/resource_paths.h"

long StoredLanguage()
{
    return ConfigReadLong(wxS("/app/language"), wxLocale::GetSystemLanguage());
}

bool SetUpLanguage(wxLocale& locale, long language)
{
    if (language == wxLANGUAGE_UNKNOWN || !wxLocale::GetLanguageInfo(static_cast<int>(language)))
        return false;
    {
        // A language whose system locale is not installed still gets its catalog; the
        // toolkit's warning about the locale would otherwise pop up at every start.
        wxLogNull quiet;
        locale.Init(static_cast<int>(language), wxLOCALE_LOAD_DEFAULT);
    }
    for (const wxString& folder : ResourceFolders())
    {
        const wxString catalogs = folder + wxS("/po");
        if (wxDirExists(catalogs))
            wxLocale::AddCatalogLookupPathPrefix(catalogs);
    }
    locale.AddCatalog(wxS("kestrel"));
    return true;
}
