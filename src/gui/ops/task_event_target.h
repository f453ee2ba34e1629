#pragma once
// Where a worker thread posts its events. The receiving window detaches itself when it is
// destroyed; later posts are dropped, so a worker that outlives its window never reaches
// freed memory.

#include <mutex>

class wxEvtHandler;
class wxEvent;

class TaskEventTarget
{
public:
    explicit TaskEventTarget(wxEvtHandler* handler) : m_handler(handler) {}

    // Queues a copy of `event` for the GUI thread; callable from any thread.
    void Post(const wxEvent& event);
    // From the GUI thread, before the handler goes away.
    void Detach();

private:
    std::mutex m_mutex;
    wxEvtHandler* m_handler;
};
