/*
 * Two sizer helpers shared by the tabs. One adds a captioned, read-only preview column to a row
 * and returns its text control. The other fills a page with a single static box that ends in a
 * button at its bottom right.
 */
#include "gui/ops/page_layout.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxTextCtrl* AddPreviewColumn(wxWindow* parent, wxSizer* row)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(parent, wxID_ANY, _("Keyboarding preview:")), 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM,
                2);
    auto* preview = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(280, -1),
                                   wxTE_MULTILINE | wxTE_READONLY);
    // The light system colour sets the read-only preview apart from the editable fields.
    preview->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT));
    column->Add(preview, 1, wxEXPAND);
    row->Add(column, 0, wxEXPAND);
    return preview;
}

void LayOutSingleBoxPage(wxWindow* page, wxStaticBoxSizer* box, wxButton* button)
{
    // The spacer takes up the free height, so the button sits at the bottom of the box.
    box->AddStretchSpacer(1);
    box->Add(button, 0, wxALIGN_RIGHT | wxALL, 4);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(box, 1, wxEXPAND | wxALL, 4);
    page->SetSizer(sizer);
}
