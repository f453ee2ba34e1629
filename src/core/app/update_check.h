#pragma once
// The update check: asks the update endpoint for the latest published version and tells
// whether it is newer than this build. Any failure ends the check without a word.

#include <optional>

#include <wx/string.h>

#include "core/app/http_request.h"

class SecretStore;

// The proxy settings of the check. The keyring is asked for the password only when the proxy
// wants authentication: a desktop whose keyring is locked is not disturbed at every start.
ProxySettings ReadUpdateProxySettings(const SecretStore& store);

// The published version text, when the endpoint `base` (a base address such as
// "https://host" or "http://127.0.0.1:8080") answers "/version.php" with a first line that
// is a plain version text newer than `running`; nothing otherwise.
std::optional<wxString> FetchNewerVersion(const wxString& base, const ProxySettings& proxy, const wxString& running);

// Where the user downloads `version`: prefix, the version percent-encoded, suffix.
wxString DownloadAddress(const wxString& prefix, const wxString& version, const wxString& suffix);
