// Rename by pattern in the real notebook: the preview window, its apply pass over the checked
// rows, the lists after it, and every way of closing the window.

#include <wx/button.h>
#include <wx/filename.h>

#include "book_test_support.h"
#include "busy_cursor_watch.h"
#include "gui/list/check_list_ctrl.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/modal_frame.h"
#include "gui/ops/rename_page.h"
#include "gui/ops/rename_preview.h"

// Every test starts from the same four files: a.mp3 carries both ID3v1 and ID3v2 tags, b.mp3 has
// the same ID3v2 tag but no ID3v1 tag, c.mp3 has no tag, and one FLAC file has an upper-case name.
// SetUp lists them, so each test begins with all the lists already filled.
class BookRename : public BookTest
{
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        m_both = AddMusic("id3v1v2.mp3", wxS("a.mp3"));
        m_v2 = AddMusic("id3v2.mp3", wxS("b.mp3"));  // the same ID3v2 tag as a.mp3
        m_none = AddMusic("notag.mp3", wxS("c.mp3"));
        m_flac = AddMusic("tone.flac", wxS("FLAC TITLE.flac"));
        MakeWindow();
        // An ASSERT that fails inside a helper returns only from that helper, so SetUp checks for
        // it here and stops before ListMusic runs against a window that was never made.
        ASSERT_FALSE(HasFatalFailure());
        ListMusic();
    }

    // The track format applies to %5: with the default "00", track 3 becomes "03" and a missing
    // track becomes "00", as the expected names below show.
    void SetPattern(const wxString& pattern, const wxString& trackFormat = wxS("00"))
    {
        m_book->GetRenamePage()->GetPatternField()->SetValue(pattern);
        m_book->GetRenamePage()->GetTrackFormatField()->SetValue(trackFormat);
    }

    // Presses "Preview"; the preview it opened, or null.
    RenamePreview* OpenPreview()
    {
        // The preview open before the click is noted, so one left over from an earlier press is
        // not taken for a new one. The result is null when the press opened nothing, which happens
        // with an empty pattern or no selection.
        BatchPreview* before = m_book->GetPreview();
        Click(ID_BOOK_RENAME_PREVIEW);
        // The pump lets the events queued by the click run before the notebook is asked for its
        // preview.
        Pump(30);
        BatchPreview* preview = m_book->GetPreview();
        return preview != before ? dynamic_cast<RenamePreview*>(preview) : nullptr;
    }

    // Presses a button of the open preview window as a click would.
    void ClickPreviewButton(PreviewWindow& window, int id)
    {
        // The search is limited to the preview's own frame, so a main-window control with the same
        // ID cannot be found instead.
        wxWindow* button = wxWindow::FindWindowById(id, window.GetFrame());
        ASSERT_NE(button, nullptr) << id;
        // The event goes straight to the button's handler, the same path a real click takes, so no
        // mouse input is needed. The pump afterwards lets any work the handler deferred finish
        // before the test looks at the window.
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        Pump(30);
    }

    wxString m_both, m_v2, m_none, m_flac;
};

TEST_F(BookRename, ThePreviewShowsOneRowPerSelectedFileAndFlagsMissingTags)
{
    SetPattern(wxS("%2 - %1"));
    SelectNamed(PageMp3V2, {L"a.mp3", L"c.mp3"});
    RenamePreview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    PreviewWindow& window = preview->GetWindow();
    wxModalFrame* frame = window.GetFrame();
    ASSERT_NE(frame, nullptr);

    EXPECT_EQ(frame->GetTitle(), wxS("Rename"));
    EXPECT_EQ(frame->GetName(), wxS("frame"));
    EXPECT_EQ(frame->GetParent(), m_book);
    EXPECT_TRUE(frame->HasFlag(wxFRAME_FLOAT_ON_PARENT));
    EXPECT_EQ(frame->GetBackgroundColour(), wxColour(230, 230, 230));
    EXPECT_TRUE(frame->IsShown());
    // Maximising can happen after the frame is shown, so the test waits for it rather than
    // checking once.
    EXPECT_TRUE(PumpUntil([&] { return frame->IsMaximized(); })) << "maximised, whatever its first size";
    wxCheckListCtrl* list = window.GetList();
    ASSERT_EQ(list->GetColumnCount(), 3);
    const std::pair<const wchar_t*, int> columns[] = {{L"Old name", 360}, {L"New name", 360}, {L"State", 70}};
    for (int c = 0; c < 3; ++c)
    {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
        ASSERT_TRUE(list->GetColumn(c, column));
        EXPECT_EQ(column.GetText(), wxString(columns[c].first));
        EXPECT_EQ(column.GetWidth(), columns[c].second);
    }
    wxWindow* ok = wxWindow::FindWindowById(ID_PREVIEW_RENAME_OK, frame);
    wxWindow* cancel = wxWindow::FindWindowById(ID_PREVIEW_CANCEL, frame);
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->GetLabel(), wxS("OK"));
    EXPECT_EQ(cancel->GetLabel(), wxS("Cancel"));

    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_EQ(list->GetCellText(0, 0), wxS("a.mp3"));
    EXPECT_EQ(list->GetCellText(0, 1), wxS("Kestrel Ensemble - Zoe's Song.mp3")) << "accents folded";
    EXPECT_TRUE(list->IsChecked(0));
    // A row whose tags are all present has no colour set; only flagged rows, like row 1, get the
    // reddish one.
    EXPECT_FALSE(list->GetRowColour(0).IsOk());
    EXPECT_EQ(list->GetCellText(1, 0), wxS("c.mp3"));
    // With no artist and no title, "%2 - %1" leaves only the literal " - " and the extension.
    EXPECT_EQ(list->GetCellText(1, 1), wxS(" - .mp3"));
    EXPECT_FALSE(list->IsChecked(1)) << "c.mp3 has no artist nor title";
    EXPECT_EQ(list->GetRowColour(1), wxColour(220, 170, 170));
    EXPECT_EQ(list->GetCellText(0, 2), wxString());

    // While the preview is open the main window stays disabled; every way of closing the preview
    // must enable it again.
    EXPECT_FALSE(m_frame->IsEnabled()) << "the main window waits while the preview is open";
    ClickPreviewButton(window, ID_PREVIEW_CANCEL);
    EXPECT_TRUE(PumpUntil([&] { return !window.IsOpen(); }));
    EXPECT_TRUE(m_frame->IsEnabled());
    EXPECT_TRUE(wxFileExists(m_both)) << "Cancel renames nothing";
}

