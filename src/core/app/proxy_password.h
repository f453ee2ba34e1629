#pragma once
// The proxy password lives in the desktop's keyring under the key "/proxy/password", never
// in the settings file. A plain value that an older version left in the settings file is
// still read while the keyring holds no entry, and moved into the keyring when it can be.

#include <wx/string.h>

class SecretStore;

// The keyring's entry; else the plain value from the settings file (moved into the keyring
// and blanked in the file when the keyring takes it); else "".
wxString ReadProxyPassword(const SecretStore& store);

// Puts `password` into the keyring (an empty one removes the entry) and leaves
// "/proxy/password" empty in the settings file. False when a non-empty password could not
// be stored: it is then kept nowhere, and never in clear.
bool SaveProxyPassword(const SecretStore& store, const wxString& password);
