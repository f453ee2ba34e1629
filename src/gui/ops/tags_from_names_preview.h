#pragma once
// Filling the tags of the selected files of a list from the words of their file names, after
// a preview that shows the values each file would get.

#include <functional>
#include <vector>

#include <wx/weakref.h>

#include "core/ops/tags_from_names.h"
#include "gui/ops/batch_preview.h"

class MaListe;

class TagsFromNamesPreview : public BatchPreview
{
public:
    // The Generate tab's options at the moment OK is pressed.
    using OptionsReader = std::function<GenerateOptions()>;

    // Generates the values of the rows selected in `list` and shows them; `parent` gets the
    // buttons' clicks.
    TagsFromNamesPreview(wxWindow* parent, MaListe& list, const TagTemplates& templates, const wxString& separators,
                         OptionsReader readOptions);

    // Writes the checked rows' values into their files (the tag of the list shown, and the
    // other ID3 tag when asked for); the rows of both lists show what the files hold then.
    void Apply() override;

    const std::vector<GeneratedRow>& GetRows() const { return m_generated; }

private:
    wxWeakRef<MaListe> m_list;
    std::vector<long> m_rows;  // the list row of each preview row
    std::vector<GeneratedRow> m_generated;
    OptionsReader m_readOptions;
};
