/*
 * Builds a borderless popup holding a message and a Cancel button on a scrolled panel, sizes the
 * popup to fit that panel, and forwards each Cancel press to the callback given at construction.
 */
#include "gui/list/wait_popup.h"

#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// clang-format off
wxBEGIN_EVENT_TABLE(WaitPopup, wxPopupWindow)
    EVT_BUTTON(WaitPopup::ID_CANCEL_SCAN, WaitPopup::OnCancel)
wxEND_EVENT_TABLE()
// clang-format on

WaitPopup::WaitPopup(wxWindow* mainWindow, std::function<void()> onCancel)
    : wxPopupWindow(mainWindow, wxBORDER_NONE), m_onCancel(std::move(onCancel))
{
    auto* panel = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL);
    panel->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(panel, wxID_ANY, _(" Please wait\n Directory scanning")), 0, wxALL, 5);
    sizer->Add(new wxButton(panel, ID_CANCEL_SCAN, _("Cancel")), 0, wxALL, 5);
    panel->SetSizer(sizer);
    sizer->Fit(panel);
    // The panel's fitted size becomes the popup's client size, so the popup is just large enough
    // for the text and the button.
    SetClientSize(panel->GetSize());
}

void WaitPopup::ShowCentred()
{
    CentreOnParent(wxBOTH);
    Show();
}

void WaitPopup::OnCancel(wxCommandEvent& event)
{
    // With an empty callback, Cancel does nothing.
    if (m_onCancel)
        m_onCancel();
}
