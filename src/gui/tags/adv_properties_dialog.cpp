/*
 * Builds the whole advanced properties frame in its constructor. It finds the first selected file
 * of the current list and reads its facts and tag extras once. It then lays out, on one panel, an
 * optional embedded picture, the file-type icon, a two-column text grid and an OK button. The
 * frame shows itself at the end of construction, and OK destroys it.
 */
#include "gui/tags/adv_properties_dialog.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/tags/file_facts.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/tags/picture_bitmaps.h"

// clang-format off
wxBEGIN_EVENT_TABLE(AdvPropertiesDialog, wxFrame)
    EVT_BUTTON(ID_ADV_PROPERTIES_OK, AdvPropertiesDialog::OnOk)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

const int kTextWrapWidth = 400;
const wxSize kLyricsSize(400, 150);

// The file of the first selected row of the list shown; "" when none is selected.
wxString SelectedFile(MonChoicebook* lists, MusicPage& page)
{
    // With no book or no current list, the result is empty and `page` keeps the caller's value.
    MaListe* list = lists ? lists->GetCurrentList() : nullptr;
    if (!list)
        return wxString();
    page = list->GetPage();
    // GetNextSelectedRow(-1) searches from the start, so it returns the first selected row, or a
    // negative value when none is selected.
    const long row = list->GetNextSelectedRow(-1);
    return row < 0 ? wxString() : list->GetFullPath(row);
}

// Labels on the left, texts on the right; lyrics in a scrolled text of their own.
wxSizer* TextGrid(wxWindow* parent, const std::vector<PropertyText>& texts)
{
    // Two columns, with 10 pixels between them and 4 between rows. Column 1 grows, so values and
    // lyrics can take the width the expanded grid gets.
    auto* grid = new wxFlexGridSizer(2, wxSize(10, 4));
    grid->AddGrowableCol(1);
    for (const PropertyText& text : texts)
    {
        grid->Add(new wxStaticText(parent, wxID_ANY, text.label + wxS(":")), wxSizerFlags().Right());
        if (text.multiline)
        {
            grid->Add(new wxTextCtrl(parent, wxID_ANY, text.text, wxDefaultPosition, kLyricsSize,
                                     wxTE_MULTILINE | wxTE_READONLY),
                      wxSizerFlags().Expand());
            continue;
        }
        auto* value = new wxStaticText(parent, wxID_ANY, text.text);
        // Single-line values wrap at 400 pixels, the width of the lyrics box, so a long comment
        // does not widen the frame past it.
        value->Wrap(kTextWrapWidth);
        grid->Add(value);
    }
    return grid;
}

}  // namespace

AdvPropertiesDialog::AdvPropertiesDialog(MonChoicebook* lists, wxWindow* parent, int id, const wxString& title,
                                         const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style)
{
    // The starting page is only a placeholder. The path is non-empty only when SelectedFile found
    // a list, and it then set `page` from that list, so ReadTagExtras never sees this value.
    MusicPage page = PageMp3V2;
    m_path = SelectedFile(lists, page);
    const TagExtras extras = m_path.empty() ? TagExtras() : ReadTagExtras(m_path, page);
    m_texts = m_path.empty() ? std::vector<PropertyText>() : ReadFileFacts(m_path);
    // Tag texts follow the file facts, so the grid shows the facts first.
    m_texts.insert(m_texts.end(), extras.texts.begin(), extras.texts.end());

    // The frame's own background behind the controls, as in a dialog.
    auto* panel = new wxPanel(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const wxBitmap picture = EmbeddedPictureBitmap(extras.picture, kPictureLimit);
    // A picture that cannot be decoded gives a bitmap that is not OK. No picture button is then
    // made, and m_pictureButton stays null.
    if (picture.IsOk())
    {
        m_pictureButton = new wxBitmapButton(panel, wxID_ANY, picture, wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
        sizer->Add(m_pictureButton, wxSizerFlags().Border(wxALL, 5));
    }
    // The icon button is made in every case, so GetIconButton never returns null after
    // construction.
    m_iconButton = new wxBitmapButton(panel, wxID_ANY, FileTypeIconBitmap(m_path, kIconLimit), wxDefaultPosition,
                                      wxDefaultSize, wxBU_AUTODRAW);
    sizer->Add(m_iconButton, wxSizerFlags().Border(wxALL, 5));
    if (!m_texts.empty())
        sizer->Add(TextGrid(panel, m_texts), wxSizerFlags().Expand().Border(wxALL, 5));
    sizer->Add(new wxPanel(panel));
    m_ok = new wxButton(panel, ID_ADV_PROPERTIES_OK, _("OK"));
    sizer->Add(m_ok);
    panel->SetSizer(sizer);

    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, wxSizerFlags(1).Expand());
    // SetSizerAndFit sizes the frame to the panel, so the window's size follows from how many
    // texts and which pictures were found.
    SetSizerAndFit(frameSizer);
    Show();
}

void AdvPropertiesDialog::OnOk(wxCommandEvent& event)
{
    // Destroy rather than delete: the toolkit frees the frame once its pending events are handled.
    Destroy();
}
