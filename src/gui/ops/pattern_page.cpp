#include "gui/ops/pattern_page.h"

#include <algorithm>

#include <wx/textctrl.h>

#include "core/app/config.h"
#include "gui/nav/combo_box.h"

PatternPage::PatternPage(wxWindow* parent, const wxString& stateKey, CharRule isForbidden,
                         std::vector<PatternToken> placeholders)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL), m_stateKey(stateKey),
      m_isForbidden(std::move(isForbidden)), m_placeholders(std::move(placeholders))
{
}

void PatternPage::SetPatternControls(ComboBox* field, wxTextCtrl* preview)
{
    m_field = field;
    m_preview = preview;
    // Every control with the field's id refreshes the preview (the rename tab's track format
    // shares it).
    Bind(wxEVT_TEXT, &PatternPage::OnPatternText, this, field->GetId());
}

void PatternPage::OnPatternText(wxCommandEvent& event)
{
    UpdatePreview();
}

void PatternPage::UpdatePreview()
{
    wxString pattern = m_field->GetValue();
    if (std::any_of(pattern.begin(), pattern.end(), m_isForbidden))
    {
        // ChangeValue sends no text event, so this does not run again for the restored text.
        pattern = m_accepted;
        m_field->ChangeValue(pattern);
        m_field->SetInsertionPointEnd();
    }
    else
    {
        m_accepted = pattern;
    }
    m_preview->ChangeValue(SubstituteTokens(pattern, m_placeholders));
}

void PatternPage::SaveState() const
{
    ConfigWriteString(m_stateKey, m_field->GetValue());
}

void PatternPage::LoadState()
{
    m_field->ChangeValue(ConfigReadString(m_stateKey, wxString()));
}
