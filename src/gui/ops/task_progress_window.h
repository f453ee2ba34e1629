#pragma once
// The cancellable "Please wait" window of a file task that a worker carries out: application
// modal, hidden by itself at 100, and its abort button turns into the worker's stop request.

#include <atomic>
#include <memory>

#include <wx/string.h>

class wxProgressDialog;

class TaskProgressWindow
{
public:
    // Shows the window with `message` at once; `stop` is the flag the worker reads.
    TaskProgressWindow(const wxString& message, std::shared_ptr<std::atomic<bool>> stop);
    ~TaskProgressWindow();  // closes the window, also when it never reached 100
    TaskProgressWindow(const TaskProgressWindow&) = delete;
    TaskProgressWindow& operator=(const TaskProgressWindow&) = delete;

    // Shows `percent` (0 to 100), and passes a press on the abort button on as a stop request.
    void Update(int percent);

    wxProgressDialog* GetDialog() const { return m_dialog; }

private:
    wxProgressDialog* m_dialog;
    std::shared_ptr<std::atomic<bool>> m_stop;
    int m_shownPercent = -1;
};
