#pragma once
// The folder tree of the main window. A folder the user selects becomes the current folder
// ("/tree/path"), is recorded in the folder history, and is scanned: the wait popup covers
// the walk, the tree stays disabled until the lists are filled. One scan at a time: a rescan
// asked for while one runs waits until that one has been shown. Files dropped onto a folder
// of the tree are copied into it (DropTargetCopie, CopyDropThread).

#include <atomic>
#include <functional>
#include <memory>

#include <wx/defs.h>  // wx/dirctrl.h needs the build settings first
#include <wx/dirctrl.h>
#include <wx/weakref.h>

class MonChoicebook;
class ScanJob;
class TaskEventTarget;
class TaskProgressWindow;
class WaitPopup;
class wxProgressDialog;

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
    // The "Please wait" window shown while a walk runs, with its Cancel button.
    WaitPopup* GetWaitPopup() const { return m_waitPopup; }

    // Copies the files named in `droppedText` into `folder` on a worker, behind the
    // cancellable progress window; at the end the failures are reported and the tree is read
    // again. False when a drop copy is still running or the worker cannot start.
    bool StartDropCopy(const wxString& droppedText, const wxString& folder);
    bool IsDropCopying() const { return static_cast<bool>(m_dropProgress); }
    wxProgressDialog* GetDropProgressWindow() const;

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
    void OnDropCopyEvent(wxCommandEvent& event);

    void RecordInHistory(const wxString& folder);
    void StartScanOf(const wxString& folder);
    // Gives the focus back where the scan found it, when the scan took it away.
    void RestoreFocusAfterScan();

    MonChoicebook* m_lists;
    WaitPopup* m_waitPopup;
    std::shared_ptr<ScanJob> m_scan;
    std::function<void()> m_resetTagFields;
    // While set, selection changes are made by the program and neither scan nor record.
    bool m_programmaticSelection = false;
    // The history entry a move is heading for, 0 for an ordinary selection.
    long m_pendingJump = 0;
    bool m_rescanAfterScan = false;
    // Where the keyboard focus was when the scan started: the disabled tree and the reading
    // progress window take it away, and without it no key release reaches the program.
    wxWeakRef<wxWindow> m_focusBeforeScan;
    // The drop copy running, if any: its progress window, the cancel flag its worker reads,
    // and where the worker posts (detached when the tree goes).
    std::unique_ptr<TaskProgressWindow> m_dropProgress;
    std::shared_ptr<std::atomic<bool>> m_dropCancel;
    std::shared_ptr<TaskEventTarget> m_dropEvents;

    wxDECLARE_EVENT_TABLE();
};
