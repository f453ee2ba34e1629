#pragma once
// What the user sees of the update check: the question when a newer version is out.

#include <functional>
#include <optional>

#include <wx/string.h>

#include "gui/app/update_links.h"

class SecretStore;

using UrlOpener = std::function<void(const wxString& url)>;

// The end of a check on the GUI thread: when there is a newer version, asks whether to
// download it and, on yes, opens its download address with openUrl. Nothing otherwise.
void OfferNewerVersion(const std::optional<wxString>& newer, const UpdateLinks& links, const UrlOpener& openUrl);

// Starts this start's update check (UpdateThread), which ends with OfferNewerVersion.
// Returns at once.
void StartUpdateCheck(const UpdateLinks& links, const SecretStore& store, const UrlOpener& openUrl);
