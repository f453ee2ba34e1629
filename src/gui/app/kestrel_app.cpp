#include "gui/app/kestrel_app.h"

#include <wx/socket.h>
#include <wx/sysopt.h>

#include "gui/app/frame_geometry.h"
#include "gui/app/kestrel_frame.h"
#include "gui/app/start_folder_arg.h"

bool Kestrel__App::OnInit()
{
    SetVendorName(wxS("Bramblesoft"));
    SetAppName(wxS("Kestrel"));
    wxSystemOptions::SetOption(wxS("mac.listctrl.always_use_generic"), 1);
    const wxString startFolder = StartFolderFromArgs(argv.GetArguments());

    auto* frame = new Kestrel__Frame(nullptr, wxS("Kestrel"));
    if (!startFolder.empty())
        frame->SelectFolder(startFolder);
    RestoreFrameGeometry(frame);
    frame->Show(true);

    // The update check's worker connects from its own thread; sockets must be set up here first.
    wxSocketBase::Initialize();

    m_frame = frame;
    return true;
}
