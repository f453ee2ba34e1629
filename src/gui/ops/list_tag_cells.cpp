/*
 * Maps each tag field to its list column, and copies tag values from a row into TagValues and from
 * write results back into rows, walking the fields in kTagWriteOrder.
 */
#include "gui/ops/list_tag_cells.h"

#include "gui/list/ma_liste.h"

MusicColumn TagFieldColumn(TagField field)
{
    switch (field)
    {
    case TagField::Title: return ColTitle;
    case TagField::Artist: return ColArtist;
    case TagField::Album: return ColAlbum;
    case TagField::Year: return ColYear;
    case TagField::Genre: return ColGenre;
    case TagField::Track: return ColTrack;
    }
    // Reached only with a value outside the enum; Title is the fallback so a valid column is
    // always returned.
    return ColTitle;
}

TagValues ReadRowTags(const MaListe& list, long row)
{
    TagValues values;
    for (TagField field : kTagWriteOrder)
        values[field] = list.GetCellText(row, TagFieldColumn(field));
    return values;
}

int ShowWriteResults(MaListe& list, const std::vector<long>& rows, const std::vector<TagWriteResult>& results)
{
    int failures = 0;
    // Stops at the shorter of the two vectors, so extra rows or extra results are ignored.
    for (size_t i = 0; i < rows.size() && i < results.size(); ++i)
    {
        const TagWriteResult& result = results[i];
        for (TagField field : kTagWriteOrder)
            list.SetCellText(rows[i], TagFieldColumn(field), result.values[field]);
        if (!result.ok)
        {
            ++failures;
            list.MarkRowFailed(rows[i]);
        }
    }
    return failures;
}

void ShowTagPassResults(MaListe& shown, long row, const std::vector<TagWriteResult>& passes)
{
    // Pass 0 goes to the shown list and pass 1 to its twin; a null twin or any third pass is
    // skipped.
    MaListe* lists[] = {&shown, shown.GetTwin()};
    for (size_t pass = 0; pass < passes.size() && pass < 2; ++pass)
        if (lists[pass] && lists[pass]->GetFullPath(row) == passes[pass].path)
            ShowWriteResults(*lists[pass], {row}, {passes[pass]});
}
