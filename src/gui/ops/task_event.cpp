/*
 * Builds the worker's task events as menu commands with the id ID_BOOK_TASK_EVENT and reads their
 * percentage back; the event's integer names the kind, negative for progress and failed rows.
 */
#include "gui/ops/task_event.h"

#include "gui/ops/book_ids.h"

namespace
{

wxCommandEvent TaskEvent(int kind)
{
    wxCommandEvent event(wxEVT_MENU, ID_BOOK_TASK_EVENT);
    event.SetInt(kind);
    return event;
}

}  // namespace

wxCommandEvent TaskProgressEvent(int percent)
{
    wxCommandEvent event = TaskEvent(TaskProgress);
    event.SetString(wxString::Format(wxS("%d"), percent));
    return event;
}

wxCommandEvent TaskRowFailedEvent(size_t row)
{
    wxCommandEvent event = TaskEvent(TaskRowFailed);
    event.SetExtraLong(long(row));
    return event;
}

wxCommandEvent TaskEndEvent(int errorCount)
{
    // The count itself is the integer, so only counts from 0 up stay clear of the two negative
    // kinds.
    return TaskEvent(errorCount);
}

int TaskProgressPercent(const wxCommandEvent& event)
{
    long percent = 0;
    return event.GetString().ToLong(&percent) ? int(percent) : 0;
}
