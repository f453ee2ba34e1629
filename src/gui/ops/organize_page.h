#pragma once
// The "Organize" tab: the pattern of the folder hierarchy with its live preview, the three
// buttons that file the selected rows, and the quick-move folder in use.

#include "gui/ops/pattern_page.h"

class wxStaticText;

class OrganizePage : public PatternPage
{
public:
    explicit OrganizePage(wxWindow* parent);

    wxStaticText* GetQuickMoveLabel() const { return m_quickMoveLabel; }
    // Shows the quick-move folder stored in the settings.
    void RefreshQuickMoveLabel();

private:
    wxStaticText* m_quickMoveLabel;
};
