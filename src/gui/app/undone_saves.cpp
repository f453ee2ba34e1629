/*
 * Rolls back interrupted saves and joins their messages, separated by spaces, into one status bar
 * text.
 */
#include "gui/app/undone_saves.h"

#include <wx/arrstr.h>

#include "core/tags/save_journal.h"

void UndoInterruptedSaves(wxFrame& frame)
{
    const std::vector<wxString> messages = RollBackInterruptedSaves();
    if (!messages.empty())
        frame.SetStatusText(wxJoin(wxArrayString(messages.size(), messages.data()), wxUniChar(' '), wxUniChar(0)));
}
