#pragma once
// The window manager of the test X server, and where it put a window. Every desktop has a
// window manager, and it decides where a window goes and which window gets the keys: tests
// of placement and focus must run under one (scripts/test.sh starts openbox in its X server)
// and check what the window manager did, not what the toolkit believes.

#include <string>

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// The name the running window manager gives itself ("Openbox"), "" when none runs.
std::string WindowManagerName();

// A top-level window as the window manager shows it.
struct ManagedPlacement
{
    bool known = false;      // the window manager has framed the window
    wxRect outer;            // the window with its frame (title bar and borders)
    bool maximized = false;  // maximised both ways
};

ManagedPlacement PlacementOf(const wxTopLevelWindow& window);
