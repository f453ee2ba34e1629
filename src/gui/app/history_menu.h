#pragma once
// The File > History submenu: a mirror of the stored folder history
// ("/tree/history/path1".."path10", "/tree/history/index"), rebuilt as a whole, never edited.

#include <wx/arrstr.h>

class wxMenu;

// The stored history entries, oldest first, up to the first empty one; none when
// "/tree/has_history" is off.
wxArrayString StoredHistory();

// Appends one radio item per entry of StoredHistory() (entry k gets id ID_HISTORY_CHANGED + k)
// and checks the entry of "/tree/history/index". Returns the entries added.
wxArrayString FillHistoryMenu(wxMenu* menu);

// Puts the radio check back on the entry of "/tree/history/index" (GTK moves it to the item
// clicked before the command arrives, and a jump that does not happen leaves the index).
void CheckStoredHistoryEntry(wxMenu* menu);

// Removes the history items from `menu`.
void ClearHistoryMenu(wxMenu* menu);

// How many places the tree moves in its history when the History item `menuId` is chosen:
// negative towards the oldest entry.
long HistoryJumpStep(int menuId);
