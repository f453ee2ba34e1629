#pragma once
// What the options window needs from the desktop besides the settings store: the keyring for
// the proxy password and the two choosers. Replaceable, so that tests answer the choosers
// (the native GTK dialogs lose their path under a test's modal hook) and use keyrings of
// their own.

#include <functional>

#include <wx/string.h>

#include "core/app/secret_store.h"

class wxWindow;

// The folder the user chose, or "" when none.
using FolderPicker = std::function<wxString(wxWindow* parent, const wxString& message)>;
// The existing file the user chose among those `wildcard` shows, or "" when none.
using FilePicker = std::function<wxString(wxWindow* parent, const wxString& message, const wxString& wildcard)>;

struct OptionsServices
{
    SecretStore keyring;
    FolderPicker pickFolder;
    FilePicker pickFile;
};

// The desktop's keyring and the toolkit's folder and file dialogs.
OptionsServices DesktopOptionsServices();
