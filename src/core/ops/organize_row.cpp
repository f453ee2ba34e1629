#include "core/ops/organize_row.h"

#include "core/list/row_builder.h"

std::optional<OrganizeRow> ReadOrganizeRow(const wxString& path)
{
    std::optional<OrganizeRow> row;
    // An MP3 gives its "MP3 ID3 V2" row first, the row of the list organize files from.
    ReadFileRows(path, [&row](MusicPage, const RowCells& cells) {
        if (!row)
            row = OrganizeRowFromCells(cells);
    });
    return row;
}
