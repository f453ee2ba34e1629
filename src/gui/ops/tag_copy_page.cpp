/*
 * Builds the tag copy tab and converts its controls to and from TagCopyOptions and the
 * configuration. One check box per field is created from kFieldChecks and stored by TagField
 * index. GetOptions, SaveState and LoadState therefore reach each check box through
 * GetFieldCheckBox, whatever the display order. The Replacement radio box, the case choice and the
 * skip-blank check box complete the options. LoadState sets controls that the constructor creates,
 * so it can only run after construction.
 */
#include "gui/ops/tag_copy_page.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "core/app/config.h"
#include "core/ops/apply_case.h"
#include "core/ops/ops_settings.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/page_layout.h"
#include "gui/ops/replacement_choices.h"
#include "gui/ops/tag_field_label.h"

namespace
{

// Ties a field's check box to its configuration key.
struct FieldCheck
{
    TagField field;
    const wchar_t* key;
};

// In the order the check boxes are shown.
const FieldCheck kFieldChecks[] = {
    {TagField::Title, L"/notebook/tab_4/title"},   {TagField::Album, L"/notebook/tab_4/album"},
    {TagField::Artist, L"/notebook/tab_4/artist"}, {TagField::Genre, L"/notebook/tab_4/genre"},
    {TagField::Year, L"/notebook/tab_4/year"},     {TagField::Track, L"/notebook/tab_4/track"},
};

// In the order the settings are written and read.
constexpr TagField kStateOrder[] = {TagField::Title, TagField::Artist, TagField::Album,
                                    TagField::Genre, TagField::Track,  TagField::Year};

// Finds a field's key by scanning kFieldChecks. Every field in kStateOrder appears there, so for
// these fields the loop always returns before the fallback.
const wchar_t* KeyOf(TagField field)
{
    for (const FieldCheck& check : kFieldChecks)
        if (check.field == field)
            return check.key;
    return L"";
}

const wxString kReplaceKey = wxS("/notebook/tab_4/replace");
const wxString kSkipBlankKey = wxS("/notebook/tab_4/copie");
const wxString kCaseKey = wxS("/notebook/tab_4/capitalize");

}  // namespace

TagCopyPage::TagCopyPage(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
    auto* copyBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Copy"));
    wxStaticBox* box = copyBox->GetStaticBox();

    // The check boxes stand in one row, in kFieldChecks order.
    auto* fieldsBox = new wxStaticBoxSizer(wxHORIZONTAL, box, _("Tags to copy"));
    for (const FieldCheck& check : kFieldChecks)
    {
        auto* checkBox = new wxCheckBox(fieldsBox->GetStaticBox(), wxID_ANY, TagFieldLabel(check.field));
        m_fieldChecks[size_t(check.field)] = checkBox;
        fieldsBox->Add(checkBox, 0, wxALL, 4);
    }

    // One column of radio buttons; index 1 means only blank target fields are written, as
    // GetOptions reads it.
    m_replacement = new wxRadioBox(box, wxID_ANY, _("Replacement"), wxDefaultPosition, wxDefaultSize,
                                   ReplacementChoices(), 1, wxRA_SPECIFY_COLS);
    auto* caseBox = new wxStaticBoxSizer(wxVERTICAL, box, _("Case"));
    // The index of each entry is the case mode that is stored and that GetOptions returns, so the
    // order must follow those modes; CaseNoChange selects "No change".
    wxArrayString cases;
    cases.Add(_("No change"));
    cases.Add(_("Make lower"));
    cases.Add(_("Make UPPER"));
    cases.Add(_("Capitalize First Letters"));
    m_case = new wxChoice(caseBox->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxDefaultSize, cases);
    m_case->SetSelection(CaseNoChange);
    caseBox->Add(m_case, 0, wxALL, 4);

    auto* optionsRow = new wxBoxSizer(wxHORIZONTAL);
    optionsRow->Add(m_replacement, 0, wxRIGHT, 8);
    optionsRow->Add(caseBox, 0);

    m_skipBlankSource = new wxCheckBox(box, wxID_ANY, _("Copy only if source is not blank"));

    copyBox->Add(fieldsBox, 0, wxEXPAND | wxALL, 4);
    copyBox->Add(optionsRow, 0, wxALL, 4);
    copyBox->Add(m_skipBlankSource, 0, wxALL, 4);
    // Places the box and the Copy button on the page; the button is a child of the static box.
    LayOutSingleBoxPage(this, copyBox, new wxButton(box, ID_BOOK_TAG_COPY, _("Copy")));
}

TagCopyOptions TagCopyPage::GetOptions() const
{
    TagCopyOptions options;
    for (const FieldCheck& check : kFieldChecks)
        options[check.field] = GetFieldCheckBox(check.field)->GetValue();
    options.skipBlankSource = m_skipBlankSource->GetValue();
    // Index 1 writes only into blank target fields, and index 0 replaces every field.
    options.onlyBlankTargets = m_replacement->GetSelection() == 1;
    // The choice's index is used directly as the case mode.
    options.caseMode = m_case->GetSelection();
    // This option has no control on this page: it is read from elsewhere each time the options are
    // built.
    options.capitalizeSymbols = ReadCapitalizeSymbols();
    return options;
}

void TagCopyPage::SaveState() const
{
    // The replacement choice is stored as its index.
    ConfigWriteLong(kReplaceKey, m_replacement->GetSelection());
    ConfigWriteBool(kSkipBlankKey, m_skipBlankSource->GetValue());
    for (TagField field : kStateOrder)
        ConfigWriteBool(KeyOf(field), GetFieldCheckBox(field)->GetValue());
    ConfigWriteLong(kCaseKey, m_case->GetSelection());
}

void TagCopyPage::LoadState()
{
    m_replacement->SetSelection(ConfigReadBool(kReplaceKey, false) ? 1 : 0);
    // With no stored value, the option to copy only from non-blank sources is on, and every field
    // check box starts unchecked.
    m_skipBlankSource->SetValue(ConfigReadBool(kSkipBlankKey, true));
    for (TagField field : kStateOrder)
        GetFieldCheckBox(field)->SetValue(ConfigReadBool(KeyOf(field), false));
    const long caseMode = ConfigReadLong(kCaseKey, CaseNoChange);
    // A stored index the choice does not have (an edited settings file) leaves "No change".
    m_case->SetSelection(caseMode >= 0 && caseMode < long(m_case->GetCount()) ? int(caseMode) : CaseNoChange);
}
