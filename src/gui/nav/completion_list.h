#pragma once
// The list of folder completions shown in the path field's popup.

#include <wx/listbox.h>

class ComboPath;

class completionList : public wxListBox
{
public:
    completionList(wxWindow* parent, ComboPath* combo);

private:
    void OnKillFocus(wxFocusEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    ComboPath* m_combo;

    wxDECLARE_EVENT_TABLE();
};
