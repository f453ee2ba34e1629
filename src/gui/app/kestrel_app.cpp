#include "gui/app/kestrel_app.h"

#include <wx/sysopt.h>
#include <wx/utils.h>

#include "core/app/file_name_encoding.h"
#include "core/app/http_client.h"
#include "core/app/secret_store.h"
#include "gui/app/frame_geometry.h"
#include "gui/app/kestrel_frame.h"
#include "gui/app/start_folder_arg.h"
#include "gui/app/undone_saves.h"
#include "gui/app/update_offer.h"

bool Kestrel__App::OnInit()
{
    UseLosslessFileNames();
    SetVendorName(wxS("Bramblesoft"));
    SetAppName(wxS("Kestrel"));
    wxSystemOptions::SetOption(wxS("mac.listctrl.always_use_generic"), 1);
    const wxString startFolder = StartFolderFromArgs(argv.GetArguments());
    auto* frame = new Kestrel__Frame(nullptr, wxS("Kestrel"));
    // Before anything reads a file (the start folder below): a save that was killed halfway is
    // undone.
    UndoInterruptedSaves(*frame);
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
