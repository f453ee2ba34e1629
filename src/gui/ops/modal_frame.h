#pragma once
// A frame that keeps the rest of the program from reacting while it is open: every other
// top-level window is disabled from its creation until it closes, whichever way it closes.

#include <memory>

#include <wx/frame.h>

class wxWindowDisabler;

class wxModalFrame : public wxFrame
{
public:
    wxModalFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxDEFAULT_FRAME_STYLE,
                 const wxString& name = wxASCII_STR(wxFrameNameStr));
    ~wxModalFrame() override;

private:
    // Gives the other windows back, then destroys this one.
    void OnClose(wxCloseEvent& event);

    std::unique_ptr<wxWindowDisabler> m_othersDisabled;

    wxDECLARE_EVENT_TABLE();
};
