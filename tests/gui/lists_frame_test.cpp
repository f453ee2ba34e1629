// The list pane inside the real main window: its pages, the Edit menu commands reaching
// the "MP3 ID3 V2" list and following its states, and the column widths saved at close.

#include <wx/menu.h>
#include <wx/splitter.h>

#include "core/app/config.h"
#include "lists_test_support.h"
#include "support/kestrel_window.h"

TEST_F(FrameTest, ListPaneHoldsTheFivePagesInOrder)
{
    Kestrel__Frame* frame = MakeFrame();
    ListCtrlPanel* pane = frame->GetListCtrlPanel();
    ASSERT_NE(pane, nullptr);
    // The list pane is the splitter's second window.
    EXPECT_EQ(frame->GetSplitter()->GetWindow2(), pane);

    MonChoicebook& book = *pane->GetChoicebook();
    ASSERT_EQ(book.GetPageCount(), size_t(PageCount));
    // The window opens on the ID3v2 page.
    EXPECT_EQ(book.GetSelection(), PageMp3V2);
    // Indexed by page, in MusicPage order; the two MP3 pages share the "mp3" type.
    const char* const types[PageCount] = {"mp3", "mp3", "flac", "ogg", "mp4"};
    for (int page = 0; page < PageCount; ++page)
    {
        EXPECT_EQ(book.GetPageText(page), MusicPageLabel(MusicPage(page)));
        // Changing the page must also change the page type and the current list.
        book.ChangeSelection(page);
        EXPECT_EQ(book.GetPageType(), wxString::FromUTF8(types[page]));
        EXPECT_EQ(book.GetCurrentList(), book.GetList(MusicPage(page)));
        EXPECT_TRUE(wxDynamicCast(book.GetCurrentList(), MaListe));
    }
    // Only the two MP3 pages are twins, linked in both directions; the other pages have none.
    EXPECT_EQ(book.GetList(PageMp3V2)->GetTwin(), book.GetList(PageMp3V1));
    EXPECT_EQ(book.GetList(PageMp3V1)->GetTwin(), book.GetList(PageMp3V2));
    EXPECT_EQ(book.GetList(PageOgg)->GetTwin(), nullptr);
}

TEST_F(FrameTest, EditMenuSelectsAndDeletesRowsOfTheId3v2List)
{
    Kestrel__Frame* frame = MakeFrame();
    MonChoicebook& book = *frame->GetListCtrlPanel()->GetChoicebook();
    MakeMusicFolder(m_scratch + wxS("/music"), {{"id3v2.mp3", "a.mp3"}, {"id3v1.mp3", "b.mp3"}});
    ScanAndFill(book, m_scratch + wxS("/music"));
    wxMenu* edit = frame->GetEditMenu();
    // The Edit menu follows the list's state through queued events: after the fill, Select All is
    // enabled, while Delete stays disabled because nothing is selected.
    ASSERT_TRUE(PumpUntil([&] { return edit->IsEnabled(ID_MENU_SELECT_ALL); }));
    EXPECT_FALSE(edit->IsEnabled(ID_MENU_DELETE));

    Command(ID_MENU_SELECT_ALL);
    ASSERT_TRUE(PumpUntil([&] { return edit->IsEnabled(ID_MENU_DELETE); }));
    // Selecting all in the ID3v2 list shows the same selection in its ID3v1 twin.
    EXPECT_EQ(ShownSelection(*book.GetList(PageMp3V1)), (std::vector<long>{0, 1}));

    Command(ID_MENU_DELETE);
    ASSERT_TRUE(PumpUntil([&] { return !edit->IsEnabled(ID_MENU_DELETE) && !edit->IsEnabled(ID_MENU_SELECT_ALL); }));
    EXPECT_EQ(book.GetList(PageMp3V2)->GetItemCount(), 0);
    EXPECT_EQ(book.GetList(PageMp3V1)->GetItemCount(), 0);
    // Delete removes rows only; the file stays on disk.
    EXPECT_TRUE(wxFileExists(m_scratch + wxS("/music/a.mp3")));
}

TEST_F(FrameTest, ClosingSavesTheId3v2ListsColumnWidths)
{
    Kestrel__Frame* frame = MakeFrame();
    MonChoicebook& book = *frame->GetListCtrlPanel()->GetChoicebook();
    book.GetList(PageMp3V2)->SetColumnWidth(ColArtist, 144);
    // The Ogg list's different width must not be stored; only the ID3v2 list's widths are saved.
    book.GetList(PageOgg)->SetColumnWidth(ColArtist, 33);
    // Closing runs the process ender set by MakeFrame, which counts the request instead of ending
    // the test process. Pump lets the close finish.
    frame->Close();
    Pump(20);
    EXPECT_EQ(m_endRequests, 1);
    EXPECT_EQ(ConfigReadLong(wxS("/list/columnsWidth/artist"), 0), 144);
}
