// Selection of the music lists: every changed row reported exactly once whatever the
// gesture, the two MP3 lists always holding the same selection, and the Edit menu states.

#include "lists_test_support.h"

class ListsSelection : public ListsTest
{
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        FillWith({{"id3v1v2.mp3", "a.mp3"},
                  {"id3v2.mp3", "b.mp3"},
                  {"id3v1.mp3", "c.mp3"},
                  {"notag.mp3", "d.mp3"},
                  {"tone.flac", "e.flac"}});
    }

    // Rows reported selected minus rows reported deselected, per row: each must end at 0 or 1.
    std::vector<int> NetReports(MusicPage page, long rows) const
    {
        std::vector<int> net(size_t(rows), 0);
        for (const SelectionRecorder::Report& report : m_recorder.reports)
            if (report.page == page)
                net[report.row] += report.selected ? 1 : -1;
        return net;
    }

    // Sends the mouse-button release that ends a click on the rows.
    void ReleaseMouseOver(MaListe& list)
    {
        for (wxWindow* child : list.GetChildren())
        {
            wxMouseEvent up(wxEVT_LEFT_UP);
            up.SetEventObject(child);
            child->GetEventHandler()->ProcessEvent(up);
        }
        Pump(20);
    }
};

TEST_F(ListsSelection, TwinsShareTheSelectionAndOnlyTheActingListReports)
{
    MaListe& v1 = List(PageMp3V1);
    MaListe& v2 = List(PageMp3V2);

    v1.SelectRow(1);
    EXPECT_EQ(ShownSelection(v1), std::vector<long>{1});
    EXPECT_EQ(ShownSelection(v2), std::vector<long>{1});
    EXPECT_EQ(v2.GetNextSelectedRow(-1), 1);
    ASSERT_EQ(m_recorder.reports.size(), 1u);
    EXPECT_EQ(m_recorder.reports[0].page, PageMp3V1);
    EXPECT_EQ(m_recorder.reports[0].row, 1);
    EXPECT_TRUE(m_recorder.reports[0].selected);

    // The control's own change of one row (a plain click) goes the same way, from the twin.
    v2.SetItemState(3, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_EQ(ShownSelection(v1), (std::vector<long>{1, 3}));
    ASSERT_EQ(m_recorder.reports.size(), 2u);
    EXPECT_EQ(m_recorder.reports[1].page, PageMp3V2);
    EXPECT_EQ(m_recorder.reports[1].row, 3);

    v1.SelectRow(1, false);
    v2.SelectRow(3, false);
    EXPECT_TRUE(ShownSelection(v1).empty());
    EXPECT_TRUE(ShownSelection(v2).empty());
    EXPECT_EQ(m_recorder.emptied, std::vector<MusicPage>{PageMp3V2});
    EXPECT_EQ(List(PageFlac).GetModel().GetSelectedCount(), 0);

    ASSERT_TRUE(PumpUntil([&] { return m_menuStates.size() >= 3; }));
    EXPECT_EQ(m_menuStates,
              (std::vector<int>{EDIT_STATE_ROWS_SELECTED, EDIT_STATE_ROWS_SELECTED, EDIT_STATE_NONE_SELECTED}));
}

TEST_F(ListsSelection, RangeChangesWithoutRowEventsAreReportedRowByRowOnce)
{
    MaListe& v2 = List(PageMp3V2);
    v2.SelectRow(0);
    m_recorder.Clear();

    // A Shift+click from row 0 to the last row: the virtual control selects the range
    // itself and sends no event for it (as SetItemState(-1) does); the click's release
    // makes the list look.
    v2.SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_TRUE(m_recorder.reports.empty());
    ReleaseMouseOver(v2);
    EXPECT_EQ(NetReports(PageMp3V2, 4), (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(m_recorder.reports.size(), 3u);
    EXPECT_EQ(ShownSelection(List(PageMp3V1)), (std::vector<long>{0, 1, 2, 3}));

    // A plain click on row 2: every other row is dropped at once, row 2 stays.
    m_recorder.Clear();
    v2.SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    v2.SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    ReleaseMouseOver(v2);
    EXPECT_EQ(NetReports(PageMp3V2, 4), (std::vector<int>{-1, -1, 0, -1}));
    EXPECT_EQ(m_recorder.reports.size(), 3u) << "row 2 deselected and reselected is no change";
    EXPECT_TRUE(m_recorder.emptied.empty());
    EXPECT_EQ(ShownSelection(List(PageMp3V1)), std::vector<long>{2});
}

TEST_F(ListsSelection, SelectAllByKeyMenuOrCallReportsEachNewRowOnce)
{
    MaListe& v1 = List(PageMp3V1);
    v1.SelectRow(2);
    m_recorder.Clear();

    wxKeyEvent ctrlA(wxEVT_KEY_DOWN);
    ctrlA.m_keyCode = 'A';
    ctrlA.m_controlDown = true;
    ctrlA.SetEventObject(&v1);
    v1.GetEventHandler()->ProcessEvent(ctrlA);
    wxKeyEvent release(wxEVT_KEY_UP);
    release.SetEventObject(&v1);
    v1.GetEventHandler()->ProcessEvent(release);

    EXPECT_EQ(NetReports(PageMp3V1, 4), (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(m_recorder.reports.size(), 3u);
    EXPECT_EQ(ShownSelection(List(PageMp3V2)), (std::vector<long>{0, 1, 2, 3}));

    // The Edit menu's select all (command 15) on the other twin: nothing new to report.
    m_recorder.Clear();
    wxCommandEvent selectAll(wxEVT_MENU, ID_LIST_SELECT_ALL);
    List(PageMp3V2).GetEventHandler()->AddPendingEvent(selectAll);
    Pump(50);
    EXPECT_TRUE(m_recorder.reports.empty());

    // Select all in the Flac list leaves the MP3 selection alone.
    List(PageFlac).SelectAllRows();
    EXPECT_EQ(ShownSelection(List(PageFlac)), std::vector<long>{0});
    EXPECT_EQ(List(PageMp3V2).GetModel().GetSelectedCount(), 4);
    ASSERT_EQ(m_recorder.reports.size(), 1u);
    EXPECT_EQ(m_recorder.reports[0].page, PageFlac);
}

TEST_F(ListsSelection, CellsOfSelectedRowsAndTheDraggedText)
{
    MaListe& v2 = List(PageMp3V2);
    const wxString folder = m_music;
    EXPECT_EQ(v2.GetSelectedPathsText(), wxString());

    v2.SelectRow(3);
    v2.SelectRow(1);
    long row = -1;
    EXPECT_EQ(v2.GetNextSelectedCell(ColName, row), wxS("b.mp3"));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(v2.GetNextSelectedCell(ColName, row), wxS("d.mp3"));
    EXPECT_EQ(v2.GetNextSelectedCell(ColName, row), wxString());
    EXPECT_EQ(row, -1);
    EXPECT_EQ(v2.GetCellText(-1, ColName), wxString());

    EXPECT_EQ(v2.GetSelectedPathsText(), folder + wxS("/b.mp3\n") + folder + wxS("/d.mp3"));
}
