#include "gui/ops/twin_list_view.h"

#include "gui/list/ma_liste.h"

void CopyListView(MaListe& from, MaListe& to)
{
    for (int column = 0; column < from.GetColumnCount() && column < to.GetColumnCount(); ++column)
        to.SetColumnWidth(column, from.GetColumnWidth(column));
    // Both lists draw rows of the same height, so the same scroll units show the same rows.
    int x = 0;
    int y = 0;
    from.GetViewStart(&x, &y);
    to.Scroll(x, y);
}
