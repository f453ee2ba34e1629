/*
 * Both methods hold the mutex, so a Post either queues its copy before Detach clears the handler
 * or is dropped after it.
 */
#include "gui/ops/task_event_target.h"

#include <wx/event.h>

void TaskEventTarget::Post(const wxEvent& event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_handler)
        wxQueueEvent(m_handler, event.Clone());
}

void TaskEventTarget::Detach()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = nullptr;
}
