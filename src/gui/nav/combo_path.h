#pragma once
// The path field above the folder tree: its drop-down offers the folder history, typing
// shows the sub-folders that complete the text in a popup list, and Enter opens the typed
// folder in the tree.

#include "core/nav/folder_completion.h"
#include "gui/nav/combo_box.h"

class MonArbo;
class completionList;
class wxPopupWindow;

class ComboPath : public ComboBox
{
public:
    ComboPath(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxCB_SORT | wxTE_PROCESS_ENTER);

    void SetTree(MonArbo* tree) { m_tree = tree; }
    // Shows folder as the text (without offering completions for it) and selects its
    // drop-down entry when it has one.
    void ShowFolder(const wxString& folder);

    // Enter: opens the typed folder in the tree, or puts the tree's folder back when the
    // text names no folder.
    void OpenTypedFolder();
    // Fills the field with a completion chosen in the popup and closes the popup.
    void AcceptCompletion(const wxString& folder);
    void HideCompletion();

    // The completion popup and its list; null until the field first had the focus.
    wxPopupWindow* GetCompletionPopup() const { return m_popup; }
    completionList* GetCompletionList() const { return m_list; }

private:
    void OnTextEnter(wxCommandEvent& event);
    void OnTextChanged(wxCommandEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    void CreateCompletionPopup();
    void PlaceCompletionPopup();
    void ShowCompletions();

    MonArbo* m_tree = nullptr;
    wxPopupWindow* m_popup = nullptr;
    completionList* m_list = nullptr;
    FolderCompletion m_completion;

    wxDECLARE_EVENT_TABLE();
};
