#include "gui/ops/tags_page.h"

#include <wx/sizer.h>

#include "gui/nav/combo_box.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/number_text.h"

// clang-format off
wxBEGIN_EVENT_TABLE(TagsPage, wxPanel)
    EVT_TEXT(ID_BOOK_YEAR_FIELD, TagsPage::OnNumberFieldText)
    EVT_TEXT(ID_BOOK_TRACK_FIELD, TagsPage::OnNumberFieldText)
wxEND_EVENT_TABLE()
// clang-format on

TagsPage::TagsPage(wxWindow* parent, const wxBitmap& savePicture)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL),
      m_left(std::make_unique<TagBox>(this, wxS("ID3v1"), ID_BOOK_SAVE_TAGS, savePicture)),
      m_right(std::make_unique<TagBox>(this, wxS("ID3v2"), ID_BOOK_SAVE_ID3V2, savePicture)),
      m_boxes(new wxBoxSizer(wxHORIZONTAL))
{
    m_boxes->Add(m_left->GetSizer(), 0, wxEXPAND | wxALL, 4);
    m_boxes->Add(m_right->GetSizer(), 1, wxEXPAND | wxALL, 4);
    SetSizer(m_boxes);
}

TagsPage::~TagsPage() = default;

void TagsPage::ShowId3v2Box(bool show)
{
    m_boxes->Show(m_right->GetSizer(), show);
    // The box titles are tag names, not words: they stay untranslated.
    m_left->SetTitle(show ? wxS("ID3V1") : wxS("Tags"));
    Layout();
}

bool TagsPage::IsId3v2BoxShown() const
{
    return m_boxes->IsShown(m_right->GetSizer());
}

void TagsPage::OnNumberFieldText(wxCommandEvent& event)
{
    // Only the field that was typed into is checked, and only in the right box: checking the
    // right box's field on typing in the left one would cut down a "<Year>" placeholder
    // standing there, and the next save would then clear that field in every selected file.
    ComboBox* field =
        event.GetId() == ID_BOOK_YEAR_FIELD ? m_right->GetField(TagField::Year) : m_right->GetField(TagField::Track);
    if (event.GetEventObject() != field)
        return;
    const wxString text = field->GetValue();
    const wxString accepted = TrimToAcceptedNumber(text);
    if (accepted != text)
    {
        field->ChangeValue(accepted);
        field->SetInsertionPointEnd();
    }
}
