#include "gui/app/kestrel_app.h"

#include <wx/socket.h>
#include <wx/sysopt.h>

#include "core/tags/save_journal.h"
#include "gui/app/frame_geometry.h"
#include "gui/app/kestrel_frame.h"
#include "gui/app/start_folder_arg.h"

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

    // The update check's worker connects from its own thread; sockets must be set up here first.
    wxSocketBase::Initialize();

    m_frame = frame;
    return true;
}
