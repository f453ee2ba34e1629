#pragma once
// What the music list tests share: a window holding the list pane, a recorder of the Edit
// menu states and of the selection reports, a temporary folder of real music files, and a
// scan run to its end.

#include <memory>
#include <utility>
#include <vector>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include "gui_test_support.h"

#include "gui/app/frame_ids.h"
#include "gui/list/list_ctrl_panel.h"
#include "gui/list/list_fill.h"
#include "gui/list/list_selection_listener.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/list/scan_job.h"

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

// A main window stand-in: the list pane, and the Edit menu states that reach it.
class ListsFrame : public wxFrame
{
public:
    ListsFrame() : wxFrame(nullptr, wxID_ANY, wxS("lists"), wxDefaultPosition, wxSize(900, 600))
    {
        m_panel = new ListCtrlPanel(this);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent& event) { menuStates.push_back(event.GetInt()); }, ID_EDIT_MENU_STATE);
        m_panel->GetChoicebook()->SetSelectionListener(&recorder);
        Show();
    }

    MonChoicebook& Book() const { return *m_panel->GetChoicebook(); }
    MaListe& List(MusicPage page) const { return *Book().GetList(page); }

    SelectionRecorder recorder;
    std::vector<int> menuStates;

private:
    ListCtrlPanel* m_panel;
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

// The test's fixture files copied under new relative names below a fresh folder.
inline wxString MakeMusicFolder(const wxString& root, const std::vector<std::pair<const char*, const char*>>& files)
{
    for (const auto& [fixture, relative] : files)
    {
        const wxString target = root + wxS("/") + wxString::FromUTF8(relative);
        wxFileName::Mkdir(wxFileName(target).GetPath(), 0700, wxPATH_MKDIR_FULL);
        const wxString source = wxString::FromUTF8(KESTREL_FIXTURES "/") + wxString::FromUTF8(fixture);
        if (fixture[0] == '\0')
            wxFile().Create(target, true);  // a non-music file beside the music
        else
            EXPECT_TRUE(wxCopyFile(source, target)) << relative;
    }
    return root;
}

// Scans `folder` as the tree does and fills the lists from what was found.
inline std::vector<wxString> ScanAndFill(MonChoicebook& book, const wxString& folder, bool recursive = true)
{
    ScanDoneCatcher owner;
    std::shared_ptr<ScanJob> job = StartScan(folder, recursive, &owner);
    EXPECT_TRUE(PumpUntil([&] { return owner.done > 0; }));
    EXPECT_EQ(owner.lastInt, -1);
    FillLists(book, job->GetPaths());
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

// A window with the list pane and a folder for the test's music files.
class ListsTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_frame = new ListsFrame;
        m_music = m_scratch + wxS("/music");
    }
    void TearDown() override
    {
        m_frame->Destroy();
        Pump(20);
        GuiTest::TearDown();
    }

    // Copies the files into m_music, fills the lists from it, and forgets the Edit menu
    // states and selection reports the fill made.
    void FillWith(const std::vector<std::pair<const char*, const char*>>& files)
    {
        MakeMusicFolder(m_music, files);
        ScanAndFill(m_frame->Book(), m_music);
        PumpUntil([&] { return m_frame->menuStates.size() >= PageCount; });
        m_frame->menuStates.clear();
        m_frame->recorder.Clear();
    }

    ListsFrame* m_frame = nullptr;
    wxString m_music;
};
