#include "gui/app/kestrel_app.h"

#include <wx/socket.h>
#include <wx/sysopt.h>

#include "gui/app/frame_geometry.h"
#include "gui/app/kestrel_frame.h"
#include "gui/app/language_setup.h"
#include "gui/app/start_folder_arg.h"

bool Kestrel__App::OnInit()
{
    SetVendorName(wxS("Bramblesoft"));
    SetAppName(wxS("Kestrel"));
    wxSystemOptions::SetOption(wxS("mac.listctrl.always_use_generic"), 1);
    ApplyStoredLanguage();
    const wxString startFolder = StartFolderFromArgs(argv.GetArguments());

    auto* frame = new Kestrel__Frame(nullptr, wxS("Kestrel"));
    ShowMainWindow(frame, startFolder);

    // The update check's worker connects from its own thread; sockets must be set up here first.
    wxSocketBase::Initialize();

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
