/*
 * Builds the five operation tabs, restores their saved contents, then waits for the main window to
 * hand over the music lists and the tree. It binds to their page-change and destroy events, and
 * drops its pointer to either one that goes first. Button presses from the tabs arrive through the
 * event table. Tag saves and tag copies act at once on the lists' selection. The organize buttons
 * check the selection, get a destination and start an OrganizeOperation, whose worker reports back
 * through task events. The preview buttons open a preview whose OK and Cancel buttons come back
 * here. All three organize buttons go through CanStartOrganize, so at most one run exists at a
 * time.
 */
#include "gui/ops/mon_book.h"

#include <wx/dirdlg.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "core/app/config.h"
#include "core/app/resource_paths.h"
#include "core/ops/ops_settings.h"
#include "core/ops/quick_move.h"
#include "core/ops/rename_name.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/nav/combo_box.h"
#include "gui/nav/mon_arbo.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/generate_page.h"
#include "gui/ops/modal_frame.h"
#include "gui/ops/organize_operation.h"
#include "gui/ops/organize_page.h"
#include "gui/ops/rename_page.h"
#include "gui/ops/rename_preview.h"
#include "gui/ops/tag_box_save.h"
#include "gui/ops/tag_copy_page.h"
#include "gui/ops/tag_copy_run.h"
#include "gui/ops/tag_editor_sync.h"
#include "gui/ops/tags_from_names_preview.h"
#include "gui/ops/tags_page.h"
#include "gui/ops/task_error_report.h"
#include "gui/ops/task_event.h"
#include "gui/ops/track_frame.h"
#include "gui/ops/twin_list_view.h"

// clang-format off
wxBEGIN_EVENT_TABLE(MonBook, wxNotebook)
    EVT_BUTTON(ID_BOOK_SAVE_ID3V2, MonBook::OnSaveId3v2)
    EVT_BUTTON(ID_BOOK_SAVE_TAGS, MonBook::OnSaveTags)
    EVT_BUTTON(ID_BOOK_COPY_TO, MonBook::OnCopyTo)
    EVT_BUTTON(ID_BOOK_MOVE_TO, MonBook::OnMoveTo)
    EVT_BUTTON(ID_BOOK_QUICK_MOVE, MonBook::OnQuickMove)
    EVT_BUTTON(ID_BOOK_TAG_COPY, MonBook::OnTagCopy)
    EVT_MENU(ID_BOOK_TASK_EVENT, MonBook::OnTaskEvent)
    EVT_BUTTON(ID_BOOK_RENAME_PREVIEW, MonBook::OnRenamePreview)
    EVT_BUTTON(ID_BOOK_GENERATE, MonBook::OnTagsFromNamesPreview)
    EVT_BUTTON(ID_PREVIEW_RENAME_OK, MonBook::OnApplyPreview)
    EVT_BUTTON(ID_PREVIEW_TAGS_OK, MonBook::OnApplyPreview)
    EVT_BUTTON(ID_PREVIEW_CANCEL, MonBook::OnClosePreview)
    EVT_BUTTON(ID_BOOK_AUTO_TRACK, MonBook::OnAutoTrack)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

// The tag copy tab's title names the direction of the copy; tag names are not translated.
const wxString kTagCopyTitleAtStart = wxS("ID3V2 -> ID3V1");
// OnListPageChanged sets one of these two as the tab text, depending on which MP3 list is shown.
const wxString kTagCopyTitleFromV2 = wxS("ID3V2->ID3V1");
const wxString kTagCopyTitleFromV1 = wxS("ID3V1->ID3V2");

// Gives wxNullBitmap when the resource is not found or cannot be read, so the tags page gets a
// button without a picture.
wxBitmap LoadSaveButtonPicture()
{
    // The image handler list is global; checking first keeps each new notebook from adding another
    // PNG handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxString file = FindResource(wxS("disquette.png"));
    wxImage picture;
    wxLogNull quiet;  // a missing or broken picture only costs the button its image
    if (file.empty() || !picture.LoadFile(file, wxBITMAP_TYPE_ANY))
        return wxNullBitmap;
    return wxBitmap(picture);
}

// The default DirectoryPicker. wxDirSelector returns an empty string when the dialog is cancelled,
// and the organize buttons take that as no destination.
wxString PickDirectoryWithDialog(wxWindow* parent, const wxString& message)
{
    return wxDirSelector(message, wxString(), wxDD_DEFAULT_STYLE, wxDefaultPosition, parent);
}

void ShowUnableToPerform(const wxString& text)
{
    wxMessageBox(text, _("Unable to perform task"), wxOK | wxICON_EXCLAMATION);
}

}  // namespace

