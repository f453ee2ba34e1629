/*
 * Checks the folder tree in the main window. A user selection stores the folder as /tree/path,
 * appends it to the folder history, announces the change, and scans the folder and its sub-folders
 * into the music lists. Rescan, MoveInHistory and the start-up selection each do only part of
 * that. MakeWindow counts ID_HISTORY_CHANGED menu events and skips them on, so tests can check how
 * often the history was announced. Settings the tree reads when made are written before
 * MakeWindow. Stored histories are compared with FolderHistory values built by History.
 */
#include "nav_tree_fixture.h"

#include <wx/config.h>

#include "core/nav/folder_history_store.h"

namespace
{

// Builds an expected FolderHistory. Entries fill slots from 0 in the given order, unlisted slots
// stay default, and index is kept as given. For example, ({A, B}, 2) puts A in slot 0 and B in
// slot 1 with index 2, the stored form when B is current.
FolderHistory History(std::initializer_list<wxString> entries, long index)
{
    FolderHistory history;
    int k = 0;
    for (const wxString& entry : entries)
        history.entries[k++] = entry;
    history.index = index;
    return history;
}

}  // namespace

// Right after the selection, before any event is pumped, the tree reports scanning and is
// disabled. The folder and its history entry are already stored by then.
TEST_F(NavTreeTest, SelectionRecordsTheFolderAndFillsTheLists)
{
    MakeWindow();
    SelectLikeUser(Folder(wxS("A")));
    EXPECT_TRUE(m_tree->IsScanning());
    EXPECT_FALSE(m_tree->IsEnabled()) << "no other selection while the walk runs";
    EXPECT_EQ(ConfigReadString(wxS("/tree/path"), wxString()), Folder(wxS("A")));
    EXPECT_EQ(LoadFolderHistory(), History({Folder(wxS("A"))}, 1));

    WaitForScans(1);
    EXPECT_EQ(Rows(PageMp3V2), 1);
    EXPECT_EQ(Rows(PageMp3V1), 1);
    EXPECT_EQ(Rows(PageFlac), 1) << "sub-folders are scanned too";
    EXPECT_EQ(Rows(PageOgg), 0);
    // One history notification per recorded visit, counted by the handler MakeWindow binds.
    EXPECT_TRUE(PumpUntil([&] { return m_historyEvents == 1; }));

    // A second selection appends B and moves the index to 2. The lists now show B's contents in
    // place of A's.
    SelectLikeUser(Folder(wxS("B")));
    WaitForScans(2);
    EXPECT_EQ(LoadFolderHistory(), History({Folder(wxS("A")), Folder(wxS("B"))}, 2));
    EXPECT_EQ(Rows(PageMp3V2), 0);
    EXPECT_EQ(Rows(PageOgg), 1);
    EXPECT_TRUE(PumpUntil([&] { return m_historyEvents == 2; }));
}

TEST_F(NavTreeTest, RescanReadsTheDiskAgainWithoutTouchingTheHistory)
{
    MakeWindow();
    SelectLikeUser(Folder(wxS("A")));
    WaitForScans(1);
    AddFixture(wxS("notag.mp3"), wxS("A/notag.mp3"));
    ASSERT_TRUE(wxFileName::Mkdir(Folder(wxS("A/Sub/New")), 0700));

    // Rescan reads A again, so the added MP3 makes two rows. The tree path, the stored history and
    // the count of history events stay as they were after the first selection.
    m_tree->Rescan();
    WaitForScans(2);
    EXPECT_EQ(Rows(PageMp3V2), 2);
    EXPECT_EQ(m_tree->GetPath(), Folder(wxS("A")));
    EXPECT_EQ(LoadFolderHistory(), History({Folder(wxS("A"))}, 1));
    // Events are flushed before counting, so a late history event would still be seen.
    ASSERT_TRUE(FlushEvents());
    EXPECT_EQ(m_historyEvents, 1);
}

TEST_F(NavTreeTest, WithHistoryOffSelectionsScanAndWriteNoHistoryKey)
{
    // Written before MakeWindow because the tree reads the switch when it is made.
    ConfigWriteBool(wxS("/tree/has_history"), false);
    MakeWindow();
    SelectLikeUser(Folder(wxS("B")));
    WaitForScans(1);
    EXPECT_EQ(Rows(PageOgg), 1);
    EXPECT_EQ(ConfigReadString(wxS("/tree/path"), wxString()), Folder(wxS("B")));
    EXPECT_FALSE(ConfigStore()->Exists(wxS("/tree/history/path1")));
    EXPECT_FALSE(ConfigStore()->Exists(wxS("/tree/history/index")));

    // History keys are written by hand so that a move would have a target. MoveInHistory(0) must
    // still start no scan.
    ConfigWriteString(wxS("/tree/history/path1"), Folder(wxS("A")));
    ConfigWriteLong(wxS("/tree/history/index"), 1);
    m_tree->MoveInHistory(0);
    EXPECT_FALSE(m_tree->IsScanning()) << "no history moves while the history is off";
}

