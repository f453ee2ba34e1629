#pragma once
// The worker of a drop onto the folder tree: copies the dropped files into the folder and
// never touches a window. It reports to the tree with wxEVT_MENU events of id ID_DROP_COPY:
// string "up" with the percentage before each file, then string "End" with the number of
// files that could not be copied (also after a cancel).

#include <atomic>
#include <memory>

#include <wx/event.h>
#include <wx/thread.h>

class TaskEventTarget;

constexpr int ID_DROP_COPY = 765;

class CopyDropThread : public wxThread
{
public:
    // Detached: it deletes itself when it ends. `cancel` is read before each file.
    CopyDropThread(std::shared_ptr<TaskEventTarget> receiver, const wxString& droppedText, const wxString& destination,
                   std::shared_ptr<const std::atomic<bool>> cancel);

protected:
    ExitCode Entry() override;
    // Posts "End" with the error count.
    void OnExit() override;

private:
    std::shared_ptr<TaskEventTarget> m_receiver;
    const wxString m_droppedText;
    const wxString m_destination;
    std::shared_ptr<const std::atomic<bool>> m_cancel;
    int m_errorCount = 0;
};
