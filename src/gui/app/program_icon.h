#pragma once
// The program's icon ("kestrel.png" among the resources), for the main window, the options
// window and the about box.

#include <wx/icon.h>

// The icon, or an invalid one when the picture is missing or unreadable.
wxIcon ProgramIcon();
