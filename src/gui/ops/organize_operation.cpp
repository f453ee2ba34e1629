/*
 * Copies the selected rows of a list into a CopyMoveJob and starts a CopyMoveThread on it, with a
 * progress window. It then maps the worker's failed run rows back to list rows. The worker and the
 * progress window share m_stop. The destructor detaches the event target and sets that flag.
 */
#include "gui/ops/organize_operation.h"

#include <wx/intl.h>

#include "gui/list/ma_liste.h"
#include "gui/ops/copy_move_thread.h"
#include "gui/ops/task_event_target.h"
#include "gui/ops/task_progress_window.h"

OrganizeOperation::OrganizeOperation(MaListe& list, bool move, const wxString& pattern, const wxString& destination)
    : m_list(list), m_move(move), m_pattern(pattern), m_destination(destination),
      m_stop(std::make_shared<std::atomic<bool>>(false))
{
}

OrganizeOperation::~OrganizeOperation()
{
    if (m_target)
        m_target->Detach();
    m_stop->store(true);
}

bool OrganizeOperation::Start(wxEvtHandler* receiver)
{
    CopyMoveJob job;
    job.pattern = m_pattern;
    job.destination = m_destination;
    job.mode = m_move ? OrganizeMode::Move : OrganizeMode::Copy;
    const MusicListModel& model = m_list.GetModel();
    // GetNextSelected(-1) gives the first selected row, and -1 ends the loop. Run row i is list
    // row m_listRows[i]: with rows 3 and 7 selected, run row 1 is list row 7.
    for (long row = model.GetNextSelected(-1); row != -1; row = model.GetNextSelected(row))
    {
        job.rows.push_back(OrganizeRowFromCells(model.GetRow(row)));
        m_listRows.push_back(row);
        m_paths.push_back(model.GetFullPath(row));
    }

    m_progress = std::make_unique<TaskProgressWindow>(
        m_move ? _("Files are beeing moved...") : _("Files are beeing copied..."), m_stop);
    // Shared with the worker, so the target stays alive while the worker still holds it, even
    // after this operation is gone.
    m_target = std::make_shared<TaskEventTarget>(receiver);
    auto* worker = new CopyMoveThread(std::move(job), m_target, m_stop);
    if (worker->Run() != wxTHREAD_NO_ERROR)
    {
        delete worker;  // never started, so it cannot delete itself
        m_progress.reset();
        return false;
    }
    return true;
}

void OrganizeOperation::OnProgress(int percent)
{
    if (m_progress)
        m_progress->Update(percent);
}

void OrganizeOperation::OnRowFailed(size_t runRow)
{
    // A run row outside the rows sent is ignored.
    if (runRow >= m_listRows.size())
        return;
    // The list is expected to be unchanged while the progress window is up; the path check
    // keeps a row that moved in the meantime from being marked instead of the failed one.
    const long row = m_listRows[runRow];
    if (m_list.GetFullPath(row) != m_paths[runRow])
        return;
    m_list.MarkRowFailed(row);
}

void OrganizeOperation::OnEnd()
{
    m_progress.reset();
}

wxProgressDialog* OrganizeOperation::GetProgressWindow() const
{
    return m_progress ? m_progress->GetDialog() : nullptr;
}
