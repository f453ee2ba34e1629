#pragma once
// The folder tree of the main window. A folder the user selects becomes the current folder
// ("/tree/path"), is recorded in the folder history, and is scanned: the wait popup covers
// the walk, the tree stays disabled until the lists are filled. One scan at a time: a rescan
// asked for while one runs waits until that one has been shown.

#include <functional>
#include <memory>

#include <wx/defs.h>  // wx/dirctrl.h needs the build settings first
#include <wx/dirctrl.h>

class MonChoicebook;
class ScanJob;
class WaitPopup;

class MonArbo : public wxGenericDirCtrl
{
public:
    // `parent` must already sit in the main window, which the wait popup covers.
    MonArbo(wxWindow* parent, MonChoicebook* lists);
    ~MonArbo() override;

    // Selects folder (expanding the tree down to it) without changing the working directory.
    void SetPath(const wxString& folder) override;
    // Selects folder without scanning it and without recording it in the history.
    void SelectWithoutScan(const wxString& folder);

    // Reads the folders from disk again and rescans the selected one; while a scan runs, the
    // rescan happens once that scan has been shown.
    void Rescan();
    // Goes step entries forward (positive) or back (negative) in the folder history and
    // scans the folder there; nothing happens when that folder no longer exists.
    void MoveInHistory(long step);
    // Asks the running scan, if any, to stop; what it found so far is listed.
    void CancelScan();
    bool IsScanning() const { return static_cast<bool>(m_scan); }

    // What "forget the tag fields' state" means when a new folder is selected: the tag editor
    // empties its fields and their suggestion lists.
    void SetTagFieldsReset(std::function<void()> reset) { m_resetTagFields = std::move(reset); }

protected:
    // The pane decides the tree's size. The default, the extent of the inner tree control,
    // grows once the tree has been laid out, which made the main window grow when shown.
    wxSize DoGetBestSize() const override;

private:
    void OnSelectionChanged(wxTreeEvent& event);
    void OnScanDone(wxCommandEvent& event);

    void RecordInHistory(const wxString& folder);
    void StartScanOf(const wxString& folder);

    MonChoicebook* m_lists;
    WaitPopup* m_waitPopup;
    std::shared_ptr<ScanJob> m_scan;
    std::function<void()> m_resetTagFields;
    // While set, selection changes are made by the program and neither scan nor record.
    bool m_programmaticSelection = false;
    // The history entry a move is heading for, 0 for an ordinary selection.
    long m_pendingJump = 0;
    bool m_rescanAfterScan = false;

    wxDECLARE_EVENT_TABLE();
};
