/*
 * Builds the Generate tab and moves its settings between its controls and the configuration. The
 * constructor creates the six pattern fields and keeps them in m_fields by TagField, while laying
 * them out in another order; it adds the replacement, blank-source, both-tags and separators
 * options beside a caption. The Auto track and Generate buttons carry fixed notebook ids, so their
 * clicks travel up as command events with those ids. SaveState and LoadState use fixed keys under
 * one settings path. GetTemplates and GetGenerateOptions turn the current control values into
 * TagTemplates and GenerateOptions.
 */
#include "gui/ops/generate_page.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/app/config.h"
#include "core/tags/genre_names.h"
#include "gui/nav/combo_box.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/page_layout.h"
#include "gui/ops/replacement_choices.h"
#include "gui/ops/tag_field_label.h"
#include "gui/ops/year_choices.h"

namespace
{

const wxSize kFieldSize(145, -1);
const wxSize kTrackFieldSize(50, -1);
const wxSize kAutoTrackSize(90, -1);
// Used when nothing is stored, and also when an empty value is stored (see LoadState).
const wxString kDefaultSeparators = wxS("_-_:");

const wxString kBothTagsKey = wxS("/notebook/tab_5/gen_ID3V1and2");
const wxString kSkipBlankKey = wxS("/notebook/tab_5/gen_no_empty");
const wxString kReplaceKey = wxS("/notebook/tab_5/gen_replace");
const wxString kSeparatorsKey = wxS("/notebook/tab_5/gen_separators");

// Pairs a field with its settings key, so SaveState and LoadState walk one table and cannot
// disagree on which key holds which field.
struct FieldKey
{
    TagField field;
    const wchar_t* key;
};

// In the order the settings are written and read.
const FieldKey kFieldKeys[] = {
    {TagField::Title, L"/notebook/tab_5/gen_title"}, {TagField::Artist, L"/notebook/tab_5/gen_artist"},
    {TagField::Album, L"/notebook/tab_5/gen_album"}, {TagField::Year, L"/notebook/tab_5/gen_year"},
    {TagField::Track, L"/notebook/tab_5/gen_track"}, {TagField::Genre, L"/notebook/tab_5/gen_genre"},
};

// Index of the choice that limits generation to blank fields: GetGenerateOptions compares against
// it and LoadState falls back to it.
constexpr int kReplaceOnlyBlank = 1;

}  // namespace

