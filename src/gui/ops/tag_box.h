#pragma once
// One box of the tag editor: the six tag fields and the button that saves them.

#include <array>

#include <wx/string.h>

#include "core/ops/tag_values.h"

class ComboBox;
class wxBitmap;
class wxButton;
class wxStaticBoxSizer;
class wxWindow;

class TagBox
{
public:
    // The box is built on `parent` and laid out in GetSizer(); `savePicture` may be invalid,
    // and the save button then carries a text instead.
    TagBox(wxWindow* parent, const wxString& title, int saveButtonId, const wxBitmap& savePicture);

    wxStaticBoxSizer* GetSizer() const { return m_sizer; }
    ComboBox* GetField(TagField field) const { return m_fields[size_t(field)]; }
    wxButton* GetSaveButton() const { return m_saveButton; }
    void SetTitle(const wxString& title);
    wxString GetTitle() const;

    // The texts the six fields show.
    TagValues GetFieldTexts() const;
    // Replaces the six texts. These are changes made by the program: no field reports them
    // as typing, so the number guard never cuts a placeholder down.
    void ShowValues(const TagValues& values);
    // Every field shows its placeholder, as for a selection of several files.
    void ShowPlaceholders();
    // For a file no reader could read: the fields are empty and say so, and neither they nor
    // the save button can be used until another selection is shown.
    void ShowUnreadable();

    // One more (or one fewer) selected row offers its title, artist and album; empty values
    // are not offered.
    void OfferSuggestions(const TagValues& values, bool offered);
    // Empties the six texts and the title, artist and album suggestions.
    void Clear();

private:
    // Enables or disables the fields and the save button; the Title field says why.
    void SetUsable(bool usable);

    wxStaticBoxSizer* m_sizer;
    std::array<ComboBox*, 6> m_fields{};  // indexed by TagField
    wxButton* m_saveButton;
};