// Row 0 renames its file; row 1 (b.mp3) gets the same name and fails without touching a file;
// row 2 is unchecked, flagged for its missing tags: its file stays and its State stays empty.
TEST_F(BookRename, ApplyingRenamesTheCheckedRowsAndReportsEachOne)
{
    SetPattern(wxS("%5 - %2 - %1"));
    const std::string bBytes = FileBytes(m_v2);
    const std::string cBytes = FileBytes(m_none);
    SelectNamed(PageMp3V1, {L"a.mp3", L"b.mp3", L"c.mp3"});
    ShowListPage(PageMp3V1);
    RenamePreview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    PreviewWindow& window = preview->GetWindow();
    wxCheckListCtrl* list = window.GetList();
    ASSERT_EQ(list->GetRowCount(), 3);
    // The ID3v1 list is shown: its cells make the names.
    EXPECT_EQ(list->GetCellText(0, 1), wxS("03 - V1 Artist - V1 Title.mp3"));
    EXPECT_EQ(list->GetCellText(1, 1), wxS("00 -  - .mp3")) << "b.mp3 has no ID3v1 tag";
    // Row 1 is checked by hand so b.mp3 is tried in spite of its flag, and row 2 is unchecked so
    // c.mp3 is skipped, as an unchecked row would be.
    list->SetCheck(1, wxCheckListCtrl::Check);
    list->SetCheck(2, wxCheckListCtrl::Uncheck);
    const long rowA = RowNamed(PageMp3V1, wxS("a.mp3"));
    const long rowB = RowNamed(PageMp3V1, wxS("b.mp3"));

    // b.mp3 is to get the name c.mp3's would have had: make that name taken on disk.
    const wxString taken = m_music + wxS("/00 -  - .mp3");
    // A copy of c.mp3 now holds the exact name b.mp3 would get. The apply must then report an
    // error for that row and leave both files as they were.
    ASSERT_TRUE(wxCopyFile(m_none, taken));
    const std::string takenBytes = FileBytes(taken);

    ClickPreviewButton(window, ID_PREVIEW_RENAME_OK);

    EXPECT_EQ(list->GetCellText(0, 2), wxS("<OK>"));
    EXPECT_EQ(list->GetCellText(1, 2), wxS("<ERROR>"));
    EXPECT_EQ(list->GetCellText(2, 2), wxString());
    const wxString renamed = m_music + wxS("/03 - V1 Artist - V1 Title.mp3");
    EXPECT_TRUE(wxFileExists(renamed));
    EXPECT_FALSE(wxFileExists(m_both));
    EXPECT_EQ(FileBytes(m_v2), bBytes);
    EXPECT_EQ(FileBytes(taken), takenBytes) << "never replaced";
    EXPECT_EQ(FileBytes(m_none), cBytes);
    // The apply updates both MP3 lists, not only the one on show. The renamed file stays at its
    // old row and b.mp3 keeps its name.
    for (MusicPage page : {PageMp3V1, PageMp3V2})
    {
        EXPECT_EQ(List(page).GetCellText(rowA, ColName), wxS("03 - V1 Artist - V1 Title.mp3")) << page;
        EXPECT_EQ(List(page).GetCellText(rowB, ColName), wxS("b.mp3")) << page;
    }
    EXPECT_EQ(List(PageMp3V1).GetFullPath(rowA), renamed) << "not re-sorted";

    // After an apply, OK is removed and Cancel becomes Close, so the same rows cannot be applied a
    // second time.
    EXPECT_TRUE(PumpUntil([&] { return window.GetOkButton() == nullptr; })) << "OK is gone";
    EXPECT_EQ(window.GetCancelButton()->GetLabel(), wxS("Close"));
    EXPECT_TRUE(window.IsOpen()) << "the results stay until the user closes the window";
    EXPECT_FALSE(m_frame->IsEnabled());
}

