#pragma once
// Ordering the rows of a music list by one column.

#include <vector>

#include "core/list/music_list_model.h"

// The sort state after a click on a column header: the same column again flips the
// direction, another column starts ascending.
SortState NextSortState(const SortState& current, int clickedColumn);

// The row order for sorting `list` by `column`: order[i] is the row that goes to position i.
// Text compares ordinally (code points, case-sensitive); Year and Track compare by the
// number their text starts with (0 when none). With byFolder, rows are ordered by their
// folder first unless the column is the folder itself. Rows with equal keys keep their
// relative order ascending and come out reversed descending.
std::vector<long> SortedRowOrder(const MusicListModel& list, int column, bool descending, bool byFolder);
