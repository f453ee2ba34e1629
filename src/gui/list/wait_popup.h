#pragma once
// The small "Please wait / Directory scanning" popup with its Cancel button, shown over the
// main window while a scan walks a folder. Created once by the tree and reused.

#include <functional>

#include <wx/popupwin.h>

class WaitPopup : public wxPopupWindow
{
public:
    enum
    {
        ID_CANCEL_SCAN = 1758
    };

    // `onCancel` runs when the user presses Cancel (the tree cancels its running scan).
    WaitPopup(wxWindow* mainWindow, std::function<void()> onCancel);

    // Centres the popup on its parent and shows it.
    void ShowCentred();

private:
    void OnCancel(wxCommandEvent& event);

    std::function<void()> m_onCancel;

    wxDECLARE_EVENT_TABLE();
};