// The pages are added in TabIndex order, so their indices match the enum. LoadState runs last
// because it needs every page built.
MonBook::MonBook(wxWindow* parent) : wxNotebook(parent, wxID_ANY), m_pickDirectory(PickDirectoryWithDialog)
{
    m_tagsPage = new TagsPage(this, LoadSaveButtonPicture());
    m_organizePage = new OrganizePage(this);
    m_renamePage = new RenamePage(this);
    m_tagCopyPage = new TagCopyPage(this);
    // Kept as the page's own label, the tab text it gets back when it is put back in.
    m_tagCopyPage->SetLabel(kTagCopyTitleAtStart);
    m_generatePage = new GeneratePage(this);

    // true makes the Tags tab the one selected at start.
    AddPage(m_tagsPage, _("Tags"), true);
    AddPage(m_organizePage, _("Organize"));
    AddPage(m_renamePage, _("Rename"));
    AddPage(m_tagCopyPage, kTagCopyTitleAtStart);
    AddPage(m_generatePage, _("Generate"));

    LoadState();
}

MonBook::~MonBook()
{
    // Stops listening to the worker before the notebook goes.
    m_organize.reset();
    // Only the newest preview is held; resetting it here destroys that object along with the
    // notebook.
    m_preview.reset();
    // The lists and the tree may outlive the notebook: they must not call into it any more.
    if (m_lists)
    {
        // Removing the listener, the bindings and the tree callback leaves the partners with no
        // pointer back into the destroyed notebook.
        m_lists->SetSelectionListener(nullptr);
        m_lists->Unbind(wxEVT_CHOICEBOOK_PAGE_CHANGED, &MonBook::OnListPageChanged, this);
        m_lists->Unbind(wxEVT_DESTROY, &MonBook::OnPartnerDestroyed, this);
    }
    if (m_tree)
    {
        m_tree->SetTagFieldsReset({});
        m_tree->Unbind(wxEVT_DESTROY, &MonBook::OnPartnerDestroyed, this);
    }
    // Set only while a non-MP3 list is shown, when the page is out of the notebook's page list and
    // is destroyed here instead.
    if (m_parkedCopyPage)
        m_parkedCopyPage->Destroy();
}

void MonBook::SetChoicebook(MonChoicebook* lists)
{
    m_lists = lists;
    // The sync object copies the lists' selection into the tags page. Its callback only schedules
    // a refresh, so many selection reports in a row lead to a single refresh.
    m_tagEditorSync = std::make_unique<TagEditorSync>(*lists, *m_tagsPage, [this] { ScheduleTagRefresh(); });
    lists->SetSelectionListener(m_tagEditorSync.get());
    lists->Bind(wxEVT_CHOICEBOOK_PAGE_CHANGED, &MonBook::OnListPageChanged, this);
    lists->Bind(wxEVT_DESTROY, &MonBook::OnPartnerDestroyed, this);
}

void MonBook::SetTree(MonArbo* tree)
{
    m_tree = tree;
    // The destructor replaces this callback with an empty one, so the tree never calls a dead
    // notebook.
    tree->SetTagFieldsReset([this] { ClearTagEditor(); });
    tree->Bind(wxEVT_DESTROY, &MonBook::OnPartnerDestroyed, this);
}

void MonBook::OnPartnerDestroyed(wxWindowDestroyEvent& event)
{
    // Skip lets the destroyed window's own handling go on.
    event.Skip();
    // Destroy events of their child windows pass by here too.
    // The tag editor's link to the lists stays: a list may still report while it goes.
    if (event.GetEventObject() == m_lists)
    {
        m_lists = nullptr;
    }
    else if (event.GetEventObject() == m_tree)
    {
        m_tree = nullptr;
    }
}

void MonBook::SaveState() const
{
    // SaveState and LoadState read the same setting with a default of true, so when nothing is
    // stored the contents are kept and restored.
    if (!ConfigReadBool(wxS("/notebook/save_content"), true))
        return;
    m_organizePage->SaveState();
    m_renamePage->SaveState();
    m_tagCopyPage->SaveState();
    m_generatePage->SaveState();
}

void MonBook::LoadState()
{
    if (!ConfigReadBool(wxS("/notebook/save_content"), true))
        return;
    m_organizePage->LoadState();
    m_renamePage->LoadState();
    m_tagCopyPage->LoadState();
    m_generatePage->LoadState();
    // The pages restore their fields with ChangeValue, which sends no text event, so both previews
    // are refreshed here once every tab is loaded.
    UpdateRenamePreview();
    UpdateOrganizePreview();
}

void MonBook::RefreshQuickMoveLabel()
{
    m_organizePage->RefreshQuickMoveLabel();
}

void MonBook::UpdateOrganizePreview()
{
    m_organizePage->UpdatePreview();
}

