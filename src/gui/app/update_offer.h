#pragma once
// What the user sees of the update check: the question when a newer version is out.

#include <functional>

#include <wx/string.h>

#include "gui/app/update_links.h"

class SecretStore;

using UrlOpener = std::function<void(const wxString& url)>;

// Asks whether to download `version` and, on yes, opens its download address with openUrl.
void OfferDownload(const wxString& version, const UpdateLinks& links, const UrlOpener& openUrl);

// Starts this start's update check (UpdateThread); a newer version is offered with
// OfferDownload. Returns at once.
void StartUpdateCheck(const UpdateLinks& links, const SecretStore& store, const UrlOpener& openUrl);
