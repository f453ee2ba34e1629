#pragma once
// The main window's size and place across runs: saved at close, restored at start.

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// What the last close left in the settings store ("/app/frame*", -1 when absent).
struct StoredGeometry
{
    bool maximized = false;
    long width = -1;
    long height = -1;
    long x = -1;
    long y = -1;
};

enum class GeometryAction
{
    Maximize,  // stored maximised, or a usable size at an unusable place
    Centre,    // no usable size: keep the window's own size, centred on the screen
    Place      // put the window at the stored place with the stored size
};

StoredGeometry ReadStoredGeometry();

// The restore rule, for a screen of the given size.
GeometryAction PlanGeometry(const StoredGeometry& stored, const wxSize& screen);

// Applies the restore rule to `window` on the current screen.
void RestoreFrameGeometry(wxTopLevelWindow* window);

// Stores whether `window` is maximised, its size and its screen position.
void SaveFrameGeometry(const wxTopLevelWindow* window);
