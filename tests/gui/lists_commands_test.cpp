// Commands of the music lists on real windows: deleting rows (never files), sorting by a
// header click, the row menu's states, column widths, and the header as it is drawn.

#include <memory>

#include <wx/menu.h>
#include <wx/app.h>
#include <wx/uiaction.h>

#include "core/app/config.h"
#include "lists_test_support.h"
#include "support/screen_picture.h"

class ListsCommands : public ListsTest
{
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        // Titles (ID3v2 / ID3v1): a "" / "V1 Title", b "Zoë's Song" / "", c "" / "V1 Title",
        // d "Zoë's Song" / "V1 Title", e "With Cover" / "".
        FillWith({{"id3v1.mp3", "A/a.mp3"},
                  {"id3v2.mp3", "A/b.mp3"},
                  {"id3v1.mp3", "B/c.mp3"},
                  {"id3v1v2.mp3", "B/d.mp3"},
                  {"picture.mp3", "B/e.mp3"},
                  {"tone.flac", "A/f.flac"}});
    }

    static void SendKey(MaListe& list, wxEventType type, int key, bool control = false)
    {
        wxKeyEvent event(type);
        event.m_keyCode = key;
        event.m_controlDown = control;
        event.SetEventObject(&list);
        list.GetEventHandler()->ProcessEvent(event);
    }

    static void ClickHeader(MaListe& list, int column)
    {
        wxListEvent click(wxEVT_LIST_COL_CLICK, list.GetId());
        click.m_col = column;
        click.SetEventObject(&list);
        list.GetEventHandler()->ProcessEvent(click);
    }
};

TEST_F(ListsCommands, DeleteRemovesRowsFromBothTwinsAndNeverTouchesFiles)
{
    MaListe& v1 = List(PageMp3V1);
    MaListe& v2 = List(PageMp3V2);
    v1.SelectRow(2);
    v1.SelectRow(3);
    m_recorder.Clear();

    // The Edit menu's delete arrives as command 14, queued.
    wxCommandEvent deleteRows(wxEVT_MENU, ID_LIST_DELETE_SELECTED);
    v1.GetEventHandler()->AddPendingEvent(deleteRows);
    ASSERT_TRUE(PumpUntil([&] { return v1.GetItemCount() == 3; }));

    const std::vector<wxString> left = {wxS("a.mp3"), wxS("b.mp3"), wxS("e.mp3")};
    EXPECT_EQ(ColumnOf(v1, ColName), left);
    EXPECT_EQ(ColumnOf(v2, ColName), left);
    EXPECT_EQ(v1.GetItemText(0, ColTitle), wxS("V1 Title")) << "each twin keeps its own tags";
    EXPECT_EQ(v2.GetItemText(1, ColTitle), wxString::FromUTF8("Zoë's Song"));
    EXPECT_TRUE(wxFileExists(m_music + wxS("/B/c.mp3")));
    EXPECT_TRUE(wxFileExists(m_music + wxS("/B/d.mp3")));
    EXPECT_EQ(List(PageFlac).GetItemCount(), 1);

    // Deselected first, while their cells could still be read.
    ASSERT_EQ(m_recorder.reports.size(), 2u);
    EXPECT_EQ(m_recorder.reports[0].name, wxS("c.mp3"));
    EXPECT_EQ(m_recorder.reports[1].name, wxS("d.mp3"));
    EXPECT_FALSE(m_recorder.reports[1].selected);
    EXPECT_EQ(m_recorder.emptied, std::vector<MusicPage>{PageMp3V1});
    EXPECT_TRUE(ShownSelection(v1).empty());
    EXPECT_TRUE(ShownSelection(v2).empty());

    // Bands recomputed: A, A, then B.
    for (const MaListe* list : {&v1, &v2})
    {
        EXPECT_EQ(list->GetModel().GetBand(1), RowBand::Grey);
        EXPECT_EQ(list->GetModel().GetBand(2), RowBand::LightBlue);
    }
}

TEST_F(ListsCommands, DeleteKeyInTheFlacListLeavesTheMp3ListsAlone)
{
    MaListe& flac = List(PageFlac);
    flac.SelectRow(0);
    List(PageMp3V2).SelectRow(0);
    ASSERT_TRUE(PumpUntil([&] { return m_menuStates.size() >= 2; }));
    m_menuStates.clear();

    SendKey(flac, wxEVT_KEY_DOWN, WXK_DELETE);
    EXPECT_EQ(flac.GetItemCount(), 0);
    EXPECT_EQ(List(PageMp3V2).GetItemCount(), 5);
    EXPECT_EQ(ShownSelection(List(PageMp3V1)), std::vector<long>{0});
    EXPECT_TRUE(wxFileExists(m_music + wxS("/A/f.flac")));

    ASSERT_TRUE(PumpUntil([&] { return m_menuStates.size() >= 2; }));
    EXPECT_EQ(m_menuStates, (std::vector<int>{EDIT_STATE_NONE_SELECTED, EDIT_STATE_LIST_EMPTY}));

    // Ctrl+Delete is not the command.
    List(PageMp3V2).SelectRow(1);
    SendKey(List(PageMp3V2), wxEVT_KEY_DOWN, WXK_DELETE, true);
    EXPECT_EQ(List(PageMp3V2).GetItemCount(), 5);
}

