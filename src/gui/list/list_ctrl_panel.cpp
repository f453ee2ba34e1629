/*
 * Fills the panel with one MonChoicebook through a vertical sizer that gives it all the space.
 */
#include "gui/list/list_ctrl_panel.h"

#include <wx/sizer.h>

#include "gui/list/mon_choicebook.h"

ListCtrlPanel::ListCtrlPanel(wxWindow* parent) : wxPanel(parent)
{
    m_choicebook = new MonChoicebook(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_choicebook, 1, wxEXPAND | wxALL, 0);
    SetSizer(sizer);
}
