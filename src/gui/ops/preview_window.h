#pragma once
// The preview window of the batch operations (rename, tags from file names): a check list
// with one row per selected file, an OK button that applies the checked rows and a Cancel
// button. The window is modal; the toolkit destroys it when it closes, after which this
// object only answers that it is gone.

#include <vector>

#include <wx/string.h>
#include <wx/weakref.h>

class wxButton;
class wxCheckListCtrl;
class wxModalFrame;
class wxWindow;

struct PreviewColumn
{
    wxString header;
    int width;
};

class PreviewWindow
{
public:
    // Builds the window as a child of `parent` (whose handlers get the buttons' clicks) with
    // the columns given, the last being "State", and `okId` as the OK button's id. The window
    // is not shown yet.
    PreviewWindow(wxWindow* parent, const std::vector<PreviewColumn>& columns, int okId);

    // Centres the window on the screen, maximises it and shows it.
    void Show();

    bool IsOpen() const { return m_frame.get() != nullptr; }
    wxModalFrame* GetFrame() const { return m_frame.get(); }
    wxCheckListCtrl* GetList() const { return m_list.get(); }
    wxButton* GetOkButton() const { return m_ok.get(); }
    wxButton* GetCancelButton() const { return m_cancel.get(); }

    // Writes a row's outcome into its "State" cell.
    void SetState(long row, const wxString& state);
    // After the apply pass: Cancel becomes Close and OK goes, so the pass runs only once.
    void EndApply();

private:
    wxWeakRef<wxModalFrame> m_frame;
    wxWeakRef<wxCheckListCtrl> m_list;
    wxWeakRef<wxButton> m_ok;
    wxWeakRef<wxButton> m_cancel;
    int m_stateColumn;
};
