#pragma once
// The "Rename" tab: the file name pattern with its live preview, the track number format and
// the button that previews the renaming.

#include "gui/ops/pattern_page.h"

class wxComboBox;

class RenamePage : public PatternPage
{
public:
    explicit RenamePage(wxWindow* parent);

    wxComboBox* GetTrackFormatField() const { return m_trackFormat; }

private:
    wxComboBox* m_trackFormat;
};