TEST_F(BookRename, OnTheFlacPageOnlyTheFlacListChangesAndACaseOnlyRenameWorks)
{
    // The FLAC file's new name differs from its old one only in letter case. The file must still
    // be renamed, and the MP3 lists must stay as they were.
    SetPattern(wxS("%1"));
    ShowListPage(PageFlac);
    SelectNamed(PageFlac, {L"FLAC TITLE.flac"});
    RenamePreview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->GetWindow().GetList()->GetCellText(0, 1), wxS("Flac Title.flac"));
    ClickPreviewButton(preview->GetWindow(), ID_PREVIEW_RENAME_OK);

    EXPECT_EQ(preview->GetWindow().GetList()->GetCellText(0, 2), wxS("<OK>"));
    EXPECT_TRUE(wxFileExists(m_music + wxS("/Flac Title.flac")));
    EXPECT_FALSE(wxFileExists(m_flac));
    EXPECT_EQ(List(PageFlac).GetCellText(0, ColName), wxS("Flac Title.flac"));
    for (MusicPage page : {PageMp3V1, PageMp3V2})
        EXPECT_EQ(List(page).GetCellText(RowNamed(page, wxS("a.mp3")), ColName), wxS("a.mp3"));
}

TEST_F(BookRename, NoPatternOpensNothingAndNoSelectionIsReported)
{
    // An empty pattern opens no preview and shows no message at all. A pattern with nothing
    // selected shows the message box below.
    SetPattern(wxString());
    SelectNamed(PageMp3V2, {L"a.mp3"});
    EXPECT_EQ(OpenPreview(), nullptr);

    SetPattern(wxS("%1"));
    List(PageMp3V2).SelectRow(RowNamed(PageMp3V2, wxS("a.mp3")), false);
    wxTEST_DIALOG(EXPECT_EQ(OpenPreview(), nullptr),
                  ExpectMessageBox(wxS("No files selected!"), wxS("Unable to perform task")));
}

// Cancel and the close box, before and after an apply, all give the main window back.
TEST_F(BookRename, EveryWayOfClosingGivesTheMainWindowBack)
{
    SetPattern(wxS("%2 - %1"));
    // The four runs cover Cancel and the close box, each with and without an apply before it.
    // Because c.mp3 is flagged and unchecked, none of the runs renames it.
    SelectNamed(PageMp3V2, {L"c.mp3"});  // flagged, so applying changes nothing
    for (bool apply : {false, true})
        for (bool closeBox : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "apply " << apply << ", close box " << closeBox);
            RenamePreview* preview = OpenPreview();
            ASSERT_NE(preview, nullptr);
            PreviewWindow& window = preview->GetWindow();
            EXPECT_FALSE(m_frame->IsEnabled());
            if (apply)
                ClickPreviewButton(window, ID_PREVIEW_RENAME_OK);
            if (closeBox)
                window.GetFrame()->Close();
            else
                ClickPreviewButton(window, ID_PREVIEW_CANCEL);
            EXPECT_TRUE(PumpUntil([&] { return !window.IsOpen(); }));
            EXPECT_TRUE(m_frame->IsEnabled());
        }
    EXPECT_TRUE(wxFileExists(m_none));
}

TEST_F(BookRename, TheBusyCursorShowsWhileTheApplyPassRenames)
{
    SetPattern(wxS("%5 - %2 - %1"));
    SelectNamed(PageMp3V1, {L"a.mp3"});
    ShowListPage(PageMp3V1);
    RenamePreview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    // The watch is created after the preview has opened, so it sees only the apply pass: one
    // rename step, made under the busy cursor.
    BusyCursorWatch watch;

    ClickPreviewButton(preview->GetWindow(), ID_PREVIEW_RENAME_OK);

    EXPECT_TRUE(wxFileExists(m_music + wxS("/03 - V1 Artist - V1 Title.mp3")));
    EXPECT_EQ(watch.Steps(), 1) << "one rename";
    EXPECT_EQ(watch.BusySteps(), 1);
    EXPECT_FALSE(wxIsBusy()) << "the usual cursor once the pass is over";
}
