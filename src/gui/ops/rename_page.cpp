/*
 * Builds the Rename tab: a file-name pattern field with a preview text beside it, a track-number
 * format field and a Preview button, next to a caption box that lists what %1 to %6 stand for. The
 * PatternPage base gets the settings key, the character filter and the token table when it is
 * constructed. It gets the pattern and preview controls only through SetPatternControls, once
 * every control exists.
 */
#include "gui/ops/rename_page.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/ops/clean_file_name.h"
#include "core/ops/tag_save.h"
#include "gui/nav/combo_box.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/page_layout.h"

namespace
{

const wxSize kPatternFieldSize(400, -1);
const wxSize kButtonSize(125, 30);

// A new name is one file name: a slash would put the file into another folder.
bool IsForbiddenInFileName(wxUniChar c)
{
    // Rejects the slash as well as every character IsForbiddenNameChar rejects.
    return c == wxUniChar('/') || IsForbiddenNameChar(c);
}

// Pairs each token the caption box lists with the placeholder text of its field, so the numbering
// here must stay in step with the caption string below.
std::vector<PatternToken> RenamePreviewTokens()
{
    return {{wxS("%1"), TagFieldPlaceholder(TagField::Title)}, {wxS("%2"), TagFieldPlaceholder(TagField::Artist)},
            {wxS("%3"), TagFieldPlaceholder(TagField::Album)}, {wxS("%4"), TagFieldPlaceholder(TagField::Year)},
            {wxS("%5"), TagFieldPlaceholder(TagField::Track)}, {wxS("%6"), TagFieldPlaceholder(TagField::Genre)}};
}

// Starting suggestions of the pattern field: artist then title, and track then title.
const wchar_t* kPatternChoices[] = {L"%2 - %1", L"%5 - %1"};
// Choices of the track format field, which starts at "00".
const wchar_t* kTrackFormatChoices[] = {L"0", L"00", L"000"};

}  // namespace

RenamePage::RenamePage(wxWindow* parent)
    : PatternPage(parent, wxS("/notebook/comboRename_val"), IsForbiddenInFileName, RenamePreviewTokens())
{
    auto* renameBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Rename"));
    wxStaticBox* box = renameBox->GetStaticBox();
    renameBox->Add(new wxStaticText(box, wxID_ANY, _("Files' name")), 0, wxALL, 4);
    auto* pattern = new ComboBox(box, ID_BOOK_RENAME_PATTERN, wxString(), wxDefaultPosition, kPatternFieldSize,
                                 wxArrayString(WXSIZEOF(kPatternChoices), kPatternChoices));
    renameBox->Add(pattern, 0, wxLEFT | wxRIGHT, 4);

    auto* trackRow = new wxBoxSizer(wxHORIZONTAL);
    trackRow->Add(new wxStaticText(box, wxID_ANY, _("Track format:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_trackFormat = new wxComboBox(box, ID_BOOK_RENAME_PATTERN, _("00"), wxDefaultPosition, wxDefaultSize,
                                   wxArrayString(WXSIZEOF(kTrackFormatChoices), kTrackFormatChoices));
    trackRow->Add(m_trackFormat, 0);

    auto* controls = new wxBoxSizer(wxVERTICAL);
    // The stretch spacer pushes the track row and the Preview button to the bottom of the column
    // beside the preview.
    controls->AddStretchSpacer(1);
    controls->Add(trackRow, 0, wxBOTTOM, 4);
    controls->Add(new wxButton(box, ID_BOOK_RENAME_PREVIEW, _("Preview"), wxDefaultPosition, kButtonSize), 0);

    auto* lowerRow = new wxBoxSizer(wxHORIZONTAL);
    // The base creates the preview text inside lowerRow and returns it, so the controls column
    // added next sits to its right.
    wxTextCtrl* preview = AddPreviewColumn(box, lowerRow);
    lowerRow->Add(controls, 0, wxEXPAND | wxLEFT, 8);
    renameBox->Add(lowerRow, 1, wxEXPAND | wxALL, 4);

    auto* captionBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Caption"));
    captionBox->Add(new wxStaticText(captionBox->GetStaticBox(), wxID_ANY,
                                     _("%1 : Title \n%2 : Artist \n%3 : Album \n%4 : Year \n%5 : Track \n%6 : Genre")),
                    0, wxALL, 4);

    auto* boxes = new wxBoxSizer(wxHORIZONTAL);
    // The rename box keeps its natural width (proportion 0), and the caption box takes any extra
    // width.
    boxes->Add(renameBox, 0, wxEXPAND | wxALL, 4);
    boxes->Add(captionBox, 1, wxEXPAND | wxALL, 4);
    SetSizer(boxes);

    // Hands the pattern field and its preview to the base, now that both exist.
    SetPatternControls(pattern, preview);
}
