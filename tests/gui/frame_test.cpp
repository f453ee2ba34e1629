/*
 * Tests the main frame that MakeFrame builds: menu labels, help texts, accelerators and enabled
 * states, and the History submenu rebuilt from the stored history on ID_HISTORY_CHANGED events.
 * They also cover the Edit menu states driven by ID_EDIT_MENU_STATE events, the edit commands
 * queued to the panel given to SetEditMenuList, and the splitter and sizer layout. Settings are
 * written with the Config helpers before MakeFrame, because the frame reads them while it is
 * built. Events from child windows are posted and then pumped, so they reach the frame through the
 * event loop.
 */
#include <memory>
#include <vector>

#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>

#include "core/app/config.h"
#include "gui/app/frame_ids.h"
#include "gui/list/list_ctrl_panel.h"
#include "gui/nav/combo_path.h"
#include "gui/nav/mon_arbo.h"
#include "gui/ops/mon_book.h"
#include "support/kestrel_window.h"

namespace
{

// Keys count from 1: three paths with index 2 become path1, path2, path3 and index 2.
void StoreHistory(const std::vector<wxString>& paths, long index)
{
    for (size_t i = 0; i < paths.size(); ++i)
        ConfigWriteString(wxString::Format(wxS("/tree/history/path%d"), static_cast<int>(i) + 1), paths[i]);
    ConfigWriteLong(wxS("/tree/history/index"), index);
}

// Item labels in menu order, with mnemonics and accelerator text stripped by GetItemLabelText.
std::vector<wxString> HistoryLabels(wxMenu* menu)
{
    std::vector<wxString> labels;
    for (wxMenuItem* item : menu->GetMenuItems())
        labels.push_back(item->GetItemLabelText());
    return labels;
}

}  // namespace

TEST_F(FrameTest, MenusHaveTheirLabelsHelpTextsAcceleratorsAndStates)
{
    Kestrel__Frame* frame = MakeFrame();
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 3u);
    EXPECT_EQ(bar->GetMenuLabel(0), wxS("&File"));
    EXPECT_EQ(bar->GetMenuLabel(1), wxS("&Edit"));
    EXPECT_EQ(bar->GetMenuLabel(2), wxS("&?"));

    struct Case
    {
        int id;
        const wchar_t* label;
        const wchar_t* help;
        bool enabled;
        int key;  // 0: no accelerator
        int modifiers;
    };
    const Case cases[] = {
        {ID_MENU_QUIT, L"&Quit\tAlt-F4", L"Exit application", true, WXK_F4, wxACCEL_ALT},
        {ID_MENU_REFRESH, L"&Refresh\tF5", L"Refresh the list", true, WXK_F5, wxACCEL_NORMAL},
        {ID_MENU_DELETE, L"&Delete", L"Delete selected line(s)", false, 0, 0},
        {ID_MENU_SELECT_ALL, L"&Select all", L"Select all items", false, 0, 0},
        {ID_MENU_OPTIONS, L"&Options", L"Custom kestrel", true, 0, 0},
        {ID_MENU_HELP, L"&Help\tF1", L"Online help", true, WXK_F1, wxACCEL_NORMAL},
        {ID_MENU_ABOUT, L"About", L"About", true, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        wxMenuItem* item = bar->FindItem(c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemLabel(), wxString(c.label));
        EXPECT_EQ(item->GetHelp(), wxString(c.help));
        EXPECT_EQ(item->IsEnabled(), c.enabled);
        // GetAccel returns a newly allocated entry, or nullptr when the label has no accelerator,
        // so the unique_ptr frees it.
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        if (c.key == 0)
        {
            EXPECT_EQ(accel, nullptr);
        }
        else
        {
            ASSERT_NE(accel, nullptr);
            EXPECT_EQ(accel->GetKeyCode(), c.key);
            EXPECT_EQ(accel->GetFlags(), c.modifiers);
        }
    }

    // File menu: History submenu, separator, Quit.
    wxMenu* file = bar->GetMenu(0);
    // The File menu holds exactly the History item, a separator and Quit. Position 3 of the Edit
    // menu must also be a separator.
    ASSERT_EQ(file->GetMenuItemCount(), 3u);
    EXPECT_EQ(file->FindItemByPosition(0), frame->GetHistoryItem());
    EXPECT_EQ(frame->GetHistoryItem()->GetItemLabel(), wxS("History"));
    EXPECT_EQ(frame->GetHistoryItem()->GetHelp(), wxS("Go to saved path"));
    EXPECT_EQ(frame->GetHistoryItem()->GetSubMenu(), frame->GetHistoryMenu());
    EXPECT_TRUE(file->FindItemByPosition(1)->IsSeparator());
    EXPECT_TRUE(bar->GetMenu(1)->FindItemByPosition(3)->IsSeparator());

    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 1);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), wxS("Welcome!"));
    EXPECT_EQ(frame->GetTitle(), wxS("Kestrel"));
    EXPECT_EQ(frame->GetMinSize(), wxSize(720, 500));
}

