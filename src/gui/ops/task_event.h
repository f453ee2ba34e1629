#pragma once
// The task events the organize worker posts to the notebook: menu commands with the id
// ID_BOOK_TASK_EVENT whose integer tells what happened.

#include <cstddef>

#include <wx/event.h>

enum TaskEventKind
{
    TaskProgress = -1,   // the string holds the percentage done, in decimal
    TaskRowFailed = -2,  // the extra long holds the index of the failed row in the run
    // Any integer from 0 up: the worker ended, and the integer is its error count.
};

wxCommandEvent TaskProgressEvent(int percent);
wxCommandEvent TaskRowFailedEvent(size_t row);
wxCommandEvent TaskEndEvent(int errorCount);

// The percentage of a progress event; 0 when its text holds no number.
int TaskProgressPercent(const wxCommandEvent& event);