TEST_F(ListsCommands, HeaderClicksSortBothTwinsBothWaysKeepingTheSelection)
{
    ConfigWriteBool(wxS("/list/sort_by_dir"), false);
    MaListe& v2 = List(PageMp3V2);
    MaListe& v1 = List(PageMp3V1);
    v2.SelectRow(4);  // e.mp3, "With Cover"
    m_recorder.Clear();

    ClickHeader(v2, ColTitle);
    // Empty titles first (a, c in their order), then "With Cover", then the two "Zoë's Song".
    const std::vector<wxString> ascending = {wxS("a.mp3"), wxS("c.mp3"), wxS("e.mp3"), wxS("b.mp3"), wxS("d.mp3")};
    EXPECT_EQ(ColumnOf(v2, ColName), ascending);
    EXPECT_EQ(ColumnOf(v1, ColName), ascending) << "the twin is reordered row for row";
    EXPECT_EQ(ColumnOf(v1, ColTitle),
              (std::vector<wxString>{wxS("V1 Title"), wxS("V1 Title"), wxString(), wxString(), wxS("V1 Title")}));
    EXPECT_EQ(ColumnOf(v1, ColPath), ColumnOf(v2, ColPath));
    for (const MaListe* list : {&v2, &v1})
    {
        EXPECT_EQ(list->GetSortIndicator(), ColTitle);
        EXPECT_TRUE(list->IsAscendingSortIndicator());
        EXPECT_EQ(ShownSelection(*list), std::vector<long>{2}) << "the selection stays on e.mp3";
    }
    EXPECT_TRUE(m_recorder.reports.empty()) << "the same files stay selected";

    ClickHeader(v2, ColTitle);
    EXPECT_EQ(ColumnOf(v2, ColName),
              (std::vector<wxString>{wxS("d.mp3"), wxS("b.mp3"), wxS("e.mp3"), wxS("c.mp3"), wxS("a.mp3")}));
    EXPECT_EQ(ColumnOf(v1, ColName), ColumnOf(v2, ColName));
    EXPECT_FALSE(v2.IsAscendingSortIndicator());
    EXPECT_FALSE(v1.IsAscendingSortIndicator());

    // Another column starts ascending; the folder-first setting groups by folder.
    ConfigWriteBool(wxS("/list/sort_by_dir"), true);
    ClickHeader(v1, ColTrack);
    EXPECT_EQ(v1.GetSortIndicator(), ColTrack);
    EXPECT_TRUE(v1.IsAscendingSortIndicator());
    // ID3v1 tracks: a 3, c 3, d 3, others none; folder A before B.
    EXPECT_EQ(ColumnOf(v1, ColName),
              (std::vector<wxString>{wxS("b.mp3"), wxS("a.mp3"), wxS("e.mp3"), wxS("d.mp3"), wxS("c.mp3")}));
    EXPECT_EQ(ColumnOf(v2, ColName), ColumnOf(v1, ColName));
    EXPECT_EQ(v1.GetModel().GetBand(2), RowBand::LightBlue) << "bands follow the new order";

    v1.ClearSortMark();
    EXPECT_EQ(v1.GetSortIndicator(), -1);
    EXPECT_EQ(v1.GetSortState().column, ColTrack) << "the sort column is kept";
}

TEST_F(ListsCommands, RowMenuEntriesFollowTheSelection)
{
    struct Case
    {
        const char* what;
        MusicPage page;
        std::vector<long> selected;
        bool remove, selectAll, play;
    };
    const Case cases[] = {
        {"nothing selected", PageMp3V2, {}, false, true, false},
        {"one row", PageMp3V2, {1}, true, true, true},
        {"two rows", PageMp3V2, {1, 2}, true, true, true},
        {"empty list", PageOgg, {}, false, false, false},
    };
    for (const Case& c : cases)
    {
        MaListe& list = List(c.page);
        for (long row : c.selected)
            list.SelectRow(row);
        std::unique_ptr<wxMenu> menu(list.CreateRowMenu());
        EXPECT_TRUE(menu->IsEnabled(ID_LIST_REFRESH)) << c.what;
        EXPECT_EQ(menu->IsEnabled(ID_LIST_DELETE_SELECTED), c.remove) << c.what;
        EXPECT_EQ(menu->IsEnabled(ID_LIST_SELECT_ALL), c.selectAll) << c.what;
        EXPECT_EQ(menu->IsEnabled(ID_LIST_PLAY), c.play) << c.what;
        EXPECT_EQ(menu->IsEnabled(ID_LIST_ADVANCED_PROPERTIES), c.selected.size() == 1) << c.what;
        for (long row : c.selected)
            list.SelectRow(row, false);
    }
}

