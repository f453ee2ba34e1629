#include "gui/nav/mon_arbo.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/treectrl.h>

#include "core/app/config.h"
#include "core/list/scan_recursion.h"
#include "core/nav/folder_history_store.h"
#include "gui/app/frame_ids.h"
#include "gui/list/list_fill.h"
#include "gui/list/mon_choicebook.h"
#include "gui/list/scan_job.h"
#include "gui/list/wait_popup.h"
#include "gui/nav/copy_drop_thread.h"
#include "gui/nav/drop_target_copie.h"
#include "gui/ops/task_error_report.h"
#include "gui/ops/task_event_target.h"
#include "gui/ops/task_progress_window.h"

// clang-format off
wxBEGIN_EVENT_TABLE(MonArbo, wxGenericDirCtrl)
    EVT_DIRCTRL_SELECTIONCHANGED(wxID_ANY, MonArbo::OnSelectionChanged)
    EVT_MENU(ID_SCAN_DONE, MonArbo::OnScanDone)
    EVT_MENU(ID_DROP_COPY, MonArbo::OnDropCopyEvent)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

const wxSize kTreeBestSize(100, 100);

// Selects folder with the flag that makes the selection handler ignore the change set, and
// restores the flag whatever the selection does.
class ProgrammaticSelection
{
public:
    explicit ProgrammaticSelection(bool& flag) : m_flag(flag), m_saved(flag) { m_flag = true; }
    ~ProgrammaticSelection() { m_flag = m_saved; }

private:
    bool& m_flag;
    bool m_saved;
};

}  // namespace

MonArbo::MonArbo(wxWindow* parent, MonChoicebook* lists)
    : wxGenericDirCtrl(parent, wxID_ANY, wxString(), wxPoint(0, 0), wxDefaultSize,
                       wxDIRCTRL_DIR_ONLY | wxDIRCTRL_EDIT_LABELS),
      m_lists(lists), m_waitPopup(new WaitPopup(wxGetTopLevelParent(parent), [this] { CancelScan(); }))
{
    const wxString lastFolder = ConfigReadString(wxS("/tree/path"), wxString());
    if (ConfigReadBool(wxS("/tree/save_dir"), true) && !lastFolder.empty() && wxDirExists(lastFolder))
        SelectWithoutScan(lastFolder);
    GetTreeCtrl()->SetDropTarget(new DropTargetCopie(this));
}

MonArbo::~MonArbo()
{
    // A walk or a drop copy still running must not post to this window once it is gone.
    if (m_scan)
        m_scan->ForgetOwner();
    if (m_dropEvents)
        m_dropEvents->Detach();
    if (m_dropCancel)
        m_dropCancel->store(true);
}

wxSize MonArbo::DoGetBestSize() const
{
    return kTreeBestSize;
}

void MonArbo::SetPath(const wxString& folder)
{
    const wxString workingDir = wxGetCwd();
    wxGenericDirCtrl::SetPath(folder);
    if (wxGetCwd() != workingDir)
        wxSetWorkingDirectory(workingDir);
}

void MonArbo::SelectWithoutScan(const wxString& folder)
{
    ProgrammaticSelection quiet(m_programmaticSelection);
    SetPath(folder);
}

void MonArbo::Rescan()
{
    if (m_scan)
    {
        m_rescanAfterScan = true;
        return;
    }
    const wxString folder = GetPath();
    // With nothing selected the tree's SetPath("") would pick the file system root.
    if (folder.empty())
        return;
    {
        // Collapsing drops the selected item; that is no selection by the user.
        ProgrammaticSelection quiet(m_programmaticSelection);
        CollapseTree();
        SetPath(folder);
    }
    wxTreeEvent reselect(wxEVT_DIRCTRL_SELECTIONCHANGED, GetTreeCtrl(), GetTreeCtrl()->GetSelection());
    reselect.SetEventObject(this);
    GetEventHandler()->AddPendingEvent(reselect);
}

void MonArbo::MoveInHistory(long step)
{
    if (!FolderHistoryEnabled())
        return;
    const long target = StoredHistoryIndex() + step;
    const wxString folder = LoadFolderHistory().Entry(target);
    if (folder.empty() || !wxDirExists(folder))
        return;
    m_pendingJump = target;
    SelectWithoutScan(folder);
    Rescan();
}

