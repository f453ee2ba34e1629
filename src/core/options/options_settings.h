#pragma once
// What the options window shows and saves, read from and written to the settings store.
// The window only moves these values in and out of its controls.

#include <wx/string.h>

#include "core/app/http_request.h"

class SecretStore;

// The General page.
struct GeneralOptions
{
    wxString replacement = wxS("_");  // "/notebook/replace_char", never with a forbidden character
    bool saveDir = true;              // "/tree/save_dir"
    bool cleanDir = true;             // "/notebook/clean_dir"
    bool saveContent = true;          // "/notebook/save_content"
    bool recursive = true;            // "/tree/recursive"
    bool sortByDir = true;            // "/list/sort_by_dir"
    bool hasHistory = true;           // "/tree/has_history"
    wxString capitalize;              // "/notebook/capitalize"
};

// The Advanced page, but for the language, which the window keeps as a list position.
struct AdvancedOptions
{
    wxString quickMove;  // "/notebook/tab_2/quickmove"
    wxString player;     // "/list/player"; DefaultPlayerSetting() for the desktop's own
};

// "/list/player" when the desktop's player for MP3 files is used.
inline wxString DefaultPlayerSetting()
{
    return wxS("-1");
}

// The General page's values with every default ("Default parameters").
GeneralOptions DefaultGeneralOptions();

GeneralOptions LoadGeneralOptions();
AdvancedOptions LoadAdvancedOptions();
// The proxy keys, and the password from the keyring (or its plain predecessor).
ProxySettings LoadProxyOptions(const SecretStore& store);

// "/tree/has_history", then the history itself: restarted from "/tree/path" as its only
// entry when kept, emptied otherwise; then "/app/language" (1: no translation).
void SaveHistoryAndLanguage(bool hasHistory, long language);
// The rest of the General and Advanced pages.
void SaveGeneralAndAdvanced(const GeneralOptions& general, const AdvancedOptions& advanced);
// The proxy keys; the password goes to the keyring and "/proxy/password" is left empty.
// False when a password could not be stored there.
bool SaveProxyOptions(const ProxySettings& proxy, const SecretStore& store);
