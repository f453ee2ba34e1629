#pragma once
// The "Tags" tab: the left tag box (ID3v1 of MP3 files, the only tag of the other formats)
// and the right box (ID3v2 of MP3 files), with the number guard of the right box.

#include <memory>

#include <wx/panel.h>

#include "gui/ops/tag_box.h"

class wxBoxSizer;

class TagsPage : public wxPanel
{
public:
    TagsPage(wxWindow* parent, const wxBitmap& savePicture);
    ~TagsPage() override;

    TagBox& GetLeftBox() const { return *m_left; }
    TagBox& GetRightBox() const { return *m_right; }

    // Shows or hides the right box; the left box is titled for what it then edits.
    void ShowId3v2Box(bool show);
    bool IsId3v2BoxShown() const;

private:
    // Typing into the right box's Year or Track field: what cannot be a year or track
    // number loses characters from its end.
    void OnNumberFieldText(wxCommandEvent& event);

    std::unique_ptr<TagBox> m_left;
    std::unique_ptr<TagBox> m_right;
    wxBoxSizer* m_boxes;

    wxDECLARE_EVENT_TABLE();
};
