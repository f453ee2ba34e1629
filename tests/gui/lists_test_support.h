#pragma once
// What the music list tests share: the main window, a recorder of the Edit menu states and
// of the selection reports, a temporary folder of real music files, and a scan run to its
// end.

#include <memory>
#include <utility>
#include <vector>

#include <wx/filename.h>

#include "gui/app/frame_ids.h"
#include "gui/list/list_ctrl_panel.h"
#include "gui/list/list_fill.h"
#include "gui/list/list_selection_listener.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/list/scan_job.h"
#include "support/kestrel_window.h"
#include "support/music_folder.h"

// Every report a list makes, in order.
class SelectionRecorder : public ListSelectionListener
{
public:
    struct Report
    {
        MusicPage page;
        long row;
        bool selected;
        wxString name;  // the row's Name cell when it was reported
    };

    void OnRowSelectionChanged(MaListe& list, long row, bool selected) override
    {
        reports.push_back({list.GetPage(), row, selected, list.GetCellText(row, ColName)});
    }
    void OnSelectionEmptied(MaListe& list) override { emptied.push_back(list.GetPage()); }

    void Clear()
    {
        reports.clear();
        emptied.clear();
    }

    std::vector<Report> reports;
    std::vector<MusicPage> emptied;
};

// Receives the end of a scan.
class ScanDoneCatcher : public wxEvtHandler
{
public:
    ScanDoneCatcher()
    {
        Bind(
            wxEVT_MENU,
            [this](wxCommandEvent& event) {
                ++done;
                lastInt = event.GetInt();
            },
            ID_SCAN_DONE);
    }
    int done = 0;
    int lastInt = 0;
};

// Scans `folder` as the tree does and fills the lists from what was found, with the readers
// that read while the walk went on.
inline std::vector<wxString> ScanAndFill(MonChoicebook& book, const wxString& folder, bool recursive = true)
{
    ScanDoneCatcher owner;
    std::shared_ptr<ScanJob> job = StartScan(folder, recursive, &owner);
    EXPECT_TRUE(PumpUntil([&] { return owner.done > 0; }));
    EXPECT_EQ(owner.lastInt, -1);
    FillLists(book, job->GetPaths(), job->TakeReaders());
    return job->GetPaths();
}

inline std::vector<wxString> ColumnOf(const MaListe& list, int column)
{
    std::vector<wxString> cells;
    for (long row = 0; row < list.GetItemCount(); ++row)
        cells.push_back(list.GetItemText(row, column));
    return cells;
}

inline std::vector<long> ShownSelection(const MaListe& list)
{
    std::vector<long> rows;
    for (long row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemState(row, wxLIST_STATE_SELECTED))
            rows.push_back(row);
    return rows;
}

// The main window with its five lists, a folder for the test's music files, and a record of
// the Edit menu states and of the selection reports the lists make.
class ListsTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        MakeFrame();
        m_frame->Bind(
            wxEVT_MENU,
            [this](wxCommandEvent& event) {
                m_menuStates.push_back(event.GetInt());
                event.Skip();
            },
            ID_EDIT_MENU_STATE);
        Lists().SetSelectionListener(&m_recorder);
        m_frame->Show();
        m_music = m_scratch + wxS("/music");
    }

    // Copies the files into m_music, fills the lists from it, and forgets the Edit menu
    // states and selection reports the fill made.
    void FillWith(const std::vector<std::pair<const char*, const char*>>& files)
    {
        MakeMusicFolder(m_music, files);
        ScanAndFill(Lists(), m_music);
        PumpUntil([&] { return m_menuStates.size() >= PageCount; });
        m_menuStates.clear();
        m_recorder.Clear();
    }

    SelectionRecorder m_recorder;
    std::vector<int> m_menuStates;
    wxString m_music;
};
