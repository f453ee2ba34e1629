#pragma once
// One organize run, from the button press to its report: the rows copied out of the list,
// the cancellable progress window, the worker, and the failed rows marked in the list.

#include <atomic>
#include <memory>
#include <vector>

#include <wx/string.h>

class MaListe;
class TaskEventTarget;
class TaskProgressWindow;
class wxEvtHandler;
class wxProgressDialog;

class OrganizeOperation
{
public:
    // Files the rows selected in `list` (the "MP3 ID3 V2" list) below `destination`.
    OrganizeOperation(MaListe& list, bool move, const wxString& pattern, const wxString& destination);
    ~OrganizeOperation();

    // Shows the progress window and starts the worker, which posts its task events to
    // `receiver`. False when the worker could not be started (the progress window is then
    // gone already).
    bool Start(wxEvtHandler* receiver);

    // Handlers of the worker's task events, on the GUI thread.
    void OnProgress(int percent);
    void OnRowFailed(size_t runRow);
    // Closes the progress window, also when the user cancelled and it never reached 100.
    void OnEnd();

    wxProgressDialog* GetProgressWindow() const;

private:
    MaListe& m_list;
    bool m_move;
    wxString m_pattern;
    wxString m_destination;
    std::vector<long> m_listRows;   // the list row of each row of the run
    std::vector<wxString> m_paths;  // the file of each row, to find it again in the list
    std::unique_ptr<TaskProgressWindow> m_progress;
    std::shared_ptr<TaskEventTarget> m_target;
    std::shared_ptr<std::atomic<bool>> m_stop;
};
