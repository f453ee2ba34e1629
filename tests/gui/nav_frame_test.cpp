/*
 * Drives the real main window through its folder pane and checks how folder selections, History
 * menu commands, the refresh command and the history switch show up in the tree, the path combo,
 * the History submenu and the stored settings. SetUp builds the library on disk, but the window
 * appears only when a test calls Open, so settings the window reads when made (StoreHistory,
 * ConfigWriteBool) can be written first. Tests then act through the tree or the frame's Command.
 * They wait with PumpUntil or WaitForScans because menu, combo and list updates arrive through
 * later events.
 */
#include <wx/config.h>
#include <wx/menu.h>

#include "core/nav/folder_history_store.h"
#include "gui/nav/combo_box_timer.h"
#include "nav_tree_fixture.h"

namespace
{

// The main window with its folder pane over the test library.
class NavFrameTest : public FrameTest
{
protected:
    // The base setup runs first, and the library is then made under the scratch folder. Every test
    // starts with folders A, A/Sub, Alpha, alpine, B, C and D and the three copied fixtures.
    void SetUp() override
    {
        FrameTest::SetUp();
        m_library.Create(m_scratch + wxS("/library"));
    }

    // Makes the frame and keeps its tree and path combo before showing it. The ASSERT inside
    // returns only from this helper, so a failed wait does not stop the calling test by itself.
    void Open()
    {
        MakeFrame();
        m_tree = m_frame->GetTree();
        m_combo = m_frame->GetPathCombo();
        m_frame->Show();
        ASSERT_TRUE(PumpUntil([this] { return m_frame->IsShownOnScreen(); }));
    }

    // Absolute path of a library folder: "A/Sub" gives the library root plus "/A/Sub".
    wxString Folder(const wxString& relative) const { return m_library.Folder(relative); }

    // The entries the History submenu shows, and the one checked (0 for none).
    std::pair<std::vector<wxString>, int> HistoryMenu() const
    {
        std::pair<std::vector<wxString>, int> shown{{}, 0};
        // Items have ids ID_HISTORY_CHANGED + k, counting from 1. The scan stops at the first
        // missing id, so at most ten entries are read. The checked position is 1-based: three
        // entries with the last one checked give second == 3.
        for (int k = 1; k <= 10; ++k)
        {
            wxMenuItem* item = m_frame->GetHistoryMenu()->FindItem(ID_HISTORY_CHANGED + k);
            if (!item)
                break;
            shown.first.push_back(item->GetItemLabelText());
            if (item->IsChecked())
                shown.second = k;
        }
        return shown;
    }

