#pragma once
// The tag copy tab: which fields to copy between the two ID3 tags of MP3 files, and how.

#include <array>

#include <wx/panel.h>

#include "core/ops/tag_copy_rules.h"

class wxCheckBox;
class wxChoice;
class wxRadioBox;

class TagCopyPage : public wxPanel
{
public:
    explicit TagCopyPage(wxWindow* parent);

    wxCheckBox* GetFieldCheckBox(TagField field) const { return m_fieldChecks[size_t(field)]; }
    wxRadioBox* GetReplacementChoice() const { return m_replacement; }
    wxChoice* GetCaseChoice() const { return m_case; }
    wxCheckBox* GetSkipBlankSourceCheckBox() const { return m_skipBlankSource; }

    // The options as the controls show them now.
    TagCopyOptions GetOptions() const;

    void SaveState() const;
    void LoadState();

private:
    std::array<wxCheckBox*, 6> m_fieldChecks{};  // indexed by TagField
    wxRadioBox* m_replacement;
    wxChoice* m_case;
    wxCheckBox* m_skipBlankSource;
};
