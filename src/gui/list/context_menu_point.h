#pragma once
// Where a list pops up its context menu.

#include <wx/event.h>
#include <wx/window.h>

// The event's position in the window's coordinates, or the window's centre when the menu was
// asked for from the keyboard (the event then has no position).
inline wxPoint ContextMenuPoint(const wxWindow& window, const wxContextMenuEvent& event)
{
    const wxPoint position = event.GetPosition();
    if (position == wxDefaultPosition)
        return wxPoint(window.GetClientSize().x / 2, window.GetClientSize().y / 2);
    return window.ScreenToClient(position);
}
