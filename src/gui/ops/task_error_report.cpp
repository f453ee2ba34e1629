/*
 * Shows one error box with the text TaskErrorMessage gives for the count; an empty text shows
 * nothing.
 */
#include "gui/ops/task_error_report.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

#include "core/ops/task_errors.h"

void ShowTaskErrorReport(int errorCount)
{
    const wxString text = TaskErrorMessage(errorCount);
    if (!text.empty())
        wxMessageBox(text, _("Error"), wxOK | wxICON_ERROR);
}
