#include "gui/app/history_menu.h"

#include <wx/menu.h>

#include "core/app/config.h"
#include "gui/app/frame_ids.h"

namespace {

constexpr int kHistorySize = ID_HISTORY_LAST - ID_HISTORY_CHANGED;

long StoredHistoryIndex()
{
    return ConfigReadLong(wxS("/tree/history/index"), 0);
}

} // namespace

wxArrayString StoredHistory()
{
    wxArrayString entries;
    if (!ConfigReadBool(wxS("/tree/has_history"), true))
        return entries;
    for (int k = 1; k <= kHistorySize; ++k) {
        const wxString path = ConfigReadString(wxString::Format(wxS("/tree/history/path%d"), k), wxString());
        if (path.empty())
            break;
        entries.Add(path);
    }
    return entries;
}

wxArrayString FillHistoryMenu(wxMenu* menu)
{
    const long index = StoredHistoryIndex();
    const wxArrayString entries = StoredHistory();
    for (size_t i = 0; i < entries.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        // In a menu label '&' marks a mnemonic and a tab starts an accelerator; a folder
        // name must show as it is and must not bind a key.
        wxString label = entries[i];
        label.Replace(wxS("&"), wxS("&&"));
        label.Replace(wxS("\t"), wxS(" "));
        menu->AppendRadioItem(ID_HISTORY_CHANGED + k, label, wxString());
        if (k == index)
            menu->Check(ID_HISTORY_CHANGED + k, true);
    }
    return entries;
}

void ClearHistoryMenu(wxMenu* menu)
{
    for (int id = ID_HISTORY_FIRST; id <= ID_HISTORY_LAST; ++id) {
        wxMenuItem* item = menu->FindItem(id);
        if (!item)
            break;
        menu->Destroy(item);
    }
}

long HistoryJumpStep(int menuId)
{
    return (menuId - ID_HISTORY_CHANGED) - StoredHistoryIndex();
}
