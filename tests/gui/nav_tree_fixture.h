#pragma once
// The main window's folder pane (path combo above the tree) and lists over a small library
// (NavLibrary) made of copies of the fixtures:
//   A/id3v1v2.mp3, A/Sub/tone.flac, Alpha/, alpine/, B/tone.ogg, C/, D/

#include <wx/filefn.h>
#include <wx/filename.h>

#include "core/app/config.h"
#include "core/list/music_list_model.h"
#include "gui/app/frame_ids.h"
#include "gui/list/list_ctrl_panel.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/list/scan_job.h"
#include "gui/nav/combo_path.h"
#include "gui/nav/mon_arbo.h"
#include "support/kestrel_window.h"

// The library on disk.
class NavLibrary
{
public:
    void Create(const wxString& root)
    {
        m_root = root;
        for (const wchar_t* folder : {L"/A/Sub", L"/Alpha", L"/alpine", L"/B", L"/C", L"/D"})
            ASSERT_TRUE(wxFileName::Mkdir(m_root + folder, 0700, wxPATH_MKDIR_FULL));
        AddFixture(wxS("id3v1v2.mp3"), wxS("A/id3v1v2.mp3"));
        AddFixture(wxS("tone.flac"), wxS("A/Sub/tone.flac"));
        AddFixture(wxS("tone.ogg"), wxS("B/tone.ogg"));
    }

    void AddFixture(const wxString& fixture, const wxString& target) const
    {
        ASSERT_TRUE(wxCopyFile(wxS(KESTREL_FIXTURES "/") + fixture, Folder(target)));
    }

    const wxString& Root() const { return m_root; }
    wxString Folder(const wxString& relative) const { return m_root + wxS("/") + relative; }

private:
    wxString m_root;
};

// Writes a folder history to the settings, oldest entry first.
inline void StoreHistory(std::initializer_list<wxString> entries, long index)
{
    int k = 0;
    for (const wxString& entry : entries)
        ConfigWriteString(wxString::Format(wxS("/tree/history/path%d"), ++k), entry);
    ConfigWriteLong(wxS("/tree/history/index"), index);
}

class NavTreeTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        m_library.Create(m_scratch + wxS("/library"));
        m_root = m_library.Root();
    }

    void AddFixture(const wxString& fixture, const wxString& target) { m_library.AddFixture(fixture, target); }
    wxString Folder(const wxString& relative) const { return m_library.Folder(relative); }

    // Shows the main window; settings the tree reads at construction must be written before.
    void MakeWindow()
    {
        MakeFrame();
        m_lists = &Lists();
        m_combo = &PathCombo();
        m_tree = &Tree();
        m_frame->Bind(
            wxEVT_MENU,
            [this](wxCommandEvent& event) {
                ++m_historyEvents;
                event.Skip();
            },
            ID_HISTORY_CHANGED);
        m_frame->Show();
        ASSERT_TRUE(PumpUntil([this] { return m_frame->IsShownOnScreen(); }));
    }

    // What a click on the folder does: the tree's own selection, with no flag set.
    void SelectLikeUser(const wxString& folder) { m_tree->SetPath(folder); }

    long Rows(MusicPage page) const { return m_lists->GetList(page)->GetModel().GetRowCount(); }

    NavLibrary m_library;
    wxString m_root;
    MonChoicebook* m_lists = nullptr;
    ComboPath* m_combo = nullptr;
    MonArbo* m_tree = nullptr;
    int m_historyEvents = 0;
};
