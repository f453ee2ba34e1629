/*
 * Applies each sort, row deletion or selection change to a list and, when one is given, to its
 * twin, so that both keep the same rows in the same order.
 */
#include "core/list/twin_rows.h"

#include "core/list/row_sort.h"

void SortWithTwin(MusicListModel& list, MusicListModel* twin, int column, bool byFolder)
{
    const SortState state = NextSortState(list.GetSortState(), column);
    const std::vector<long> order = SortedRowOrder(list, column, state.descending, byFolder);
    list.Reorder(order);
    list.SetSortState(state);
    // A twin with a different row count would get an order that does not fit its rows, so it is
    // left as it is.
    if (twin && twin->GetRowCount() == list.GetRowCount())
    {
        twin->Reorder(order);
        twin->SetSortState(state);
    }
}

void DeleteRowsWithTwin(MusicListModel& list, MusicListModel* twin, const std::vector<long>& ascendingRows)
{
    list.DeleteRows(ascendingRows);
    if (twin)
        twin->DeleteRows(ascendingRows);
}

bool SetSelectedWithTwin(MusicListModel& list, MusicListModel* twin, long row, bool selected)
{
    if (twin)
        twin->SetSelected(row, selected);
    return list.SetSelected(row, selected);
}
