#pragma once
// The quick move files into a folder remembered from the last "Move to...".

#include <wx/string.h>

struct QuickMoveFolder
{
    bool ok = false;
    wxString folder;   // the folder to file into, when ok
    wxString message;  // what to tell the user, when not ok
};

// Checks a remembered folder: it must be set and name an existing folder.
QuickMoveFolder CheckQuickMoveFolder(const wxString& remembered);

// The same on the folder stored in "/notebook/tab_2/quickmove".
QuickMoveFolder FindQuickMoveFolder();
