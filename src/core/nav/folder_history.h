#pragma once
// The browser-like history of visited folders: ten entries, the oldest first, and the number
// of the current one. Pure rules over a value, so that they can be checked without a store.

#include <array>

#include <wx/string.h>

constexpr int kHistorySize = 10;

struct FolderHistory
{
    // Entry k (1-based) is entries[k - 1]; the first empty entry ends the history.
    std::array<wxString, kHistorySize> entries;
    // Number of the current folder's entry, 0 while the history is empty.
    long index = 0;

    // Number of entries before the first empty one.
    int Count() const;
    // Entry number k, or an empty string when k is outside 1..Count().
    wxString Entry(long k) const;
};

bool operator==(const FolderHistory& a, const FolderHistory& b);

// Records an ordinary visit of folder: the forward history is kept when folder is the next
// entry and cut otherwise, and the oldest entry is dropped once all ten are used. Visiting
// the current entry changes nothing. Returns whether the history changed.
bool RecordVisit(FolderHistory& history, const wxString& folder);

// Records the arrival at entry target (1..Count()) after a move through the history. Returns
// whether the history changed.
bool RecordJump(FolderHistory& history, long target, const wxString& folder);

// Brings a history read from outside to the shape the rules expect: entries after the first
// empty one dropped, the index within 0..Count() (and at least 1 when there are entries).
FolderHistory NormalizedHistory(const FolderHistory& history);
