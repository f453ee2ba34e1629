#pragma once
// The list pane of the main window: the list container filling a panel.

#include <wx/panel.h>

class MonChoicebook;

class ListCtrlPanel : public wxPanel
{
public:
    explicit ListCtrlPanel(wxWindow* parent);

    MonChoicebook* GetChoicebook() const { return m_choicebook; }

private:
    MonChoicebook* m_choicebook;
};
