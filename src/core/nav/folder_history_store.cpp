/*
 * Maps a FolderHistory to the settings keys path1..path10 and index. Loading normalizes what was
 * read, and storing compares each key with its stored value first.
 */
#include "core/nav/folder_history_store.h"

#include "core/app/config.h"

namespace
{

wxString EntryKey(int k)
{
    // k runs from 1 to 10, so the key numbers are 1-based like entry numbers.
    return wxString::Format(wxS("/tree/history/path%d"), k);
}

const wxString kIndexKey = wxS("/tree/history/index");

}  // namespace

bool FolderHistoryEnabled()
{
    return ConfigReadBool(wxS("/tree/has_history"), true);
}

long StoredHistoryIndex()
{
    return ConfigReadLong(kIndexKey, 0);
}

FolderHistory LoadFolderHistory()
{
    FolderHistory stored;
    for (int k = 1; k <= kHistorySize; ++k)
        stored.entries[k - 1] = ConfigReadString(EntryKey(k), wxString());
    stored.index = StoredHistoryIndex();
    return NormalizedHistory(stored);
}

void StoreFolderHistory(const FolderHistory& history)
{
    for (int k = 1; k <= kHistorySize; ++k)
    {
        const wxString& entry = history.entries[k - 1];
        if (ConfigReadString(EntryKey(k), wxString()) != entry)
            ConfigWriteString(EntryKey(k), entry);
    }
    if (StoredHistoryIndex() != history.index)
        ConfigWriteLong(kIndexKey, history.index);
}
