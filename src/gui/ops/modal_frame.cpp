#include "gui/ops/modal_frame.h"

#include <wx/utils.h>

// clang-format off
wxBEGIN_EVENT_TABLE(wxModalFrame, wxFrame)
    EVT_CLOSE(wxModalFrame::OnClose)
wxEND_EVENT_TABLE()
// clang-format on

wxModalFrame::wxModalFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style, const wxString& name)
    : wxFrame(parent, id, title, pos, size, style, name), m_othersDisabled(std::make_unique<wxWindowDisabler>(this))
{
}

// Gives the other windows back also when this one goes with its parent rather than by closing.
wxModalFrame::~wxModalFrame() = default;

void wxModalFrame::OnClose(wxCloseEvent& event)
{
    m_othersDisabled.reset();
    Destroy();
}
