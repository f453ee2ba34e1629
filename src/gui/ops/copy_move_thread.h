#pragma once
// The worker of an organize run. It files copies of the rows taken when the run started and
// never touches a window: progress, each failed row and the end are posted as task events.

#include <atomic>
#include <memory>
#include <vector>

#include <wx/thread.h>

#include "core/ops/organize_plan.h"

class TaskEventTarget;

struct CopyMoveJob
{
    std::vector<OrganizeRow> rows;  // in list order
    wxString pattern;
    wxString destination;
    OrganizeMode mode = OrganizeMode::Copy;
};

class CopyMoveThread : public wxThread
{
public:
    // Detached: it deletes itself when it ends. `stop` is read before each row.
    CopyMoveThread(CopyMoveJob job, std::shared_ptr<TaskEventTarget> target,
                   std::shared_ptr<const std::atomic<bool>> stop);

protected:
    ExitCode Entry() override;
    // Posts the end event with the error count.
    void OnExit() override;

private:
    CopyMoveJob m_job;
    std::shared_ptr<TaskEventTarget> m_target;
    std::shared_ptr<const std::atomic<bool>> m_stop;
    int m_errorCount = 0;
};
