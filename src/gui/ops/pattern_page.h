#pragma once
// A tab built around a name pattern: the pattern field, which takes back at once a character
// that a name cannot hold, its live preview showing the placeholder of the tag each token
// stands for, and the pattern kept in the settings.

#include <functional>
#include <vector>

#include <wx/panel.h>

#include "core/ops/token_substitution.h"

class ComboBox;
class wxTextCtrl;

class PatternPage : public wxPanel
{
public:
    ComboBox* GetPatternField() const { return m_field; }
    wxTextCtrl* GetPreview() const { return m_preview; }

    // Checks the field's text and refreshes the preview; runs after every change of the field.
    void UpdatePreview();
    // The text the field held after the last check that had nothing to take back.
    const wxString& GetAcceptedPattern() const { return m_accepted; }

    void SaveState() const;
    // Restores the field only: the notebook refreshes the previews once every tab is restored.
    void LoadState();

protected:
    using CharRule = std::function<bool(wxUniChar)>;

    // `stateKey` is the setting that keeps the pattern.
    PatternPage(wxWindow* parent, const wxString& stateKey, CharRule isForbidden,
                std::vector<PatternToken> placeholders);

    // For the derived constructor, once it has built the two controls.
    void SetPatternControls(ComboBox* field, wxTextCtrl* preview);

private:
    void OnPatternText(wxCommandEvent& event);

    wxString m_stateKey;
    CharRule m_isForbidden;
    std::vector<PatternToken> m_placeholders;
    ComboBox* m_field = nullptr;
    wxTextCtrl* m_preview = nullptr;
    wxString m_accepted;
};
