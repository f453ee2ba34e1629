/*
 * Builds and drives one box of the tag editor: six combo fields stored by TagField index and a
 * save button, laid out in a static box sizer that the caller places. The Show methods fill the
 * fields from values, from placeholders or with nothing, and they go through SetUsable, so the
 * fields and the save button are enabled or disabled together. OfferSuggestions and Clear manage
 * only the drop-down entries of Title, Artist and Album, adding or withdrawing one row's values at
 * a time.
 */
#include "gui/ops/tag_box.h"

#include <wx/bmpbuttn.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/ops/tag_save.h"
#include "core/tags/genre_names.h"
#include "gui/nav/combo_box.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/tag_field_label.h"
#include "gui/ops/year_choices.h"

namespace
{

const wxSize kTextFieldSize(200, -1);
const wxSize kNumberFieldSize(140, -1);
const wxSize kSaveButtonSize(50, 44);

// The fields whose drop-down lists the values of the selected rows.
constexpr std::array<TagField, 3> kSuggestedFields = {TagField::Title, TagField::Artist, TagField::Album};

}  // namespace

TagBox::TagBox(wxWindow* parent, const wxString& title, int saveButtonId, const wxBitmap& savePicture)
    : m_sizer(new wxStaticBoxSizer(wxVERTICAL, parent, title))
{
    wxStaticBox* box = m_sizer->GetStaticBox();
    // Adds a label and its field as one grid row, and the field takes the extra width of its
    // column.
    auto addRow = [box](wxFlexGridSizer* grid, TagField field, ComboBox* combo) {
        grid->Add(new wxStaticText(box, wxID_ANY, TagFieldLabel(field)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        grid->Add(combo, 1, wxEXPAND);
    };

    // Two columns, label and field; column 1 grows, so the text fields stretch with the box.
    auto* textGrid = new wxFlexGridSizer(2, 2, 4);
    textGrid->AddGrowableCol(1);
    for (TagField field : {TagField::Title, TagField::Artist, TagField::Album, TagField::Genre})
    {
        // Only Genre starts with a fixed list, the genre names; the other text fields start empty
        // and get their entries through suggestions.
        const wxArrayString choices = field == TagField::Genre ? genreNames : wxArrayString();
        auto* combo = new ComboBox(box, wxID_ANY, wxString(), wxDefaultPosition, kTextFieldSize, choices, wxCB_SORT);
        m_fields[size_t(field)] = combo;
        addRow(textGrid, field, combo);
    }

    auto* numberGrid = new wxFlexGridSizer(2, 2, 4);
    // Year and Track carry their own ids, unlike the text fields, and sit in a separate grid that
    // shares the bottom row with the save button.
    m_fields[size_t(TagField::Year)] = new ComboBox(box, ID_BOOK_YEAR_FIELD, wxString(), wxDefaultPosition,
                                                    kNumberFieldSize, YearChoices(), wxCB_SORT);
    addRow(numberGrid, TagField::Year, GetField(TagField::Year));
    m_fields[size_t(TagField::Track)] = new ComboBox(box, ID_BOOK_TRACK_FIELD, wxString(), wxDefaultPosition,
                                                     kNumberFieldSize, wxArrayString(), wxCB_SORT);
    addRow(numberGrid, TagField::Track, GetField(TagField::Track));

    // An invalid bitmap falls back to a text button of the same size, so the layout stays the
    // same.
    if (savePicture.IsOk())
        m_saveButton =
            new wxBitmapButton(box, saveButtonId, savePicture, wxDefaultPosition, kSaveButtonSize, wxBU_AUTODRAW);
    else
        m_saveButton = new wxButton(box, saveButtonId, _("Save"), wxDefaultPosition, kSaveButtonSize);

    auto* bottomRow = new wxBoxSizer(wxHORIZONTAL);
    bottomRow->Add(numberGrid, 0, wxALIGN_CENTER_VERTICAL);
    // The stretch spacer pushes the save button to the right edge of the box.
    bottomRow->AddStretchSpacer(1);
    bottomRow->Add(m_saveButton, 0, wxALIGN_BOTTOM | wxLEFT, 8);

    m_sizer->Add(textGrid, 0, wxEXPAND | wxALL, 4);
    m_sizer->Add(bottomRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
}

void TagBox::SetTitle(const wxString& title)
{
    m_sizer->GetStaticBox()->SetLabel(title);
}

wxString TagBox::GetTitle() const
{
    return m_sizer->GetStaticBox()->GetLabel();
}

TagValues TagBox::GetFieldTexts() const
{
    TagValues texts;
    for (TagField field : kTagWriteOrder)
        texts[field] = GetField(field)->GetValue();
    return texts;
}

void TagBox::ShowValues(const TagValues& values)
{
    // Enables first, so a box that ShowUnreadable left unusable can be used again.
    SetUsable(true);
    for (TagField field : kTagWriteOrder)
        GetField(field)->ChangeValue(values[field]);
}

void TagBox::ShowPlaceholders()
{
    SetUsable(true);
    for (TagField field : kTagWriteOrder)
        GetField(field)->ChangeValue(TagFieldPlaceholder(field));
}

void TagBox::ShowUnreadable()
{
    // Empties the fields before disabling them; SetUsable then puts the explanation into the Title
    // field's hint.
    for (TagField field : kTagWriteOrder)
        GetField(field)->ChangeValue(wxString());
    SetUsable(false);
}

void TagBox::SetUsable(bool usable)
{
    for (TagField field : kTagWriteOrder)
        GetField(field)->Enable(usable);
    // A hint only shows while the field is empty; an empty hint removes the message once the box
    // is usable.
    GetField(TagField::Title)->SetHint(usable ? wxString() : _("Unreadable file"));
    m_saveButton->Enable(usable);
}

void TagBox::OfferSuggestions(const TagValues& values, bool offered)
{
    for (TagField field : kSuggestedFields)
    {
        const wxString& value = values[field];
        // Empty values are skipped when adding and when withdrawing alike, so each offer and its
        // withdrawal stay paired.
        if (value.empty())
            continue;
        if (offered)
            GetField(field)->AddSuggestion(value);
        else
            GetField(field)->WithdrawSuggestion(value);
    }
}

void TagBox::Clear()
{
    // A default-constructed TagValues empties the texts and also enables the box again.
    ShowValues(TagValues());
    for (TagField field : kSuggestedFields)
        GetField(field)->ClearSuggestions();
}
