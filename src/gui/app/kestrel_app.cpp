#include "gui/app/kestrel_app.h"

#include <wx/sysopt.h>
#include <wx/utils.h>

#include "core/app/file_name_encoding.h"
#include "core/app/http_client.h"
#include "core/app/secret_store.h"
#include "gui/app/frame_geometry.h"
#include "gui/app/kestrel_frame.h"
#include "gui/app/language_setup.h"
#include "gui/app/start_folder_arg.h"
#include "gui/app/undone_saves.h"
#include "gui/app/update_offer.h"

bool Kestrel__App::OnInit()
{
    UseLosslessFileNames();
    SetVendorName(wxS("Bramblesoft"));
    SetAppName(wxS("Kestrel"));
    wxSystemOptions::SetOption(wxS("mac.listctrl.always_use_generic"), 1);
    ApplyStoredLanguage();
    const wxString startFolder = StartFolderFromArgs(argv.GetArguments());
    auto* frame = new Kestrel__Frame(nullptr, wxS("Kestrel"));
    // Before anything reads a file (the start folder below): a save that was killed halfway is
    // undone.
    UndoInterruptedSaves(*frame);
    ShowMainWindow(frame, startFolder);

    // The HTTP client is set up on this thread before the update check's worker uses it.
    InitHttpClient();
    StartUpdateCheck(BuiltInUpdateLinks(), SecretStore(), [](const wxString& url) { wxLaunchDefaultBrowser(url); });

    m_frame = frame;
    return true;
}

void Kestrel__App::ApplyStoredLanguage()
{
    // The old locale goes first: a locale restores the one that was current when it was made.
    m_locale.reset();
    auto locale = std::make_unique<wxLocale>();
    if (SetUpLanguage(*locale, StoredLanguage()))
        m_locale = std::move(locale);
}

void ShowMainWindow(Kestrel__Frame* frame, const wxString& startFolder)
{
    if (!startFolder.empty())
        frame->SelectFolder(startFolder);
    RestoreFrameGeometry(frame);
    frame->Show(true);
}
