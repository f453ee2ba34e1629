/*
 * Builds the Organize tab. One box holds the pattern combo, the preview column and the Copy to...,
 * Move to... and Quick move buttons. Beside it, a caption box lists the tokens and the current
 * quick-move folder. The buttons carry ids that the notebook's event table handles. The combo and
 * the preview go to PatternPage last, so the forbidden-character check and the live preview run
 * from then on.
 */
#include "gui/ops/organize_page.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/ops/clean_file_name.h"
#include "core/ops/ops_settings.h"
#include "core/ops/organize_target.h"
#include "gui/nav/combo_box.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/page_layout.h"

namespace
{

const wxSize kPatternFieldSize(400, -1);
const wxSize kButtonSize(125, 30);

// The offered patterns. %1 to %4 stand for Artist, Album, Year and Genre, as the caption says.
// wxCB_SORT shows them sorted.
const wchar_t* kPatternChoices[] = {L"%1/%2", L"%4/%1", L"%4/%1/%2", L"%3/%4", L"%3/%4/%1", L"%3/%4/%1/%2"};

// Shown with SetLabelText: an "&" in a folder name is text, not a mnemonic.
wxString QuickMoveText()
{
    return _("Current quick directory : ") + ReadQuickMoveFolder();
}

}  // namespace

OrganizePage::OrganizePage(wxWindow* parent)
    : PatternPage(parent, wxS("/notebook/comboCopyMove_val"), IsForbiddenNameChar, OrganizePreviewTokens())
{
    auto* organizeBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Organization"));
    wxStaticBox* box = organizeBox->GetStaticBox();
    organizeBox->Add(new wxStaticText(box, wxID_ANY, _("File organization's description:")), 0, wxALL, 4);
    auto* pattern = new ComboBox(box, ID_BOOK_ORGANIZE_PATTERN, wxString(), wxDefaultPosition, kPatternFieldSize,
                                 wxArrayString(WXSIZEOF(kPatternChoices), kPatternChoices), wxCB_SORT);
    organizeBox->Add(pattern, 0, wxLEFT | wxRIGHT, 4);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    // The spacer takes the free height, pushing the three buttons down to the bottom of their
    // column.
    buttons->AddStretchSpacer(1);
    buttons->Add(new wxButton(box, ID_BOOK_COPY_TO, _("Copy to..."), wxDefaultPosition, kButtonSize), 0, wxTOP, 2);
    buttons->Add(new wxButton(box, ID_BOOK_MOVE_TO, _("Move to..."), wxDefaultPosition, kButtonSize), 0, wxTOP, 2);
    buttons->Add(new wxButton(box, ID_BOOK_QUICK_MOVE, _("Quick move"), wxDefaultPosition, kButtonSize), 0, wxTOP, 2);

    auto* lowerRow = new wxBoxSizer(wxHORIZONTAL);
    wxTextCtrl* preview = AddPreviewColumn(box, lowerRow);
    lowerRow->Add(buttons, 0, wxEXPAND | wxLEFT, 8);
    organizeBox->Add(lowerRow, 1, wxEXPAND | wxALL, 4);

    auto* captionBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Caption"));
    wxStaticBox* caption = captionBox->GetStaticBox();
    captionBox->Add(new wxStaticText(caption, wxID_ANY, _("%1 : Artist\n%2 : Album\n%3 : Year\n%4 : Genre")), 0, wxALL,
                    4);
    captionBox->AddStretchSpacer(1);
    m_quickMoveLabel = new wxStaticText(caption, wxID_ANY, wxString());
    m_quickMoveLabel->SetLabelText(QuickMoveText());
    captionBox->Add(m_quickMoveLabel, 0, wxALL, 4);

    auto* boxes = new wxBoxSizer(wxHORIZONTAL);
    boxes->Add(organizeBox, 0, wxEXPAND | wxALL, 4);
    boxes->Add(captionBox, 1, wxEXPAND | wxALL, 4);
    SetSizer(boxes);

    // Must come after both controls exist, because it binds the text events of the combo's id.
    SetPatternControls(pattern, preview);
}

void OrganizePage::RefreshQuickMoveLabel()
{
    m_quickMoveLabel->SetLabelText(QuickMoveText());
    // Laid out again because a folder name of a different length changes the label's size.
    Layout();
}
