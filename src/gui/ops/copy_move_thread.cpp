/*
 * Runs an organize job on a detached worker. Entry builds the plan from the job's rows with the
 * stored replacement text, then runs it with the remove-empty-folders setting. It posts a progress
 * event per callback and a row-failed event only for rows that failed. OnExit posts the end event
 * with the error count.
 */
#include "gui/ops/copy_move_thread.h"

#include "core/ops/ops_settings.h"
#include "core/ops/organize_executor.h"
#include "gui/ops/task_event.h"
#include "gui/ops/task_event_target.h"

CopyMoveThread::CopyMoveThread(CopyMoveJob job, std::shared_ptr<TaskEventTarget> target,
                               std::shared_ptr<const std::atomic<bool>> stop)
    : wxThread(wxTHREAD_DETACHED), m_job(std::move(job)), m_target(std::move(target)), m_stop(std::move(stop))
{
}

wxThread::ExitCode CopyMoveThread::Entry()
{
    const OrganizePlan plan =
        BuildOrganizePlan(m_job.rows, m_job.pattern, m_job.destination, m_job.mode, ReadReplacementText());
    OrganizeObserver observer;
    observer.progress = [this](int percent) { m_target->Post(TaskProgressEvent(percent)); };
    observer.rowDone = [this](const OrganizeRowResult& result) {
        if (!result.ok)
            m_target->Post(TaskRowFailedEvent(result.row));
    };
    m_errorCount = RunOrganizePlan(plan, ReadRemoveEmptyFolders(), observer, *m_stop).errorCount;
    return nullptr;
}

void CopyMoveThread::OnExit()
{
    m_target->Post(TaskEndEvent(m_errorCount));
}
