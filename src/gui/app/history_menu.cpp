/*
 * Mirrors the stored folder history as radio items in a submenu. Each fill reads the whole
 * history, gives entry k the id ID_HISTORY_CHANGED + k, and puts the check on the stored index. A
 * chosen item becomes a step relative to that index, so the menu only reads the history and never
 * writes it.
 */
#include "gui/app/history_menu.h"

#include <wx/menu.h>

#include "core/nav/folder_history_store.h"
#include "gui/app/frame_ids.h"

// Entry k takes id ID_HISTORY_CHANGED + k, so the last entry takes exactly ID_HISTORY_LAST and
// every item stays inside the event range.
static_assert(ID_HISTORY_LAST - ID_HISTORY_CHANGED == kHistorySize, "one menu id per history entry");

wxArrayString StoredHistory()
{
    wxArrayString entries;
    if (!FolderHistoryEnabled())
        return entries;
    const FolderHistory history = LoadFolderHistory();
    // History entries are numbered from 1, matching the id offset used below.
    for (int k = 1; k <= history.Count(); ++k)
        entries.Add(history.Entry(k));
    return entries;
}

wxArrayString FillHistoryMenu(wxMenu* menu)
{
    const wxArrayString entries = StoredHistory();
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const int k = static_cast<int>(i) + 1;
        // In a menu label '&' marks a mnemonic and a tab starts an accelerator; a folder
        // name must show as it is and must not bind a key.
        wxString label = entries[i];
        label.Replace(wxS("&"), wxS("&&"));
        label.Replace(wxS("\t"), wxS(" "));
        menu->AppendRadioItem(ID_HISTORY_CHANGED + k, label, wxString());
    }
    CheckStoredHistoryEntry(menu);
    return entries;
}

void CheckStoredHistoryEntry(wxMenu* menu)
{
    wxMenuItem* stored = menu->FindItem(ID_HISTORY_CHANGED + static_cast<int>(StoredHistoryIndex()));
    if (stored && stored->IsRadio())
        stored->Check(true);
}

void ClearHistoryMenu(wxMenu* menu)
{
    for (int id = ID_HISTORY_FIRST; id <= ID_HISTORY_LAST; ++id)
    {
        wxMenuItem* item = menu->FindItem(id);
        // The loop stops at the first id with no item, because the fill appends one item per entry
        // with no gaps between ids.
        if (!item)
            break;
        menu->Destroy(item);
    }
}

long HistoryJumpStep(int menuId)
{
    // Example: with stored index 3, choosing entry 1 (id ID_HISTORY_CHANGED + 1) gives 1 - 3 = -2,
    // two places towards the oldest.
    return (menuId - ID_HISTORY_CHANGED) - StoredHistoryIndex();
}
