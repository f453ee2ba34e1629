/*
 * Starts the update worker and, once its result reaches the GUI thread, asks whether to download a
 * newer version. The download address is built from the prefix, the version text and the suffix.
 */
#include "gui/app/update_offer.h"

#include <wx/msgdlg.h>

#include "core/app/update_check.h"
#include "gui/app/update_thread.h"

void OfferNewerVersion(const std::optional<wxString>& newer, const UpdateLinks& links, const UrlOpener& openUrl)
{
    // With no newer version, no dialog is shown.
    if (!newer)
        return;
    const wxString question =
        _("Version ") + *newer + _(" is available.") + wxS("\n") + _("Would you like to download it now ?");
    wxMessageDialog dialog(nullptr, question, _("A new version is available"), wxYES_NO | wxICON_QUESTION);
    if (dialog.ShowModal() == wxID_YES)
        openUrl(DownloadAddress(links.downloadPrefix, *newer, links.downloadSuffix));
}

void StartUpdateCheck(const UpdateLinks& links, const SecretStore& store, const UrlOpener& openUrl)
{
    // links and openUrl are captured by value because the caller's arguments may be gone by the
    // time the worker reports back.
    auto* thread = new UpdateThread(links.endpoint, store, [links, openUrl](const std::optional<wxString>& newer) {
        OfferNewerVersion(newer, links, openUrl);
    });
    // A thread that cannot start deletes nothing itself; the check is simply skipped.
    if (thread->Run() != wxTHREAD_NO_ERROR)
        delete thread;
}