    // Sorted, so that comparing with an expected list ignores the order the combo keeps.
    std::vector<wxString> ComboEntries() const
    {
        std::vector<wxString> entries;
        for (unsigned int i = 0; i < m_combo->GetCount(); ++i)
            entries.push_back(m_combo->GetString(i));
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    // Waits until the path combo's drop-down offers exactly `entries`.
    void WaitForComboEntries(std::vector<wxString> entries)
    {
        // Both sides are sorted, so callers may list the expected entries in any order. On failure
        // only the combo's entry count is reported.
        std::sort(entries.begin(), entries.end());
        EXPECT_TRUE(PumpUntil([&] { return ComboEntries() == entries; })) << ComboEntries().size() << " entries";
    }

    NavLibrary m_library;
    MonArbo* m_tree = nullptr;
    ComboPath* m_combo = nullptr;
};

}  // namespace

// Two user selections, each waited for until its scan ends, should list A then B in the History
// menu with the second entry checked. The combo should offer both and show B.
TEST_F(NavFrameTest, SelectionsRebuildTheHistoryMenuAndTheComboList)
{
    Open();
    m_tree->SetPath(Folder(wxS("A")));
    WaitForScans(1);
    m_tree->SetPath(Folder(wxS("B")));
    WaitForScans(2);

    const std::vector<wxString> both = {Folder(wxS("A")), Folder(wxS("B"))};
    EXPECT_TRUE(PumpUntil([&] { return HistoryMenu().first == both; }));
    EXPECT_EQ(HistoryMenu().second, 2);
    WaitForComboEntries(both);
    EXPECT_EQ(m_combo->GetValue(), Folder(wxS("B")));
}

TEST_F(NavFrameTest, HistoryMenuJumpsMoveTheTree)
{
    // Index 3 of three entries makes C current. It is stored before Open because the window reads
    // the history when it is made.
    StoreHistory({Folder(wxS("A")), Folder(wxS("B")), Folder(wxS("C"))}, 3);
    Open();
    WaitForComboEntries({Folder(wxS("A")), Folder(wxS("B")), Folder(wxS("C"))});

    // Item 1 is the oldest entry, A. The jump scans it once, fills the MP3 v2 list with A's one
    // file, and moves both the check and the combo text to A.
    Command(ID_HISTORY_CHANGED + 1);
    WaitForScans(1);
    EXPECT_EQ(m_tree->GetPath(), Folder(wxS("A")));
    EXPECT_EQ(m_frame->GetListCtrlPanel()->GetChoicebook()->GetList(PageMp3V2)->GetModel().GetRowCount(), 1);
    EXPECT_TRUE(PumpUntil([&] { return HistoryMenu().second == 1; }));
    EXPECT_EQ(m_combo->GetValue(), Folder(wxS("A")));

    // Going to entry 2 is a move inside the history, not a new visit, so all three stored entries
    // remain.
    Command(ID_HISTORY_CHANGED + 2);
    WaitForScans(2);
    EXPECT_EQ(m_tree->GetPath(), Folder(wxS("B")));
    EXPECT_TRUE(PumpUntil([&] { return HistoryMenu().second == 2; }));
    EXPECT_EQ(LoadFolderHistory().Count(), 3) << "moving keeps the forward history";
}

TEST_F(NavFrameTest, HistoryMenuDoesNotJumpToADeletedFolder)
{
    // The order is A, C, B, with B current at index 3. C is then removed from disk before the menu
    // jump to it.
    StoreHistory({Folder(wxS("A")), Folder(wxS("C")), Folder(wxS("B"))}, 3);
    Open();
    m_tree->SetPath(Folder(wxS("B")));
    WaitForScans(1);
    ASSERT_TRUE(wxFileName::Rmdir(Folder(wxS("C"))));

    // GTK checks the radio item the user clicks before the command arrives.
    m_frame->GetHistoryMenu()->Check(ID_HISTORY_CHANGED + 2, true);
    // The jump to the deleted C must not happen. No second scan runs, the tree stays on B, and
    // both the menu check and the stored index go back to 3.
    Command(ID_HISTORY_CHANGED + 2);
    ASSERT_TRUE(FlushEvents());
    EXPECT_EQ(m_scansDone, 1);
    EXPECT_EQ(m_tree->GetPath(), Folder(wxS("B")));
    EXPECT_EQ(HistoryMenu().second, 3);
    EXPECT_EQ(StoredHistoryIndex(), 3);
}

TEST_F(NavFrameTest, RefreshCommandRescansTheTreeFolder)
{
    Open();
    m_tree->SetPath(Folder(wxS("A")));
    WaitForScans(1);
    // The file is added after the first scan, so only a rescan can list it. The refresh command
    // must show two MP3 rows for A.
    m_library.AddFixture(wxS("notag.mp3"), wxS("A/notag.mp3"));

    Command(ID_MENU_REFRESH);
    WaitForScans(2);
    EXPECT_EQ(m_frame->GetListCtrlPanel()->GetChoicebook()->GetList(PageMp3V2)->GetModel().GetRowCount(), 2);
}

TEST_F(NavFrameTest, StartFolderIsSelectedWithoutScanningOrHistory)
{
    Open();
    // Start-up selection sets the tree and combo directly. Even after pending events are flushed,
    // no scan has run and no history entry or menu item exists.
    m_frame->SelectFolder(Folder(wxS("A/Sub")));
    EXPECT_EQ(m_tree->GetPath(), Folder(wxS("A/Sub")));
    EXPECT_EQ(m_combo->GetValue(), Folder(wxS("A/Sub")));
    ASSERT_TRUE(FlushEvents());
    EXPECT_EQ(m_scansDone, 0);
    EXPECT_FALSE(m_tree->IsScanning());
    EXPECT_TRUE(HistoryMenu().first.empty());
    EXPECT_FALSE(ConfigStore()->Exists(wxS("/tree/history/path1")));
}

TEST_F(NavFrameTest, SwitchingTheHistoryOffEmptiesTheComboList)
{
    StoreHistory({Folder(wxS("A")), Folder(wxS("B"))}, 2);
    Open();
    WaitForComboEntries({Folder(wxS("A")), Folder(wxS("B"))});
    m_tree->SetPath(Folder(wxS("B")));
    WaitForScans(1);
    m_combo->ChangeValue(wxS("half typed"));

    // History is switched off in the settings first, then the window is told with the command id
    // and int 1. The combo empties its list, its half-typed text is replaced by the tree's folder,
    // and the History item is greyed.
    ConfigWriteBool(wxS("/tree/has_history"), false);
    Command(ID_HISTORY_CHANGED, 1);  // what the options window sends after saving
    WaitForComboEntries({});
    EXPECT_EQ(m_combo->GetValue(), Folder(wxS("B")));
    EXPECT_FALSE(m_frame->GetHistoryItem()->IsEnabled());
}
