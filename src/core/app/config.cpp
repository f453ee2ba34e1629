/*
 * Keeps one wxFileConfig for the whole process, made lazily on first use and installed as
 * wxWidgets' global config. Every read and write goes through one recursive lock. A write helper
 * takes the lock and then calls ConfigStore, which locks again, so the mutex must be recursive.
 * Each write is flushed at once, so the file holds it immediately.
 */
#include "core/app/config.h"

#include <mutex>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace
{

// wxFileConfig is not thread-safe; one lock serialises every helper, the lazy creation included.
std::recursive_mutex& StoreLock()
{
    static std::recursive_mutex lock;
    return lock;
}

// XDG_CONFIG_HOME counts only when it is set and absolute; a relative value falls back to
// ~/.config.
wxString UserConfigDir()
{
    wxString xdg;
    if (wxGetEnv(wxS("XDG_CONFIG_HOME"), &xdg) && wxIsAbsolutePath(xdg))
        return xdg;
    return wxFileName::GetHomeDir() + wxS("/.config");
}

}  // namespace

wxString ConfigFilePath()
{
    return UserConfigDir() + wxS("/Kestrel/Kestrel.conf");
}

wxConfigBase* ConfigStore()
{
    std::lock_guard<std::recursive_mutex> guard(StoreLock());
    // false asks only for an existing object, so a store set earlier is reused and never made
    // twice.
    wxConfigBase* config = wxConfigBase::Get(false);
    if (config)
        return config;
    wxFileName file(ConfigFilePath());
    // wxFileConfig does not create the folder; without it every flush would fail.
    wxFileName::Mkdir(file.GetPath(), 0700, wxPATH_MKDIR_FULL);
    auto* fileConfig =
        new wxFileConfig(wxS("Kestrel"), wxS("Bramblesoft"), file.GetFullPath(), wxString(), wxCONFIG_USE_LOCAL_FILE);
    // 0077 keeps the written file readable by its owner alone.
    fileConfig->SetUmask(0077);
    // Installs the object as the global config, which is how the Get(false) above finds it on
    // later calls.
    wxConfigBase::Set(fileConfig);
    return fileConfig;
}

wxString ConfigReadString(const wxString& key, const wxString& def)
{
    std::lock_guard<std::recursive_mutex> guard(StoreLock());
    return ConfigStore()->Read(key, def);
}

long ConfigReadLong(const wxString& key, long def)
{
    std::lock_guard<std::recursive_mutex> guard(StoreLock());
    return ConfigStore()->ReadLong(key, def);
}

bool ConfigReadBool(const wxString& key, bool def)
{
    std::lock_guard<std::recursive_mutex> guard(StoreLock());
    return ConfigStore()->ReadBool(key, def);
}

void ConfigWriteString(const wxString& key, const wxString& value)
{
    std::lock_guard<std::recursive_mutex> guard(StoreLock());
    ConfigStore()->Write(key, value);
    // Flushed under the same lock, so no other thread writes between the change and the save.
    ConfigStore()->Flush();
}

void ConfigWriteLong(const wxString& key, long value)
{
    std::lock_guard<std::recursive_mutex> guard(StoreLock());
    ConfigStore()->Write(key, value);
    ConfigStore()->Flush();
}

void ConfigWriteBool(const wxString& key, bool value)
{
    std::lock_guard<std::recursive_mutex> guard(StoreLock());
    ConfigStore()->Write(key, value);
    ConfigStore()->Flush();
}

void ConfigFlush()
{
    std::lock_guard<std::recursive_mutex> guard(StoreLock());
    ConfigStore()->Flush();
}
