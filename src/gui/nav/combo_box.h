#pragma once
// An editable combo whose drop-down offers a pool of values counted by source: a value
// offered by several sources is listed once and leaves when its last source withdraws it.
// Changes reach the drop-down in one batch, 100 ms after the last of them.

#include <memory>

#include <wx/combobox.h>

#include "core/nav/suggestion_pool.h"

class ComboBoxTimer;

// Sent (as a command event that travels up to the parents) each time a batch of changes has
// reached the drop-down, so that the owner of the field can bring its text up to date.
wxDECLARE_EVENT(wxEVT_COMBO_SUGGESTIONS_SHOWN, wxCommandEvent);
#define EVT_COMBO_SUGGESTIONS_SHOWN(id, fn)                                                                            \
    wx__DECLARE_EVT1(wxEVT_COMBO_SUGGESTIONS_SHOWN, id, wxCommandEventHandler(fn))

class ComboBox : public wxComboBox
{
public:
    ComboBox(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, int n = 0,
             const wxString choices[] = nullptr, long style = 0);
    ComboBox(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size,
             const wxArrayString& choices, long style = 0);
    ~ComboBox() override;

    // One more source offers text.
    void AddSuggestion(const wxString& text);
    // One source no longer offers text.
    void WithdrawSuggestion(const wxString& text);
    // Empties the drop-down and forgets every value and pending change at once; the text
    // being edited stays.
    void ClearSuggestions();
    // How many sources offer text right now (the drop-down may still lag behind).
    int SuggestionCount(const wxString& text) const;

    // Brings the drop-down in line with the pool; run by the timer.
    void ShowPendingSuggestions();

private:
    void SeedWithChoices();

    SuggestionPool m_pool;
    std::unique_ptr<ComboBoxTimer> m_timer;
};
