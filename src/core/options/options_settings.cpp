/*
 * Maps each options page between its struct and the config keys; loading gives each key a default
 * for when it is missing. The replacement text is stripped of forbidden characters on load. The
 * proxy password is read from and saved to the secret store, not the config. Saving the history
 * setting also rebuilds the stored folder history.
 */
#include "core/options/options_settings.h"

#include "core/app/config.h"
#include "core/app/proxy_password.h"
#include "core/nav/folder_history_store.h"
#include "core/ops/ops_settings.h"
#include "core/options/replacement_guard.h"

GeneralOptions DefaultGeneralOptions()
{
    GeneralOptions options;
    // Only the capitalize symbols need a call; the other defaults sit in the struct itself.
    options.capitalize = DefaultCapitalizeSymbols();
    return options;
}

GeneralOptions LoadGeneralOptions()
{
    GeneralOptions options;
    // Example: a stored "a/b" loads as "ab", and a stored "/" loads as an empty replacement rather
    // than the "_" default, which applies only when the key is missing.
    options.replacement = WithoutForbiddenReplacementChars(ConfigReadString(wxS("/notebook/replace_char"), wxS("_")));
    options.saveDir = ConfigReadBool(wxS("/tree/save_dir"), true);
    options.cleanDir = ConfigReadBool(wxS("/notebook/clean_dir"), true);
    options.saveContent = ConfigReadBool(wxS("/notebook/save_content"), true);
    options.recursive = ConfigReadBool(wxS("/tree/recursive"), true);
    options.sortByDir = ConfigReadBool(wxS("/list/sort_by_dir"), true);
    options.hasHistory = ConfigReadBool(wxS("/tree/has_history"), true);
    options.capitalize = ReadCapitalizeSymbols();
    return options;
}

AdvancedOptions LoadAdvancedOptions()
{
    AdvancedOptions options;
    options.quickMove = ReadQuickMoveFolder();
    options.player = ConfigReadString(wxS("/list/player"), DefaultPlayerSetting());
    return options;
}

ProxySettings LoadProxyOptions(const SecretStore& store)
{
    ProxySettings proxy = ReadProxySettings();
    proxy.password = ReadProxyPassword(store);
    return proxy;
}

void SaveHistoryAndLanguage(bool hasHistory, long language)
{
    ConfigWriteBool(wxS("/tree/has_history"), hasHistory);
    // Restarting clears the entries after the first as well: kept, they would show as a
    // forward history that was never visited from the current folder.
    FolderHistory history;
    const wxString current = ConfigReadString(wxS("/tree/path"), wxString());
    // With history off, or no current folder stored, the default-constructed FolderHistory is
    // stored as it is.
    if (hasHistory && !current.empty())
    {
        history.entries[0] = current;
        history.index = 1;
    }
    StoreFolderHistory(history);
    ConfigWriteLong(wxS("/app/language"), language);
}

void SaveGeneralAndAdvanced(const GeneralOptions& general, const AdvancedOptions& advanced)
{
    ConfigWriteString(wxS("/notebook/replace_char"), general.replacement);
    ConfigWriteBool(wxS("/tree/save_dir"), general.saveDir);
    ConfigWriteBool(wxS("/list/sort_by_dir"), general.sortByDir);
    ConfigWriteBool(wxS("/notebook/clean_dir"), general.cleanDir);
    ConfigWriteBool(wxS("/notebook/save_content"), general.saveContent);
    ConfigWriteBool(wxS("/tree/recursive"), general.recursive);
    ConfigWriteString(wxS("/notebook/capitalize"), general.capitalize);
    WriteQuickMoveFolder(advanced.quickMove);
    ConfigWriteString(wxS("/list/player"), advanced.player);
}

bool SaveProxyOptions(const ProxySettings& proxy, const SecretStore& store)
{
    ConfigWriteBool(wxS("/proxy/use_proxy"), proxy.useProxy);
    ConfigWriteBool(wxS("/proxy/use_login_proxy"), proxy.useLogin);
    ConfigWriteString(wxS("/proxy/address"), proxy.address);
    ConfigWriteString(wxS("/proxy/port"), proxy.port);
    ConfigWriteString(wxS("/proxy/login"), proxy.login);
    // The return value reflects only the password; the config writes before it report nothing.
    return SaveProxyPassword(store, proxy.password);
}
