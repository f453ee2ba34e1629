#include "gui/ops/rename_preview.h"

#include <string>
#include <string_view>

#include <wx/intl.h>
#include <wx/utils.h>

#include "core/app/file_name_encoding.h"
#include "gui/list/check_list_ctrl.h"
#include "gui/list/ma_liste.h"
#include "gui/ops/book_ids.h"

namespace
{

std::vector<PreviewColumn> RenameColumns()
{
    return {{_("Old name"), 360}, {_("New name"), 360}, {_("State"), 70}};
}

// The tint of a row whose new name would miss a tag.
const wxColour kMissingTagColour(220, 170, 170);

// Whether the list row still holds the file at `path` (the list may have been filled again
// while the preview was open). The row's cells are held as the file-system bytes of the
// names, so the bytes of `path` are compared with them as they are, without decoding them.
bool RowHoldsFile(const MusicListModel& model, long row, const wxString& path, std::string& bytes)
{
    bytes.clear();
    if (!AppendFileSystemName(bytes, path))
        return model.GetFullPath(row) == path;
    const std::string_view folder = model.GetCellUtf8(row, ColPath);
    const std::string_view name = model.GetCellUtf8(row, ColName);
    const std::string_view whole = bytes;
    return whole.size() == folder.size() + 1 + name.size() && whole.substr(0, folder.size()) == folder &&
           whole[folder.size()] == '/' && whole.substr(folder.size() + 1) == name;
}

}  // namespace

RenamePreview::RenamePreview(wxWindow* parent, MaListe& list, const RenameSettings& settings)
    : BatchPreview(parent, RenameColumns(), ID_PREVIEW_RENAME_OK), m_list(&list),
      m_rows(list.GetModel().GetSelectedRows())
{
    std::vector<RowCells> rows;
    rows.reserve(m_rows.size());
    const MusicListModel& model = list.GetModel();
    for (long row : m_rows)
        rows.push_back(CellsForRename([&](int column) { return model.GetCell(row, column); }, settings.pattern));
    m_entries = PlanRenames(rows, settings);

    m_window.Show();
    std::vector<wxCheckListCtrl::NewRow> previewRows;
    previewRows.reserve(m_entries.size());
    for (const RenameEntry& entry : m_entries)
        previewRows.push_back({{entry.oldName, entry.newName, wxString()},
                               !entry.missesTag,
                               entry.missesTag ? kMissingTagColour : wxColour()});
    m_window.GetList()->AppendRows(std::move(previewRows));
}

void RenamePreview::Apply()
{
    wxCheckListCtrl* checks = m_window.GetList();
    if (!checks)
        return;
    wxBusyCursor busy;
    const std::vector<RenameOutcome> outcomes = ApplyRenames(m_entries, checks->GetCheckStates());
    const wxString okState = StateText(true);
    const wxString errorState = StateText(false);
    std::string pathBytes;
    for (size_t i = 0; i < outcomes.size(); ++i)
    {
        if (!outcomes[i].attempted)
            continue;
        const bool ok = outcomes[i].result.ok;
        m_window.SetState(long(i), ok ? okState : errorState);
        // A row that no longer holds the file (the list was filled again meanwhile) stays.
        const RenameEntry& entry = m_entries[i];
        if (!ok || !m_list || !RowHoldsFile(m_list->GetModel(), m_rows[i], entry.oldPath, pathBytes))
            continue;
        m_list->SetCellText(m_rows[i], ColName, entry.newName);
        if (MaListe* twin = m_list->GetTwin())
            twin->SetCellText(m_rows[i], ColName, entry.newName);
    }
    m_window.EndApply();
}
