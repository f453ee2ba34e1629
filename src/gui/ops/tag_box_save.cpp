/*
 * After the user confirms, writes the tag box's fields into every file selected in the list. The
 * paths are collected first, then the edit is saved under a busy cursor. ShowWriteResults updates
 * the rows and returns the failures, which are shown in one report.
 */
#include "gui/ops/tag_box_save.h"

#include <vector>

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "core/ops/tag_save.h"
#include "gui/list/ma_liste.h"
#include "gui/ops/list_tag_cells.h"
#include "gui/ops/tag_box.h"
#include "gui/ops/task_error_report.h"

void SaveTagBoxIntoSelection(const TagBox& box, MaListe& list, int tagVersion)
{
    const std::vector<long> rows = list.GetModel().GetSelectedRows();
    if (rows.empty())
        return;
    if (wxMessageBox(_("Save changes?"), _("Information"), wxOK | wxCANCEL | wxICON_INFORMATION) != wxOK)
        return;

    std::vector<wxString> paths;
    for (long row : rows)
        paths.push_back(list.GetFullPath(row));
    const TagEdit edit = TagEditFromFieldTexts(box.GetFieldTexts());
    std::vector<TagWriteResult> results;
    {
        // The cursor's scope ends before the report, so the message is not shown with a busy
        // cursor.
        wxBusyCursor busy;
        results = SaveTagEdit(paths, tagVersion, edit);
    }
    ShowTaskErrorReport(ShowWriteResults(list, rows, results));
}
