#pragma once
// The notebook of operation tabs under the main window's splitter: tag editor, organize,
// rename, tag copy between the ID3 versions, and tags generated from file names. Every tab
// acts on the rows selected in the music lists.

#include <functional>
#include <memory>

#include <wx/notebook.h>

class BatchPreview;
class MaListe;
class MonArbo;
class MonChoicebook;
class OrganizeOperation;
class OrganizePage;
class RenamePage;
class TagCopyPage;
class TagEditorSync;
class TagsPage;
class GeneratePage;
class wxBookCtrlEvent;
class wxWindowDestroyEvent;

// Asks the user for a folder; "" when the user gave none.
using DirectoryPicker = std::function<wxString(wxWindow* parent, const wxString& message)>;

class MonBook : public wxNotebook
{
public:
    enum TabIndex
    {
        TabTags = 0,
        TabOrganize = 1,
        TabRename = 2,
        TabTagCopy = 3,
        TabGenerate = 4
    };

    explicit MonBook(wxWindow* parent);
    ~MonBook() override;

    // The main window hands over the lists first, then the tree.
    void SetChoicebook(MonChoicebook* lists);
    void SetTree(MonArbo* tree);
    MonChoicebook* GetChoicebook() const { return m_lists; }
    MonArbo* GetTree() const { return m_tree; }

    // Writes the tabs' contents to the settings, or nothing when "/notebook/save_content" is
    // off; called when the main window closes.
    void SaveState() const;
    // Reads them back and refreshes the two previews; run once, at the end of construction.
    void LoadState();

    // Shows the quick-move folder stored in the settings (it changed elsewhere).
    void RefreshQuickMoveLabel();

    // Shows or hides what only MP3 files have: the ID3v2 box and the tag copy tab.
    void ShowMp3Parts(bool show);

    void UpdateOrganizePreview();
    void UpdateRenamePreview();

    // Empties the tag editor's fields and suggestions (a new folder is being listed).
    void ClearTagEditor();
    // Brings the tag editor's fields in line with the selection of the list shown.
    void RefreshTagFields();
    // The same once the selection changes being reported now are all in (a Select all
    // reports thousands of rows one by one).
    void ScheduleTagRefresh();

    // How "Copy to..." and "Move to..." ask for the destination folder.
    void SetDirectoryPicker(DirectoryPicker picker) { m_pickDirectory = std::move(picker); }

    TagsPage* GetTagsPage() const { return m_tagsPage; }
    OrganizePage* GetOrganizePage() const { return m_organizePage; }
    RenamePage* GetRenamePage() const { return m_renamePage; }
    TagCopyPage* GetTagCopyPage() const { return m_tagCopyPage; }
    GeneratePage* GetGeneratePage() const { return m_generatePage; }
    // The tag copy page while it is out of the notebook (a non-MP3 list is shown), else null.
    wxWindow* GetParkedCopyPage() const { return m_parkedCopyPage; }
    // The organize run in progress, or null.
    const OrganizeOperation* GetOrganizeOperation() const { return m_organize.get(); }
    // The last preview opened (its window may be closed already), or null.
    BatchPreview* GetPreview() const { return m_preview.get(); }

private:
    void OnSaveId3v2(wxCommandEvent& event);
    void OnSaveTags(wxCommandEvent& event);
    void OnCopyTo(wxCommandEvent& event);
    void OnMoveTo(wxCommandEvent& event);
    void OnQuickMove(wxCommandEvent& event);
    void OnTagCopy(wxCommandEvent& event);
    void OnRenamePreview(wxCommandEvent& event);
    void OnTagsFromNamesPreview(wxCommandEvent& event);
    void OnApplyPreview(wxCommandEvent& event);
    void OnClosePreview(wxCommandEvent& event);
    void OnAutoTrack(wxCommandEvent& event);
    void OnTaskEvent(wxCommandEvent& event);
    void OnListPageChanged(wxBookCtrlEvent& event);
    // The lists or the tree went first (the main window destroys its panes in any order).
    void OnPartnerDestroyed(wxWindowDestroyEvent& event);

    // Files the selected rows of the "MP3 ID3 V2" list below `destination`.
    void StartOrganize(bool move, const wxString& destination);
    // The folder chosen in the folder dialog, or "" when the operation should not start.
    wxString AskOrganizeDestination();
    // Whether an organize run may start: a pattern, and rows selected (else says so).
    bool CanStartOrganize() const;
    // The list shown when it has selected rows; else null, after saying so.
    MaListe* ListWithSelection() const;

    MonChoicebook* m_lists = nullptr;
    MonArbo* m_tree = nullptr;
    TagsPage* m_tagsPage;
    OrganizePage* m_organizePage;
    RenamePage* m_renamePage;
    TagCopyPage* m_tagCopyPage;
    GeneratePage* m_generatePage;
    wxWindow* m_parkedCopyPage = nullptr;
    std::unique_ptr<TagEditorSync> m_tagEditorSync;
    bool m_tagRefreshScheduled = false;
    std::unique_ptr<OrganizeOperation> m_organize;
    std::unique_ptr<BatchPreview> m_preview;
    DirectoryPicker m_pickDirectory;

    wxDECLARE_EVENT_TABLE();
};
