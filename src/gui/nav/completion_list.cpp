#include "gui/nav/completion_list.h"

#include "gui/nav/combo_path.h"

// clang-format off
wxBEGIN_EVENT_TABLE(completionList, wxListBox)
    EVT_KILL_FOCUS(completionList::OnKillFocus)
    EVT_LEFT_DOWN(completionList::OnLeftDown)
wxEND_EVENT_TABLE()
// clang-format on

completionList::completionList(wxWindow* parent, ComboPath* combo)
    : wxListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                wxLB_SINGLE | wxLB_SORT | wxLB_ALWAYS_SB),
      m_combo(combo)
{
}

void completionList::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    // Focus moving to another program leaves no window of ours to receive it.
    if (!event.GetWindow())
        m_combo->HideCompletion();
}

void completionList::OnLeftDown(wxMouseEvent& event)
{
    event.Skip();
    const int item = HitTest(event.GetPosition());
    if (item == wxNOT_FOUND)
        return;
    SetSelection(item);
    m_combo->AcceptCompletion(GetString(item));
}
