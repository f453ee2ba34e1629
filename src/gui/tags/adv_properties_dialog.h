#pragma once
// "Advanced Properties": a small floating window about the first selected file of the list
// shown: the picture embedded in its tag, the icon of its file type, what is known of the
// file (type, size, times) and a few texts of its tag (comment, composer, lyrics ...), and OK.
// It reads the file once, when it is built, and never writes to it.

#include <vector>

#include <wx/frame.h>

#include "core/tags/tag_extras.h"

class MonChoicebook;
class wxBitmapButton;
class wxButton;

// The OK button's id.
constexpr int ID_ADV_PROPERTIES_OK = 637;

class AdvPropertiesDialog : public wxFrame
{
public:
    // The largest picture shown, in pixels each way; a larger one is scaled down to fit.
    static constexpr int kPictureLimit = 500;
    // The same for the file type's icon.
    static constexpr int kIconLimit = 48;

    // Builds the window for the first selected row of the list `lists` shows, and shows it.
    AdvPropertiesDialog(MonChoicebook* lists, wxWindow* parent, int id, const wxString& title,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxCAPTION | wxCLIP_CHILDREN | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX |
                                     wxFRAME_FLOAT_ON_PARENT);

    const wxString& GetFilePath() const { return m_path; }
    // The picture's button, or null when the tag holds no picture the toolkit can show.
    wxBitmapButton* GetPictureButton() const { return m_pictureButton; }
    wxBitmapButton* GetIconButton() const { return m_iconButton; }
    // What the text grid shows, in order.
    const std::vector<PropertyText>& GetTexts() const { return m_texts; }

private:
    void OnOk(wxCommandEvent& event);

    wxString m_path;
    std::vector<PropertyText> m_texts;
    wxBitmapButton* m_pictureButton = nullptr;
    wxBitmapButton* m_iconButton = nullptr;
    wxButton* m_ok = nullptr;

    wxDECLARE_EVENT_TABLE();
};
