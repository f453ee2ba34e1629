/*
 * Runs a drop copy on a detached worker that reports only through the shared TaskEventTarget.
 * Entry hands the dropped text, destination and cancel flag to RunDropCopy and posts an "up" event
 * for each progress callback. It keeps the failure count, which OnExit posts as "End" once Entry
 * has returned.
 */
#include "gui/nav/copy_drop_thread.h"

#include "core/nav/drop_copy.h"
#include "gui/ops/task_event_target.h"

namespace
{

wxCommandEvent DropCopyEvent(const wxString& what, int value)
{
    wxCommandEvent event(wxEVT_MENU, ID_DROP_COPY);
    event.SetString(what);
    event.SetInt(value);
    return event;
}

}  // namespace

CopyDropThread::CopyDropThread(std::shared_ptr<TaskEventTarget> receiver, const wxString& droppedText,
                               const wxString& destination, std::shared_ptr<const std::atomic<bool>> cancel)
    : wxThread(wxTHREAD_DETACHED), m_receiver(std::move(receiver)), m_droppedText(droppedText),
      m_destination(destination), m_cancel(std::move(cancel))
{
}

wxThread::ExitCode CopyDropThread::Entry()
{
    m_errorCount = RunDropCopy(
        m_droppedText, m_destination, [this](int percent) { m_receiver->Post(DropCopyEvent(wxS("up"), percent)); },
        *m_cancel);
    return nullptr;
}

void CopyDropThread::OnExit()
{
    m_receiver->Post(DropCopyEvent(wxS("End"), m_errorCount));
}
