#pragma once
// Renaming the selected files of a list from a pattern of their tags, after a preview that
// shows old and new names and leaves unchecked the rows whose name would miss a tag.

#include <vector>

#include <wx/weakref.h>

#include "core/ops/rename_plan.h"
#include "gui/ops/batch_preview.h"

class MaListe;

class RenamePreview : public BatchPreview
{
public:
    // Plans the new names of the rows selected in `list` and shows them; `parent` gets the
    // buttons' clicks.
    RenamePreview(wxWindow* parent, MaListe& list, const RenameSettings& settings);

    // Renames the checked files, never replacing another file; the Name cell of a renamed
    // file changes in `list` and its twin, and nothing is re-sorted.
    void Apply() override;

    const std::vector<RenameEntry>& GetEntries() const { return m_entries; }

private:
    wxWeakRef<MaListe> m_list;
    std::vector<long> m_rows;  // the list row of each preview row
    std::vector<RenameEntry> m_entries;
};