TEST_F(FrameTest, HistorySubmenuMirrorsStoredHistoryAndJumpsRelativeToIndex)
{
    // The entries get ids ID_HISTORY_CHANGED+1 to +3, and the stored index 2 checks the second
    // radio item.
    StoreHistory({wxS("/music/a"), wxS("/music/b & c"), wxS("/music/d")}, 2);
    Kestrel__Frame* frame = MakeFrame();
    std::vector<long> steps;
    frame->SetHistoryMover([&](long step) { steps.push_back(step); });

    wxMenu* history = frame->GetHistoryMenu();
    EXPECT_TRUE(frame->GetHistoryItem()->IsEnabled());
    EXPECT_EQ(HistoryLabels(history), (std::vector<wxString>{wxS("/music/a"), wxS("/music/b & c"), wxS("/music/d")}));
    for (int k = 1; k <= 3; ++k)
    {
        wxMenuItem* item = history->FindItem(ID_HISTORY_CHANGED + k);
        ASSERT_NE(item, nullptr) << k;
        EXPECT_TRUE(item->IsRadio());
        EXPECT_EQ(item->IsChecked(), k == 2) << k;
        EXPECT_EQ(item->GetHelp(), wxString());
    }

    Command(ID_HISTORY_CHANGED + 3);
    Command(ID_HISTORY_CHANGED + 1);
    // Both steps are measured from index 2: choosing entry 3 gives 3-2 = +1, and entry 1 gives 1-2
    // = -1. The first choice does not move the reference.
    EXPECT_EQ(steps, (std::vector<long>{+1, -1}));
}

TEST_F(FrameTest, HistoryStopsAtFirstEmptyEntryAndIsOffWithoutHistory)
{
    // The list stops at the first empty entry, so "/four" after the blank third entry is left out.
    StoreHistory({wxS("/one"), wxS("/two"), wxS(""), wxS("/four")}, 1);
    EXPECT_EQ(HistoryLabels(MakeFrame()->GetHistoryMenu()), (std::vector<wxString>{wxS("/one"), wxS("/two")}));
    m_frame->Destroy();

    // With has_history false, the History item is disabled and its submenu empty.
    ConfigWriteBool(wxS("/tree/has_history"), false);
    Kestrel__Frame* frame = MakeFrame();
    EXPECT_FALSE(frame->GetHistoryItem()->IsEnabled());
    EXPECT_EQ(frame->GetHistoryMenu()->GetMenuItemCount(), 0u);
}

TEST_F(FrameTest, HistoryRebuildFollowsStoreAndReloadsSwitchOnlyForOptions)
{
    StoreHistory({wxS("/a"), wxS("/b")}, 1);
    Kestrel__Frame* frame = MakeFrame();
    wxPanel* sender = frame->GetFolderPane();  // events from a pane travel up to the frame
    // AddPendingEvent only queues the event, so each post pumps 30 ms for it to travel from the
    // folder pane up to the frame.
    auto post = [&](int integer) {
        wxCommandEvent event(wxEVT_MENU, ID_HISTORY_CHANGED);
        event.SetInt(integer);
        sender->GetEventHandler()->AddPendingEvent(event);
        Pump(30);
    };

    StoreHistory({wxS("/a"), wxS("/b"), wxS("/c")}, 3);
    post(-1);
    EXPECT_EQ(HistoryLabels(frame->GetHistoryMenu()), (std::vector<wxString>{wxS("/a"), wxS("/b"), wxS("/c")}));
    EXPECT_TRUE(frame->GetHistoryMenu()->IsChecked(ID_HISTORY_CHANGED + 3));

    // The tree's rebuild (-1) leaves the History item's state alone; the options' (1) reloads it.
    ConfigWriteBool(wxS("/tree/has_history"), false);
    // A tree rebuild (-1) with has_history false empties the submenu but keeps the item enabled.
    // Only the options reload (1) re-reads the flag and disables the item.
    post(-1);
    EXPECT_TRUE(frame->GetHistoryItem()->IsEnabled());
    EXPECT_EQ(frame->GetHistoryMenu()->GetMenuItemCount(), 0u);
    StoreHistory({wxS("/a"), wxS("")}, 1);
    post(1);
    EXPECT_FALSE(frame->GetHistoryItem()->IsEnabled());
    EXPECT_EQ(frame->GetHistoryMenu()->GetMenuItemCount(), 0u);

    ConfigWriteBool(wxS("/tree/has_history"), true);
    // The flag is back on, and the stored list stops at its empty second entry, leaving only "/a".
    post(1);
    EXPECT_TRUE(frame->GetHistoryItem()->IsEnabled());
    EXPECT_EQ(HistoryLabels(frame->GetHistoryMenu()), (std::vector<wxString>{wxS("/a")}));
}