TEST_F(ListsCommands, ColumnWidthsAreStoredResetAndReadBack)
{
    MaListe& v2 = List(PageMp3V2);
    v2.SetColumnWidth(ColTitle, 321);
    v2.SetColumnWidth(ColPath, 77);
    v2.SaveColumnWidths();
    EXPECT_EQ(ConfigReadLong(wxS("/list/columnsWidth/title"), 0), 321);
    EXPECT_EQ(ConfigReadLong(wxS("/list/columnsWidth/dir"), 0), 77);
    EXPECT_EQ(ConfigReadLong(wxS("/list/columnsWidth/name"), 0), 210);

    // A new list pane starts from the stored widths.
    auto* other = new ListCtrlPanel(m_frame);
    EXPECT_EQ(other->GetChoicebook()->GetList(PageOgg)->GetColumnWidth(ColTitle), 321);
    EXPECT_EQ(other->GetChoicebook()->GetList(PageMp3V1)->GetColumnWidth(ColPath), 77);
    other->Destroy();

    // The header menu's reset (its item id is the column) goes back to the default.
    wxCommandEvent reset(wxEVT_MENU, ColTitle);
    v2.GetEventHandler()->ProcessEvent(reset);
    EXPECT_EQ(v2.GetColumnWidth(ColTitle), 100);
    v2.ResetColumnWidth(ColPath);
    EXPECT_EQ(v2.GetColumnWidth(ColPath), 220);
    v2.ResetColumnWidth(ColumnCount);
    EXPECT_EQ(v2.GetColumnWidth(ColName), 210);
}

// What the user sees of the header: "Reset column" must redraw it with the new widths, not
// only change the widths the list holds. Serial: the header is photographed on the screen.
class ListHeaderSerial : public ListsCommands
{
protected:
    // The column header: the list's child at its top; the rows' window sits below it.
    static wxWindow* HeaderOf(MaListe& list)
    {
        for (wxWindow* child : list.GetChildren())
            if (child->GetPosition().y == 0 && child->GetSize().y < list.GetSize().y / 2)
                return child;
        return nullptr;
    }
};

TEST_F(ListHeaderSerial, ResetColumnRedrawsTheHeader)
{
    MaListe& v2 = List(PageMp3V2);
    wxWindow* header = HeaderOf(v2);
    ASSERT_NE(header, nullptr);
    m_frame->Raise();
    int paints = 0;
    header->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    auto redrawn = [&] {
        const int before = paints;
        header->Refresh();
        header->Update();
        return PumpUntil([&] { return paints > before; });
    };
    v2.SetColumnWidth(ColTitle, 321);
    ASSERT_TRUE(redrawn());
    const wxImage wide = PictureOnScreen(*header);

    // A right click on the Title header, and the menu's only item, "Reset column", chosen
    // with the keyboard once the menu is open.
    const int paintsBefore = paints;
    bool menuOpened = false;
    v2.Bind(wxEVT_MENU_OPEN, [&menuOpened](wxMenuEvent& event) {
        event.Skip();
        if (menuOpened)
            return;
        menuOpened = true;
        wxTheApp->CallAfter([] {
            wxUIActionSimulator keyboard;
            keyboard.Char(WXK_DOWN);
            keyboard.Char(WXK_RETURN);
        });
    });
    wxUIActionSimulator mouse;
    ASSERT_TRUE(mouse.MouseMove(header->ClientToScreen(wxPoint(v2.GetColumnWidth(ColName) + 20, header->GetSize().y / 2))));
    Pump(50);
    ASSERT_TRUE(mouse.MouseClick(wxMOUSE_BTN_RIGHT));
    ASSERT_TRUE(PumpUntil([&] { return v2.GetColumnWidth(ColTitle) == 100; })) << "the menu did not reset the column";
    EXPECT_TRUE(menuOpened);
    // Drawn at least where the menu was.
    ASSERT_TRUE(PumpUntil([&] { return paints > paintsBefore; }));
    ASSERT_TRUE(FlushEvents());
    const wxImage shown = PictureOnScreen(*header);

    // Drawn from scratch, the header looks the same: it shows the new widths.
    ASSERT_TRUE(redrawn());
    const wxImage anew = PictureOnScreen(*header);
    EXPECT_TRUE(SamePixels(shown, anew)) << "the header still shows the old widths";
    EXPECT_FALSE(SamePixels(anew, wide)) << "a reset column changes what the header shows";
}
