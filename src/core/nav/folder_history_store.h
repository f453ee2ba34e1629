#pragma once
// The folder history in the settings store: "/tree/history/path1" (oldest) to
// "/tree/history/path10" and "/tree/history/index", kept only while "/tree/has_history" is on.

#include "core/nav/folder_history.h"

bool FolderHistoryEnabled();

// The stored history, normalized: a hand-edited or stale store (index beyond the entries,
// a gap in the entries) reads as the nearest valid history.
FolderHistory LoadFolderHistory();

// "/tree/history/index" as stored, which is what the History menu's moves are counted from.
long StoredHistoryIndex();

// Writes every key whose stored value differs from history: an unchanged history costs no
// write, and stale entries beyond the history's end are cleared.
void StoreFolderHistory(const FolderHistory& history);
