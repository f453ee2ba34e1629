/*
 * Copies tags between the two ID3 versions of the selected MP3 files. The page shown picks the
 * direction, and its twin list is the destination. The results are then shown on the destination's
 * rows, with the failures reported together.
 */
#include "gui/ops/tag_copy_run.h"

#include <vector>

#include <wx/utils.h>

#include "core/ops/tag_copy.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/ops/list_tag_cells.h"
#include "gui/ops/task_error_report.h"

void CopyTagsOfSelection(MonChoicebook& lists, const TagCopyOptions& options)
{
    MaListe* source = lists.GetCurrentList();
    // Other pages have no second tag to copy into, so nothing happens.
    if (!source || (source->GetPage() != PageMp3V2 && source->GetPage() != PageMp3V1))
        return;
    const TagCopyDirection direction =
        source->GetPage() == PageMp3V2 ? TagCopyDirection::V2ToV1 : TagCopyDirection::V1ToV2;
    MaListe* destination = source->GetTwin();

    const std::vector<long> rows = source->GetModel().GetSelectedRows();
    if (rows.empty() || !destination)
        return;
    std::vector<wxString> paths;
    for (long row : rows)
        paths.push_back(source->GetFullPath(row));
    std::vector<TagWriteResult> results;
    {
        wxBusyCursor busy;
        results = CopyTags(paths, direction, options);
    }
    ShowTaskErrorReport(ShowWriteResults(*destination, rows, results));
}
