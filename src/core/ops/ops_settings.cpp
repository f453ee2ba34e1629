/*
 * Each reader fetches one key from the config store and supplies its default when the key is
 * missing; the quick move folder's key is read and written under the same path.
 */
#include "core/ops/ops_settings.h"

#include "core/app/config.h"

wxString DefaultCapitalizeSymbols()
{
    return wxS("0123456789{}()[].~`!@#$%^&*-_+=|\\:;\"<>,?/");
}

wxString ReadCapitalizeSymbols()
{
    return ConfigReadString(wxS("/notebook/capitalize"), DefaultCapitalizeSymbols());
}

wxString ReadReplacementText()
{
    const wxString stored = ConfigReadString(wxS("/notebook/replace_char"), wxS("_"));
    // A stored empty text falls back to "_" too, so callers always get a non-empty replacement.
    return stored.empty() ? wxString(wxS("_")) : stored;
}

bool ReadRemoveEmptyFolders()
{
    return ConfigReadBool(wxS("/notebook/clean_dir"), true);
}

wxString ReadQuickMoveFolder()
{
    return ConfigReadString(wxS("/notebook/tab_2/quickmove"), wxString());
}

void WriteQuickMoveFolder(const wxString& folder)
{
    ConfigWriteString(wxS("/notebook/tab_2/quickmove"), folder);
}
