#pragma once
// A batch operation shown in the preview window before it is carried out: rename by pattern
// or tags from file names. The notebook keeps the one that is open and runs its apply pass
// when the user presses OK.

#include "gui/ops/preview_window.h"

class BatchPreview
{
public:
    virtual ~BatchPreview() = default;

    // Carries out the checked rows, writes each one's outcome into its "State" cell and
    // leaves only the Close button.
    virtual void Apply() = 0;

    PreviewWindow& GetWindow() { return m_window; }

protected:
    BatchPreview(wxWindow* parent, const std::vector<PreviewColumn>& columns, int okId)
        : m_window(parent, columns, okId)
    {
    }

    // "<OK>" or "<ERROR>" (translated).
    static wxString StateText(bool ok);

    PreviewWindow m_window;
};
