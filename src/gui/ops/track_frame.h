#pragma once
// The "Auto Track" window: numbers the tracks of the files selected in the list shown, in
// list order, from a start number, optionally starting again at each new folder. Not modal;
// several may be open at once.

#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/weakref.h>

#include "gui/list/mon_choicebook.h"

class wxCheckBox;
class wxChoice;

enum TrackFrameCommandId
{
    ID_TRACK_GENERATE = 4444,
    ID_TRACK_CLOSE = 4445
};

class TrackFrame : public wxFrame
{
public:
    TrackFrame(wxWindow* parent, MonChoicebook* lists, wxWindowID id = wxID_ANY,
               const wxString& title = _("Auto Track"), const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxSize(400, 300),
               long style = wxCAPTION | wxMINIMIZE_BOX | wxCLOSE_BOX | wxTAB_TRAVERSAL | wxCLIP_CHILDREN);

    wxChoice* GetStartChoice() const { return m_start; }
    // Null when the window was opened while no MP3 list was shown.
    wxCheckBox* GetBothTagsCheckBox() const { return m_bothTags; }
    wxCheckBox* GetRestartCheckBox() const { return m_restart; }

    // Numbers the selected files of the list shown now; the rows show what the files hold
    // afterwards, and one message counts the files that could not be written.
    void NumberSelection();

private:
    void OnGenerate(wxCommandEvent& event);
    // Keeps the two choices in the settings, then goes.
    void OnCloseButton(wxCommandEvent& event);

    wxWeakRef<MonChoicebook> m_lists;  // the lists may go first when the main window closes
    wxChoice* m_start;
    wxCheckBox* m_bothTags = nullptr;
    wxCheckBox* m_restart;

    wxDECLARE_EVENT_TABLE();
};
