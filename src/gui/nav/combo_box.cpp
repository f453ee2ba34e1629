/*
 * Keeps a SuggestionPool beside the drop-down. Adding or withdrawing a value changes the pool at
 * once and restarts the one-shot timer, whose expiry calls ShowPendingSuggestions to apply the
 * whole batch. That applies either a full rebuild or the listed removals and additions, puts back
 * the edited text if changing the items altered it, and then sends wxEVT_COMBO_SUGGESTIONS_SHOWN.
 */
#include "gui/nav/combo_box.h"

#include "gui/nav/combo_box_timer.h"

wxDEFINE_EVENT(wxEVT_COMBO_SUGGESTIONS_SHOWN, wxCommandEvent);

ComboBox::ComboBox(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size,
                   int n, const wxString choices[], long style)
    : wxComboBox(parent, id, value, pos, size, n, choices, style), m_timer(std::make_unique<ComboBoxTimer>(*this))
{
    SeedWithChoices();
}

ComboBox::ComboBox(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size,
                   const wxArrayString& choices, long style)
    : wxComboBox(parent, id, value, pos, size, choices, style), m_timer(std::make_unique<ComboBoxTimer>(*this))
{
    SeedWithChoices();
}

ComboBox::~ComboBox() = default;

// The fixed choices belong to the pool too, so that rebuilding the drop-down keeps them.
void ComboBox::SeedWithChoices()
{
    for (unsigned int i = 0; i < GetCount(); ++i)
        m_pool.Add(GetString(i));
    // The update is dropped: the drop-down already lists these choices, so there is nothing to
    // show.
    m_pool.TakeUpdate(GetCount());
}

void ComboBox::AddSuggestion(const wxString& text)
{
    m_pool.Add(text);
    m_timer->Restart();
}

void ComboBox::WithdrawSuggestion(const wxString& text)
{
    m_pool.Withdraw(text);
    m_timer->Restart();
}

void ComboBox::ClearSuggestions()
{
    m_pool.Clear();
    // wxComboBox::Clear() would empty the text as well.
    wxItemContainer::Clear();
}

int ComboBox::SuggestionCount(const wxString& text) const
{
    return m_pool.CountOf(text);
}

void ComboBox::ShowPendingSuggestions()
{
    const SuggestionPool::Update update = m_pool.TakeUpdate(GetCount());
    // Saved first, because clearing or deleting items can change the entry's text.
    const wxString text = GetValue();
    if (update.rebuild)
    {
        wxItemContainer::Clear();
        Append(wxArrayString(update.texts.size(), update.texts.data()));
    }
    else
    {
        for (const wxString& removal : update.removals)
        {
            // Case-sensitive: "ABBA" and "Abba" are distinct values.
            const int item = FindString(removal, true);
            if (item != wxNOT_FOUND)
                Delete(item);
        }
        if (!update.additions.empty())
            Append(wxArrayString(update.additions.size(), update.additions.data()));
    }
    // ChangeValue restores the text without sending a text event, unlike SetValue.
    if (GetValue() != text)
        ChangeValue(text);

    wxCommandEvent shown(wxEVT_COMBO_SUGGESTIONS_SHOWN, GetId());
    shown.SetEventObject(this);
    // The event is handled before this returns, and as a command event it travels up to the
    // parents.
    ProcessWindowEvent(shown);
}
