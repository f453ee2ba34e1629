/*
 * Holds a fixed array of folders in which the first empty entry ends the history, plus a 1-based
 * index of the current entry. RecordVisit and RecordJump edit a history in place and report
 * whether it changed. NormalizedHistory repairs a history read from outside so that these rules
 * hold again.
 */
#include "core/nav/folder_history.h"

#include <algorithm>

int FolderHistory::Count() const
{
    int count = 0;
    while (count < kHistorySize && !entries[count].empty())
        ++count;
    return count;
}

wxString FolderHistory::Entry(long k) const
{
    if (k < 1 || k > Count())
        return wxString();
    return entries[k - 1];
}

bool operator==(const FolderHistory& a, const FolderHistory& b)
{
    return a.index == b.index && a.entries == b.entries;
}

bool RecordVisit(FolderHistory& history, const wxString& folder)
{
    // An empty entry would end the history early and hide the entries after it.
    if (folder.empty() || history.Entry(history.index) == folder)
        return false;
    // This branch runs when the current entry is the tenth. Rotating drops entry 1 and sets the
    // index to 9, so the new folder is written as entry 10.
    if (history.index >= kHistorySize)
    {
        std::rotate(history.entries.begin(), history.entries.begin() + 1, history.entries.end());
        history.index = kHistorySize - 1;
    }
    else if (history.Entry(history.index + 1) != folder)
    {
        // Cuts the forward history. For example, with index 3 and entries A B C D E, visiting X
        // clears D and E, and X becomes entry 4.
        std::fill(history.entries.begin() + history.index, history.entries.end(), wxString());
    }
    ++history.index;
    history.entries[history.index - 1] = folder;
    return true;
}

bool RecordJump(FolderHistory& history, long target, const wxString& folder)
{
    if (folder.empty() || target < 1 || target > history.Count())
        return false;
    if (target == history.index && history.entries[target - 1] == folder)
        return false;
    history.entries[target - 1] = folder;
    history.index = target;
    return true;
}

FolderHistory NormalizedHistory(const FolderHistory& history)
{
    FolderHistory result = history;
    const int count = history.Count();
    std::fill(result.entries.begin() + count, result.entries.end(), wxString());
    // An empty history keeps index 0. Otherwise an index of 0, a negative index or one beyond
    // Count() is pulled into 1..Count().
    result.index = std::clamp<long>(history.index, count > 0 ? 1 : 0, count);
    return result;
}