void MonBook::UpdateRenamePreview()
{
    m_renamePage->UpdatePreview();
}

void MonBook::ClearTagEditor()
{
    if (m_tagEditorSync)
        m_tagEditorSync->Clear();
}

void MonBook::RefreshTagFields()
{
    // Does nothing before SetChoicebook, or after the lists are gone.
    if (m_lists && m_tagEditorSync)
        m_tagEditorSync->RefreshFields();
}

void MonBook::ScheduleTagRefresh()
{
    // A refresh already queued covers this request too.
    if (m_tagRefreshScheduled)
        return;
    m_tagRefreshScheduled = true;
    // Queued on the notebook, so it is dropped if the notebook goes first.
    CallAfter([this] {
        // The flag is cleared before refreshing, so a selection change reported during the refresh
        // queues a new one.
        m_tagRefreshScheduled = false;
        RefreshTagFields();
    });
}

void MonBook::ShowMp3Parts(bool show)
{
    m_tagsPage->ShowId3v2Box(show);
    // The page count shows whether the tag copy tab is in: 5 with it, 4 without. Because of this
    // check, a second call with the same flag does nothing.
    if (!show && GetPageCount() == 5)
    {
        // The shown tab is moved off before removal, so the Tags tab is shown rather than the page
        // being taken away.
        if (GetSelection() == TabTagCopy)
            SetSelection(TabTags);
        // RemovePage takes the page out without destroying it. It is kept here so it can be put
        // back.
        m_parkedCopyPage = GetPage(TabTagCopy);
        RemovePage(TabTagCopy);
        m_parkedCopyPage->Hide();
    }
    else if (show && GetPageCount() == 4 && m_parkedCopyPage)
    {
        // GTK draws no tab for a hidden page.
        m_parkedCopyPage->Show();
        // The page goes back at its old index without being selected, titled with its label.
        // OnListPageChanged then sets the direction title.
        InsertPage(TabTagCopy, m_parkedCopyPage, m_parkedCopyPage->GetLabel(), false);
        m_parkedCopyPage = nullptr;
    }
}

void MonBook::OnListPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    // Page changes from other book controls can reach this handler too; only the lists' own
    // changes count.
    if (!m_lists || event.GetEventObject() != m_lists)
        return;
    const int page = event.GetSelection();
    // Example: a switch to the ID3v1 list puts the tab back titled ID3V1->ID3V2 and calls
    // CopyListView with that list's twin first and the shown list second. Any other page hides the
    // ID3v2 box and parks the tab.
    if (page == PageMp3V2 || page == PageMp3V1)
    {
        ShowMp3Parts(true);
        MaListe* shown = m_lists->GetList(MusicPage(page));
        CopyListView(*shown->GetTwin(), *shown);
        SetPageText(TabTagCopy, page == PageMp3V2 ? kTagCopyTitleFromV2 : kTagCopyTitleFromV1);
    }
    else
    {
        ShowMp3Parts(false);
    }
}

void MonBook::OnSaveId3v2(wxCommandEvent& event)
{
    // The right box always saves into the ID3v2 list's selection, whichever list is shown.
    if (m_lists)
        SaveTagBoxIntoSelection(m_tagsPage->GetRightBox(), *m_lists->GetList(PageMp3V2), 1);
}

void MonBook::OnSaveTags(wxCommandEvent& event)
{
    MaListe* list = m_lists ? m_lists->GetCurrentList() : nullptr;
    if (!list)
        return;
    // The left box edits ID3v1 while an MP3 list is shown: its rows are those of the ID3v1 list.
    if (list->GetPage() == PageMp3V2)
        list = list->GetTwin();
    SaveTagBoxIntoSelection(m_tagsPage->GetLeftBox(), *list, 0);
}

void MonBook::OnTagCopy(wxCommandEvent& event)
{
    if (m_lists)
        CopyTagsOfSelection(*m_lists, m_tagCopyPage->GetOptions());
}

bool MonBook::CanStartOrganize() const
{
    // A missing list, a run already going or an empty pattern stops the start silently. Only an
    // empty selection is reported to the user.
    if (!m_lists || m_organize || m_organizePage->GetPatternField()->GetValue().empty())
        return false;
    // Only the ID3v2 list's selection counts, because StartOrganize files that list's rows
    // whichever list is shown.
    if (m_lists->GetList(PageMp3V2)->GetModel().GetSelectedCount() == 0)
    {
        ShowUnableToPerform(_("No files selected!"));
        return false;
    }
    return true;
}

wxString MonBook::AskOrganizeDestination()
{
    // Goes through m_pickDirectory, so SetDirectoryPicker can replace the dialog.
    return m_pickDirectory(this, _("Please choose a directory"));
}

