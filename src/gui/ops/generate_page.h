#pragma once
// The "Generate" tab: which words of the file names fill which tag field, and how.

#include <array>

#include <wx/panel.h>

#include "core/ops/tags_from_names.h"
#include "core/tags/tag_fields.h"

class wxCheckBox;
class wxRadioBox;
class wxTextCtrl;
class wxTextEntry;

class GeneratePage : public wxPanel
{
public:
    explicit GeneratePage(wxWindow* parent);

    // The pattern typed for a field (a text field, or a combo for Year and Genre).
    wxTextEntry* GetFieldEntry(TagField field) const { return m_fields[size_t(field)]; }
    wxRadioBox* GetReplacementChoice() const { return m_replacement; }
    wxCheckBox* GetSkipBlankSourceCheckBox() const { return m_skipBlankSource; }
    wxCheckBox* GetBothTagsCheckBox() const { return m_bothTags; }
    wxTextCtrl* GetSeparatorsField() const { return m_separators; }

    // The six templates, as typed.
    TagTemplates GetTemplates() const;
    // "Replacement", "Copy only if source is not blank" and "Generate ID3V1 and ID3V2" as set
    // now; the tag to write first is the caller's to choose.
    GenerateOptions GetGenerateOptions() const;

    void SaveState() const;
    void LoadState();

private:
    std::array<wxTextEntry*, 6> m_fields{};  // indexed by TagField
    wxRadioBox* m_replacement;
    wxCheckBox* m_skipBlankSource;
    wxCheckBox* m_bothTags;
    wxTextCtrl* m_separators;
};
