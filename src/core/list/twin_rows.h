#pragma once
// The twin rule of the two MP3 lists: the same files in the same order with the same
// selection. Every change of order, rows or selection goes through here for both lists;
// `twin` is null for the lists that have none.

#include <vector>

#include "core/list/music_list_model.h"

// Sorts `list` as a click on the header of `column` asks (same column: the other direction)
// and gives the twin the same order and sort state.
void SortWithTwin(MusicListModel& list, MusicListModel* twin, int column, bool byFolder);

// Deletes the rows listed in ascending order from both lists and recolours both.
void DeleteRowsWithTwin(MusicListModel& list, MusicListModel* twin, const std::vector<long>& ascendingRows);

// Sets a row's selected state in both lists; whether the state of `list` changed.
bool SetSelectedWithTwin(MusicListModel& list, MusicListModel* twin, long row, bool selected);