void MonArbo::CancelScan()
{
    if (m_scan)
        m_scan->Cancel();
}

void MonArbo::OnSelectionChanged(wxTreeEvent& event)
{
    if (m_programmaticSelection)
        return;
    // Only a queued rescan can arrive here during a scan (the tree is disabled); it must
    // not start a second walk over the list the running one is filling.
    if (m_scan)
    {
        m_rescanAfterScan = true;
        return;
    }
    const wxString folder = GetPath();
    if (folder.empty())
        return;
    if (FolderHistoryEnabled())
        RecordInHistory(folder);
    m_pendingJump = 0;
    ConfigWriteString(wxS("/tree/path"), folder);
    if (m_resetTagFields)
        m_resetTagFields();
    m_lists->ClearSortMarks();
    StartScanOf(folder);
}

void MonArbo::RecordInHistory(const wxString& folder)
{
    FolderHistory history = LoadFolderHistory();
    const bool changed = m_pendingJump != 0 ? RecordJump(history, m_pendingJump, folder) : RecordVisit(history, folder);
    if (!changed)
        return;
    StoreFolderHistory(history);
    wxCommandEvent historyChanged(wxEVT_MENU, ID_HISTORY_CHANGED);
    historyChanged.SetInt(-1);
    GetParent()->GetEventHandler()->AddPendingEvent(historyChanged);
}

void MonArbo::StartScanOf(const wxString& folder)
{
    m_focusBeforeScan = wxWindow::FindFocus();
    m_waitPopup->ShowCentred();
    Disable();
    m_scan = StartScan(folder, ScanIsRecursive(folder, ConfigReadBool(wxS("/tree/recursive"), true)), this);
}

void MonArbo::OnScanDone(wxCommandEvent& event)
{
    if (!m_scan)
        return;
    m_waitPopup->Hide();
    // The scan stays current while the lists fill, so a rescan asked for meanwhile waits.
    FillLists(*m_lists, m_scan->GetPaths(), m_scan->TakeReaders());
    m_scan.reset();
    Enable();
    RestoreFocusAfterScan();
    if (m_rescanAfterScan)
    {
        m_rescanAfterScan = false;
        Rescan();
    }
}

void MonArbo::RestoreFocusAfterScan()
{
    // Only a focus that was lost, or that the toolkit still believes in while GTK moved it
    // away; a window the user chose meanwhile keeps it.
    wxWindow* focus = wxWindow::FindFocus();
    if (m_focusBeforeScan && m_focusBeforeScan->IsShownOnScreen() && (!focus || focus == m_focusBeforeScan))
        m_focusBeforeScan->SetFocus();
    m_focusBeforeScan = nullptr;
}

bool MonArbo::StartDropCopy(const wxString& droppedText, const wxString& folder)
{
    if (m_dropProgress)
        return false;
    if (m_dropEvents)
        m_dropEvents->Detach();  // the previous copy's worker has posted its end already
    m_dropCancel = std::make_shared<std::atomic<bool>>(false);
    m_dropEvents = std::make_shared<TaskEventTarget>(this);
    m_dropProgress = std::make_unique<TaskProgressWindow>(_("Files are beeing copied..."), m_dropCancel);
    auto* worker = new CopyDropThread(m_dropEvents, droppedText, folder, m_dropCancel);
    if (worker->Run() != wxTHREAD_NO_ERROR)
    {
        delete worker;  // never started, so it cannot delete itself
        m_dropProgress.reset();
        return false;
    }
    return true;
}

wxProgressDialog* MonArbo::GetDropProgressWindow() const
{
    return m_dropProgress ? m_dropProgress->GetDialog() : nullptr;
}

void MonArbo::OnDropCopyEvent(wxCommandEvent& event)
{
    if (!m_dropProgress)
        return;
    if (event.GetString() == wxS("up"))
    {
        m_dropProgress->Update(event.GetInt());
        return;
    }
    // "End": the progress window may still be up after a cancel.
    m_dropProgress.reset();
    ShowTaskErrorReport(event.GetInt());
    Rescan();
}
