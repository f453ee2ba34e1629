/*
 * Builds the end-of-task message from a count: zero or a negative count gives no message, and one
 * gets its own singular text.
 */
#include "core/ops/task_errors.h"

#include <wx/intl.h>

wxString TaskErrorMessage(int errorCount)
{
    if (errorCount <= 0)
        return wxString();
    if (errorCount == 1)
        return _("1 error while performing task");
    return wxString::Format(wxS("%d"), errorCount) + _(" errors while performing task");
}
