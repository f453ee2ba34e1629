#include "gui/ops/rename_preview.h"

#include <wx/intl.h>
#include <wx/utils.h>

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
        previewRows.push_back({{entry.oldName, entry.newName, wxString()}, !entry.missesTag,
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
    for (size_t i = 0; i < outcomes.size(); ++i)
    {
        if (!outcomes[i].attempted)
            continue;
        const bool ok = outcomes[i].result.ok;
        m_window.SetState(long(i), ok ? okState : errorState);
        // A row that no longer holds the file (the list was filled again meanwhile) stays.
        const RenameEntry& entry = m_entries[i];
        if (!ok || !m_list || m_list->GetFullPath(m_rows[i]) != entry.oldPath)
            continue;
        m_list->SetCellText(m_rows[i], ColName, entry.newName);
        if (MaListe* twin = m_list->GetTwin())
            twin->SetCellText(m_rows[i], ColName, entry.newName);
    }
    m_window.EndApply();
}