GeneratePage::GeneratePage(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
    auto* tagsBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Tags"));
    wxStaticBox* box = tagsBox->GetStaticBox();

    auto* title = new wxTextCtrl(box, wxID_ANY, wxString(), wxDefaultPosition, kFieldSize);
    auto* artist = new wxTextCtrl(box, wxID_ANY, wxString(), wxDefaultPosition, kFieldSize);
    auto* year = new ComboBox(box, wxID_ANY, wxString(), wxDefaultPosition, kFieldSize, YearChoices());
    auto* album = new wxTextCtrl(box, wxID_ANY, wxString(), wxDefaultPosition, kFieldSize);
    auto* genre = new ComboBox(box, wxID_ANY, wxString(), wxDefaultPosition, kFieldSize, genreNames);
    auto* track = new wxTextCtrl(box, wxID_ANY, wxString(), wxDefaultPosition, kTrackFieldSize);
    // GetFieldEntry and GetTemplates index this array with the TagField value, so each control's
    // position here must match its field's value, not the order the controls were created in.
    m_fields = {title, artist, album, year, genre, track};  // TagField order

    // Two rows of three, filled left to right: the cells below give Title, Artist, Year on the
    // first row and Album, Genre, Track on the second.
    auto* grid = new wxFlexGridSizer(2, 3, 4, 12);
    const std::pair<TagField, wxWindow*> cells[] = {{TagField::Title, title}, {TagField::Artist, artist},
                                                    {TagField::Year, year},   {TagField::Album, album},
                                                    {TagField::Genre, genre}, {TagField::Track, track}};
    for (const auto& [field, control] : cells)
    {
        auto* cell = new wxBoxSizer(wxHORIZONTAL);
        cell->Add(new wxStaticText(box, wxID_ANY, TagFieldLabel(field)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        cell->Add(control, 0);
        // Only the Track cell gets the Auto track button; aligning every cell right keeps the
        // right edges in each column lined up although that cell is wider.
        if (field == TagField::Track)
            cell->Add(new wxButton(box, ID_BOOK_AUTO_TRACK, _("Auto track"), wxDefaultPosition, kAutoTrackSize), 0,
                      wxLEFT, 4);
        grid->Add(cell, 0, wxALIGN_RIGHT);
    }

    // The nested box and its controls are children of the tags box's static box, as
    // wxStaticBoxSizer expects of the windows it holds.
    auto* optionsBox = new wxStaticBoxSizer(wxHORIZONTAL, box, _("Options"));
    wxStaticBox* options = optionsBox->GetStaticBox();
    m_replacement = new wxRadioBox(options, wxID_ANY, _("Replacement"), wxDefaultPosition, wxDefaultSize,
                                   ReplacementChoices(), 1, wxRA_SPECIFY_COLS);
    m_skipBlankSource = new wxCheckBox(options, wxID_ANY, _("Copy only if source is not blank"));
    m_bothTags = new wxCheckBox(options, wxID_ANY, _("Generate ID3V1 and ID3V2"));
    m_separators = new wxTextCtrl(options, wxID_ANY, kDefaultSeparators);
    auto* separatorsRow = new wxBoxSizer(wxHORIZONTAL);
    separatorsRow->Add(new wxStaticText(options, wxID_ANY, _("Separators")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    separatorsRow->Add(m_separators, 1);
    auto* optionColumn = new wxBoxSizer(wxVERTICAL);
    optionColumn->Add(m_skipBlankSource, 0, wxBOTTOM, 4);
    optionColumn->Add(m_bothTags, 0, wxBOTTOM, 4);
    optionColumn->Add(separatorsRow, 0, wxEXPAND);
    optionsBox->Add(m_replacement, 0, wxALL, 4);
    optionsBox->Add(optionColumn, 0, wxALL, 4);

    auto* captionBox = new wxStaticBoxSizer(wxVERTICAL, box, _("Caption"));
    captionBox->Add(new wxStaticText(captionBox->GetStaticBox(), wxID_ANY,
                                     _("%1 - %99 : Words \nbetween separators \nSeparators : Values \nseparated by ':' "
                                       "\n(without quotes)")),
                    0, wxALL, 4);

    auto* boxesRow = new wxBoxSizer(wxHORIZONTAL);
    boxesRow->Add(optionsBox, 0, wxEXPAND | wxRIGHT, 8);
    boxesRow->Add(captionBox, 1, wxEXPAND);

    tagsBox->Add(grid, 0, wxALL, 4);
    tagsBox->Add(boxesRow, 0, wxEXPAND | wxALL, 4);
    // The Generate button sits in the tags box and carries ID_BOOK_GENERATE, so its click travels
    // up as a command event with that id.
    LayOutSingleBoxPage(this, tagsBox, new wxButton(box, ID_BOOK_GENERATE, _("Generate !")));
}

void GeneratePage::SaveState() const
{
    ConfigWriteBool(kBothTagsKey, m_bothTags->GetValue());
    ConfigWriteBool(kSkipBlankKey, m_skipBlankSource->GetValue());
    // Stored as the selection index; LoadState takes back only 0 or 1.
    ConfigWriteLong(kReplaceKey, m_replacement->GetSelection());
    ConfigWriteString(kSeparatorsKey, m_separators->GetValue());
    // Every pattern is written, empty ones included, so a cleared field stays cleared after a
    // restart.
    for (const FieldKey& entry : kFieldKeys)
        ConfigWriteString(entry.key, GetFieldEntry(entry.field)->GetValue());
}

void GeneratePage::LoadState()
{
    m_bothTags->SetValue(ConfigReadBool(kBothTagsKey, false));
    // First-run defaults: one tag only, skip blank sources, and replace only blank fields.
    m_skipBlankSource->SetValue(ConfigReadBool(kSkipBlankKey, true));
    const long replace = ConfigReadLong(kReplaceKey, kReplaceOnlyBlank);
    // A stored index the box does not have (an edited settings file) gives the default.
    m_replacement->SetSelection(replace == 0 || replace == 1 ? int(replace) : kReplaceOnlyBlank);
    const wxString separators = ConfigReadString(kSeparatorsKey, kDefaultSeparators);
    // ChangeValue sends no text-changed event, so loading does not look like an edit; an empty
    // stored value also gives the default, leaving the field never empty after loading.
    m_separators->ChangeValue(separators.empty() ? kDefaultSeparators : separators);
    for (const FieldKey& entry : kFieldKeys)
        GetFieldEntry(entry.field)->ChangeValue(ConfigReadString(entry.key, wxString()));
}

TagTemplates GeneratePage::GetTemplates() const
{
    TagTemplates templates;
    // Relies on m_fields and templates.text sharing the TagField indexing.
    for (size_t field = 0; field < m_fields.size(); ++field)
        templates.text[field] = m_fields[field]->GetValue();
    return templates;
}

GenerateOptions GeneratePage::GetGenerateOptions() const
{
    GenerateOptions options;
    // Any selection other than kReplaceOnlyBlank turns onlyBlankFields off.
    options.onlyBlankFields = m_replacement->GetSelection() == kReplaceOnlyBlank;
    options.skipBlankValues = m_skipBlankSource->GetValue();
    options.bothMp3Tags = m_bothTags->GetValue();
    return options;
}