void MonBook::OnCopyTo(wxCommandEvent& event)
{
    if (!CanStartOrganize())
        return;
    const wxString destination = AskOrganizeDestination();
    if (!destination.empty())
        StartOrganize(false, destination);
}

void MonBook::OnMoveTo(wxCommandEvent& event)
{
    if (!CanStartOrganize())
        return;
    const wxString destination = AskOrganizeDestination();
    if (destination.empty())
        return;
    // Only Move to... stores the chosen folder as the quick-move folder and updates the tab's
    // label before the run starts.
    WriteQuickMoveFolder(destination);
    RefreshQuickMoveLabel();
    StartOrganize(true, destination);
}

void MonBook::OnQuickMove(wxCommandEvent& event)
{
    if (!CanStartOrganize())
        return;
    const QuickMoveFolder quickMove = FindQuickMoveFolder();
    // When no usable quick-move folder is stored, FindQuickMoveFolder gives the reason in message,
    // which is shown as it is.
    if (!quickMove.ok)
    {
        ShowUnableToPerform(quickMove.message);
        return;
    }
    StartOrganize(true, quickMove.folder);
}

void MonBook::StartOrganize(bool move, const wxString& destination)
{
    // Uses the ID3v2 list, the same one CanStartOrganize checked.
    m_organize = std::make_unique<OrganizeOperation>(*m_lists->GetList(PageMp3V2), move,
                                                     m_organizePage->GetPatternField()->GetValue(), destination);
    // On failure the operation is dropped at once, so CanStartOrganize allows another try.
    if (!m_organize->Start(this))
    {
        m_organize.reset();
        ShowUnableToPerform(_("The files could not be processed: no worker thread could be started."));
    }
}

void MonBook::OnTaskEvent(wxCommandEvent& event)
{
    // A task event that arrives with no run in progress is ignored.
    if (!m_organize)
        return;
    // Progress and row failures keep the run going. Any other kind ends it, and its code goes to
    // the error report.
    switch (event.GetInt())
    {
    case TaskProgress: m_organize->OnProgress(TaskProgressPercent(event)); return;
    case TaskRowFailed: m_organize->OnRowFailed(size_t(event.GetExtraLong())); return;
    default: break;
    }
    // The progress window closes before the run is destroyed and the report is shown.
    m_organize->OnEnd();
    m_organize.reset();
    ShowTaskErrorReport(event.GetInt());
    // The lists show the files where they are now; this also clears the marks of failed rows.
    if (m_tree)
        m_tree->Rescan();
}

MaListe* MonBook::ListWithSelection() const
{
    MaListe* list = m_lists ? m_lists->GetCurrentList() : nullptr;
    if (!list)
        return nullptr;
    // Same rule as CanStartOrganize, but for whichever list is shown.
    if (list->GetModel().GetSelectedCount() == 0)
    {
        ShowUnableToPerform(_("No files selected!"));
        return nullptr;
    }
    return list;
}

void MonBook::OnRenamePreview(wxCommandEvent& event)
{
    const wxString pattern = m_renamePage->GetPatternField()->GetValue();
    if (pattern.empty())
        return;
    MaListe* list = ListWithSelection();
    if (!list)
        return;
    const RenameSettings settings{pattern, m_renamePage->GetTrackFormatField()->GetValue(), ReadReplacementText()};
    // Assigning destroys the earlier preview object, if any.
    m_preview = std::make_unique<RenamePreview>(this, *list, settings);
}

void MonBook::OnTagsFromNamesPreview(wxCommandEvent& event)
{
    MaListe* list = ListWithSelection();
    if (!list)
        return;
    // The lambda keeps the page pointer, so the generate options are read when the preview asks
    // for them, not now.
    const GeneratePage* page = m_generatePage;
    m_preview = std::make_unique<TagsFromNamesPreview>(this, *list, page->GetTemplates(),
                                                       page->GetSeparatorsField()->GetValue(),
                                                       [page] { return page->GetGenerateOptions(); });
}

void MonBook::OnApplyPreview(wxCommandEvent& event)
{
    // m_preview can outlive its window, so Apply runs only while the window is still open.
    if (m_preview && m_preview->GetWindow().IsOpen())
        m_preview->Apply();
}

void MonBook::OnClosePreview(wxCommandEvent& event)
{
    // Closing goes through wxModalFrame::OnClose, which gives the other windows back before
    // destroying the frame.
    if (wxModalFrame* frame = m_preview ? m_preview->GetWindow().GetFrame() : nullptr)
        frame->Close();
}

// No member keeps the frame. m_lists is passed as it is, which is null once the lists are gone.
void MonBook::OnAutoTrack(wxCommandEvent& event)
{
    (new TrackFrame(this, m_lists))->Show();
}
