#pragma once
// The process-wide settings store: one configuration object, reached only through these
// helpers. Keys are absolute slash paths ("/tree/path"). Every write is flushed at once,
// because the program ends with an immediate exit that runs no destructors. All helpers
// may be called from any thread.

#include <wx/string.h>

class wxConfigBase;

// Creates the store on first use: the file "Kestrel.conf" in "<user config dir>/Kestrel",
// where the user config dir is $XDG_CONFIG_HOME or ~/.config.
wxConfigBase* ConfigStore();

// The file the store lives in (for messages and tests).
wxString ConfigFilePath();

wxString ConfigReadString(const wxString& key, const wxString& def);
long ConfigReadLong(const wxString& key, long def);
bool ConfigReadBool(const wxString& key, bool def);

void ConfigWriteString(const wxString& key, const wxString& value);
void ConfigWriteLong(const wxString& key, long value);
void ConfigWriteBool(const wxString& key, bool value);

// Writes pending changes to disk (also done by every write helper).
void ConfigFlush();
