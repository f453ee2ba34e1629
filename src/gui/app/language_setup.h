#pragma once
// Turns the "/app/language" setting into the catalog every user-visible text goes through.

#include <wx/intl.h>

// The stored interface language, the system's own when none is stored.
long StoredLanguage();

// Initialises `locale` for `language` and loads the "kestrel" catalog from the "po" folders
// among the resource folders. wxLANGUAGE_UNKNOWN, or a number that names no language,
// leaves `locale` untouched so every text keeps its built-in English form.
// Returns whether a language was set up.
bool SetUpLanguage(wxLocale& locale, long language);