TEST_F(FrameTest, EditMenuStateFollowsEvent7777)
{
    Kestrel__Frame* frame = MakeFrame();
    struct Case
    {
        int before;  // state sent first, to tell "unchanged" from a real change
        int value;
        bool deleteEnabled;
        bool selectAllEnabled;
    };
    // Worked cases: -1 turns Delete and Select all off, 0 turns both on, 1 turns only Delete on
    // and 2 only Select all. The value 5 changes nothing: after 0 both stay on, and after -1 both
    // stay off. Refresh is enabled in every case.
    const Case cases[] = {
        {0, -1, false, false}, {-1, 0, true, true}, {-1, 1, true, false},
        {0, 2, false, true},   {0, 5, true, true},  {-1, 5, false, false},
    };
    wxMenu* edit = frame->GetEditMenu();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        for (int value : {c.before, c.value})
        {
            wxCommandEvent event(wxEVT_MENU, ID_EDIT_MENU_STATE);
            event.SetInt(value);
            // Posted to the splitter so that the event travels up to the frame, as one from a
            // child pane would.
            frame->GetSplitter()->GetEventHandler()->AddPendingEvent(event);
            Pump(20);
        }
        EXPECT_EQ(edit->IsEnabled(ID_MENU_DELETE), c.deleteEnabled);
        EXPECT_EQ(edit->IsEnabled(ID_MENU_SELECT_ALL), c.selectAllEnabled);
        EXPECT_TRUE(edit->IsEnabled(ID_MENU_REFRESH));
    }
}

TEST_F(FrameTest, EditCommandsAreQueuedToTheListAsRefreshDeleteSelectAll)
{
    Kestrel__Frame* frame = MakeFrame();
    auto* list = new wxPanel(frame->GetSplitter());
    std::vector<int> received;
    for (int id : {ID_LIST_REFRESH, ID_LIST_DELETE_SELECTED, ID_LIST_SELECT_ALL})
        list->Bind(
            wxEVT_MENU, [&](wxCommandEvent& event) { received.push_back(event.GetId()); }, id);

    frame->SetEditMenuList(list);
    Command(ID_MENU_REFRESH);
    Command(ID_MENU_DELETE);
    Command(ID_MENU_SELECT_ALL);
    // Refresh, Delete and Select all map to ID_LIST_REFRESH, ID_LIST_DELETE_SELECTED and
    // ID_LIST_SELECT_ALL. They are queued, so none arrives until the pump after the handlers
    // returned.
    EXPECT_TRUE(received.empty()) << "the list acts only after the menu handler returned";
    Pump(30);
    EXPECT_EQ(received, (std::vector<int>{ID_LIST_REFRESH, ID_LIST_DELETE_SELECTED, ID_LIST_SELECT_ALL}));
}

TEST_F(FrameTest, PanesAreLaidOutAroundTheSplitter)
{
    Kestrel__Frame* frame = MakeFrame();
    wxSplitterWindow* splitter = frame->GetSplitter();
    EXPECT_EQ(splitter->GetId(), 128);
    EXPECT_EQ(splitter->GetName(), wxS("splitter"));
    EXPECT_TRUE(splitter->HasFlag(wxSP_3D));
    EXPECT_EQ(splitter->GetMinimumPaneSize(), 10);
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_VERTICAL);
    // The sash starts at 250 pixels, with the folder pane on the left and the list panel on the
    // right.
    EXPECT_EQ(splitter->GetSashPosition(), 250);
    EXPECT_EQ(splitter->GetWindow1(), frame->GetFolderPane());
    EXPECT_EQ(splitter->GetWindow2(), frame->GetListCtrlPanel());

    // Folder pane: path combo, a 5-pixel gap, the tree taking the rest.
    wxSizerItemList& slots = frame->GetFolderSizer()->GetChildren();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0]->GetWindow(), frame->GetPathCombo());
    EXPECT_EQ(slots[0]->GetProportion(), 0);
    EXPECT_TRUE(slots[1]->IsSpacer());
    EXPECT_EQ(slots[1]->GetSize().y, 5);
    EXPECT_EQ(slots[2]->GetWindow(), frame->GetTree());
    EXPECT_EQ(slots[2]->GetProportion(), 1);
    EXPECT_TRUE(slots[2]->GetFlag() & wxEXPAND);

    wxWindow* notebook = frame->GetNotebook();
    ASSERT_EQ(frame->GetNotebookSizer()->GetItemCount(), 1u);
    ASSERT_NE(frame->GetNotebookSizer()->GetItem(notebook), nullptr);
    EXPECT_EQ(frame->GetNotebookSizer()->GetItem(notebook)->GetProportion(), 1);

    frame->Show();
    wxWindow* combo = frame->GetPathCombo();
    wxWindow* tree = frame->GetTree();
    // Waits for layout after Show: the tree, which takes the rest of the pane, grows taller than
    // the combo. Then the 5-pixel gap and the full pane widths can be measured.
    EXPECT_TRUE(PumpUntil([&] { return tree->GetSize().y > combo->GetSize().y; }));
    EXPECT_EQ(tree->GetPosition().y - (combo->GetPosition().y + combo->GetSize().y), 5);
    EXPECT_EQ(tree->GetSize().x, frame->GetFolderPane()->GetClientSize().x);
    EXPECT_EQ(notebook->GetSize().x, frame->GetNotebookPanel()->GetClientSize().x);
}
