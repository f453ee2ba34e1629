#include "gui/ops/task_progress_window.h"

#include <wx/intl.h>
#include <wx/progdlg.h>

TaskProgressWindow::TaskProgressWindow(const wxString& message, std::shared_ptr<std::atomic<bool>> stop)
    : m_dialog(new wxProgressDialog(_("Please wait"), message, 100, nullptr,
                                    wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE)),
      m_stop(std::move(stop))
{
    // The worker hears of a press on the abort button (or the close box) at once, not only
    // with the next figure it reports: that may be a whole file later.
    m_dialog->Bind(
        wxEVT_BUTTON,
        [stop = m_stop](wxCommandEvent& event) {
            stop->store(true);
            event.Skip();
        },
        wxID_CANCEL);
    m_dialog->Bind(wxEVT_CLOSE_WINDOW, [stop = m_stop](wxCloseEvent& event) {
        stop->store(true);
        event.Skip();
    });
}

TaskProgressWindow::~TaskProgressWindow()
{
    m_dialog->Destroy();
}

void TaskProgressWindow::Update(int percent)
{
    // One event per file, but the window is redrawn only when the figure changes: thousands
    // of redraws would cost more than the files themselves.
    if (percent != m_shownPercent)
    {
        m_shownPercent = percent;
        if (!m_dialog->Update(percent))
            m_stop->store(true);
    }
    if (m_dialog->WasCancelled())
        m_stop->store(true);
}