TEST_F(NavTreeTest, RescanAskedDuringAScanWaitsUntilThatScanIsShown)
{
    MakeWindow();
    SelectLikeUser(Folder(wxS("A")));
    ASSERT_TRUE(m_tree->IsScanning());
    // The running walk may or may not see this file; the rescan after it must.
    AddFixture(wxS("notag.mp3"), wxS("A/notag.mp3"));
    // Both rescans arrive while the first walk runs, so they are held back and no scan has
    // finished yet.
    m_tree->Rescan();
    m_tree->Rescan();
    EXPECT_EQ(m_scansDone, 0);

    // Exactly two scans end: the running walk, then one rescan serving both requests.
    WaitForScans(2);
    ASSERT_TRUE(FlushEvents());
    EXPECT_EQ(m_scansDone, 2) << "both requests are served by one scan after the running one";
    EXPECT_FALSE(m_tree->IsScanning());
    EXPECT_EQ(Rows(PageMp3V2), 2) << "each file listed once";
    EXPECT_EQ(LoadFolderHistory(), History({Folder(wxS("A"))}, 1));
}

TEST_F(NavTreeTest, HistoryMovesSelectAndScanTheEntry)
{
    StoreHistory({Folder(wxS("A")), Folder(wxS("B")), Folder(wxS("C"))}, 3);
    MakeWindow();

    // From index 3 (C), a step of -2 lands on entry 1, A. The path changes at once, the scan
    // follows, and only the stored index moves, to 1.
    m_tree->MoveInHistory(-2);
    EXPECT_EQ(m_tree->GetPath(), Folder(wxS("A")));
    WaitForScans(1);
    EXPECT_EQ(Rows(PageMp3V2), 1);
    EXPECT_EQ(LoadFolderHistory(), History({Folder(wxS("A")), Folder(wxS("B")), Folder(wxS("C"))}, 1));

    // +1 from A goes to B at index 2, with the entries unchanged.
    m_tree->MoveInHistory(1);
    WaitForScans(2);
    EXPECT_EQ(m_tree->GetPath(), Folder(wxS("B")));
    EXPECT_EQ(Rows(PageOgg), 1);
    EXPECT_EQ(LoadFolderHistory().index, 2);

    // An ordinary selection now cuts the forward history.
    SelectLikeUser(Folder(wxS("D")));
    WaitForScans(3);
    // D replaces C after B, and the index becomes 3.
    EXPECT_EQ(LoadFolderHistory(), History({Folder(wxS("A")), Folder(wxS("B")), Folder(wxS("D"))}, 3));
}

TEST_F(NavTreeTest, DeletedHistoryFolderIsNotJumpedTo)
{
    StoreHistory({Folder(wxS("A")), Folder(wxS("C")), Folder(wxS("B"))}, 3);
    MakeWindow();
    SelectLikeUser(Folder(wxS("B")));
    WaitForScans(1);
    ASSERT_TRUE(wxFileName::Rmdir(Folder(wxS("C"))));

    // With B current at index 3 and C gone, -1 would land on the deleted C, +1 on slot 4 past the
    // last entry, and -7 on slot -4 before the first. None of them starts a scan or moves the
    // tree.
    for (long step : {-1L, 1L, -7L})
    {
        m_tree->MoveInHistory(step);
        EXPECT_FALSE(m_tree->IsScanning()) << "step " << step;
        EXPECT_EQ(m_tree->GetPath(), Folder(wxS("B")));
    }
    EXPECT_EQ(LoadFolderHistory().index, 3);

    // No jump is left pending: the next selection is an ordinary visit.
    SelectLikeUser(Folder(wxS("D")));
    // The index stayed on the last entry, so D is appended with nothing cut: four entries, index
    // 4.
    WaitForScans(2);
    EXPECT_EQ(LoadFolderHistory(),
              History({Folder(wxS("A")), Folder(wxS("C")), Folder(wxS("B")), Folder(wxS("D"))}, 4));
}

TEST_F(NavTreeTest, StartSelectsTheLastFolderWithoutScanning)
{
    // Each case sets whether the last folder is remembered and which folder is stored, and says
    // whether the tree should end up on it.
    struct Case
    {
        const char* name;
        bool saveDir;
        const wchar_t* lastFolder;
        bool selected;
    } cases[] = {
        {"remembered folder", true, L"A/Sub", true},
        {"remembering switched off", false, L"A/Sub", false},
        {"folder gone", true, L"Gone", false},
    };
    // Each case makes its own window, since the tree reads these settings only when it is made.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ConfigWriteBool(wxS("/tree/save_dir"), c.saveDir);
        ConfigWriteString(wxS("/tree/path"), Folder(c.lastFolder));
        MakeWindow();
        // In no case does start-up scan, fill a list or write a history key; only the tree
        // selection differs.
        EXPECT_EQ(m_tree->GetPath() == Folder(c.lastFolder), c.selected) << m_tree->GetPath().utf8_string();
        ASSERT_TRUE(FlushEvents());
        EXPECT_FALSE(m_tree->IsScanning());
        EXPECT_EQ(m_scansDone, 0);
        EXPECT_EQ(Rows(PageFlac), 0);
        EXPECT_FALSE(ConfigStore()->Exists(wxS("/tree/history/path1")));
        // m_frame is cleared before Destroy so the fixture holds no pointer to a dying window.
        // Destroy of a top-level window is delayed, so the loop pumps until it leaves
        // wxTopLevelWindows.
        wxWindow* frame = m_frame;
        m_frame = nullptr;
        frame->Destroy();
        ASSERT_TRUE(PumpUntil([frame] { return !wxTopLevelWindows.Find(frame); }));
    }
}
