#pragma once
// The one message a batch file operation shows at its end.

#include <wx/string.h>

// "" for no failure, "1 error while performing task" for one, and for more the count followed
// by " errors while performing task" (all translated).
wxString TaskErrorMessage(int errorCount);
