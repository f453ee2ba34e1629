#include "gui/app/kestrel_app.h"

#include <wx/sysopt.h>
#include <wx/utils.h>

#include "core/app/http_client.h"
#include "core/app/secret_store.h"
#include "core/tags/save_journal.h"
#include "gui/app/frame_geometry.h"
#include "gui/app/kestrel_frame.h"
#include "gui/app/start_folder_arg.h"
#include "gui/app/update_offer.h"

bool Kestrel__App::OnInit()
{
    SetVendorName(wxS("Bramblesoft"));
    SetAppName(wxS("Kestrel"));
    wxSystemOptions::SetOption(wxS("mac.listctrl.always_use_generic"), 1);
    const wxString startFolder = StartFolderFromArgs(argv.GetArguments());
    // Before anything reads a file: a save that was killed halfway is undone.
    const std::vector<wxString> undoneSaves = RollBackInterruptedSaves();

    auto* frame = new Kestrel__Frame(nullptr, wxS("Kestrel"));
    if (!undoneSaves.empty())
        frame->SetStatusText(wxJoin(wxArrayString(undoneSaves.size(), undoneSaves.data()), wxUniChar(' '), wxUniChar(0)));
    if (!startFolder.empty())
        frame->SelectFolder(startFolder);
    RestoreFrameGeometry(frame);
    frame->Show(true);

    // The HTTP client is set up on this thread before the update check's worker uses it.
    InitHttpClient();
    StartUpdateCheck(BuiltInUpdateLinks(), SecretStore(), [](const wxString& url) { wxLaunchDefaultBrowser(url); });

    m_frame = frame;
    return true;
}
