// The notebook inside the real main window: wired to the lists and the tree, told about a
// changed quick-move folder, and saving its tabs when the window closes.

#include <wx/stattext.h>

#include "core/app/config.h"
#include "gui/app/frame_ids.h"
#include "gui/list/list_ctrl_panel.h"
#include "gui/list/mon_choicebook.h"
#include "gui/nav/combo_box.h"
#include "gui/nav/mon_arbo.h"
#include "gui/ops/mon_book.h"
#include "gui/ops/organize_page.h"
#include "gui/ops/tag_box.h"
#include "gui/ops/tags_page.h"
#include "support/kestrel_window.h"

// The fixture adds nothing to FrameTest; these tests use its MakeFrame, Command, m_frame,
// m_scratch and m_endRequests as they are.
class BookInFrame : public FrameTest
{
};

TEST_F(BookInFrame, NotebookFollowsTheListPageShown)
{
    Kestrel__Frame* frame = MakeFrame();
    // The notebook is expected to sit in the frame's notebook panel and to share the list panel's
    // choicebook and the frame's tree, the same objects and not copies.
    MonBook* book = frame->GetNotebook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->GetParent(), frame->GetNotebookPanel());
    EXPECT_EQ(book->GetChoicebook(), frame->GetListCtrlPanel()->GetChoicebook());
    EXPECT_EQ(book->GetTree(), frame->GetTree());

    // Showing the Ogg list page is expected to leave the notebook with four pages and the tags
    // page with its ID3v2 box hidden.
    frame->GetListCtrlPanel()->GetChoicebook()->SetSelection(PageOgg);
    EXPECT_EQ(book->GetPageCount(), 4u);
    EXPECT_FALSE(book->GetTagsPage()->IsId3v2BoxShown());
}

TEST_F(BookInFrame, QuickMoveChangeRelabelsTheOrganizeTab)
{
    MakeFrame();
    // The folder is stored after the frame is built, so the label can show it only once
    // ID_QUICK_MOVE_CHANGED is sent.
    ConfigWriteString(wxS("/notebook/tab_2/quickmove"), wxS("/srv/quick"));
    Command(ID_QUICK_MOVE_CHANGED);
    EXPECT_EQ(m_frame->GetNotebook()->GetOrganizePage()->GetQuickMoveLabel()->GetLabelText(),
              wxS("Current quick directory : /srv/quick"));
}

TEST_F(BookInFrame, ClosingTheWindowSavesTheTabs)
{
    MakeFrame();
    m_frame->GetNotebook()->GetOrganizePage()->GetPatternField()->SetValue(wxS("%3/%1"));
    // Close(true) forces the close; exactly one request to end the program is expected, and the
    // pattern typed into the organize page must then be stored under
    // "/notebook/comboCopyMove_val".
    m_frame->Close(true);
    ASSERT_EQ(m_endRequests, 1);
    EXPECT_EQ(ConfigReadString(wxS("/notebook/comboCopyMove_val"), wxString()), wxS("%3/%1"));
}

// Selecting another folder in the tree forgets what the tag editor showed.
TEST_F(BookInFrame, AFolderSelectedInTheTreeEmptiesTheTagEditor)
{
    MakeFrame();
    TagBox& box = m_frame->GetNotebook()->GetTagsPage()->GetRightBox();
    // ChangeValue puts in the stale text without sending a text event, so no handler of the field
    // reacts before the folder is selected.
    box.GetField(TagField::Title)->ChangeValue(wxS("stale"));
    box.GetField(TagField::Artist)->AddSuggestion(wxS("stale"));
    m_frame->GetTree()->SetPath(m_scratch);
    EXPECT_TRUE(box.GetField(TagField::Title)->GetValue().empty());
    EXPECT_EQ(box.GetField(TagField::Artist)->SuggestionCount(wxS("stale")), 0);
    // Waits for the scan started by SetPath, so the test does not end while a scan is still
    // running.
    EXPECT_TRUE(PumpUntil([&] { return !m_frame->GetTree()->IsScanning(); }));
}
