#pragma once
// The operations notebook under test in the main window, over a folder of copies of the
// fixture files.

#include <memory>
#include <vector>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "core/app/config.h"
#include "core/ops/tag_values.h"
#include "core/tags/music_file.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/nav/combo_box.h"
#include "gui/nav/mon_arbo.h"
#include "gui/ops/mon_book.h"
#include "gui/ops/tag_box.h"
#include "gui/ops/tags_page.h"
#include "support/kestrel_window.h"
#include "support/music_folder.h"

// The whole content of a file ("" when it cannot be read).
inline std::string FileBytes(const wxString& path)
{
    wxFFile file;
    if (!wxFileExists(path) || !file.Open(path, wxS("rb")))
        return std::string();
    std::string bytes(size_t(file.Length()), '\0');
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

class BookTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        m_music = m_scratch + wxS("/music");
        ASSERT_TRUE(wxFileName::Mkdir(m_music, 0700, wxPATH_MKDIR_FULL));
    }

    // Copies a fixture to a path relative to the music folder; returns the full path.
    wxString AddMusic(const char* fixture, const wxString& relative) { return ::AddMusic(m_music, fixture, relative); }

    // Shows the main window; settings the notebook reads at construction must be written before.
    void MakeWindow()
    {
        MakeFrame();
        m_frame->SetSize(1100, 760);
        m_lists = &Lists();
        m_tree = &Tree();
        m_book = &Book();
        m_frame->Show();
        // The window manager may show the window at another size first.
        ASSERT_TRUE(
            PumpUntil([this] { return m_frame->IsShownOnScreen() && m_frame->GetSize() == wxSize(1100, 760); }));
    }

    // Selects the music folder in the tree and waits until its files are listed.
    void ListMusic()
    {
        const int before = m_scansDone;
        m_tree->SetPath(m_music);
        WaitForScans(before + 1);
    }

    TagBox& LeftBox() const { return m_book->GetTagsPage()->GetLeftBox(); }
    TagBox& RightBox() const { return m_book->GetTagsPage()->GetRightBox(); }

    // The row of `list` whose Name cell is `name`, -1 when there is none.
    long RowNamed(MusicPage page, const wxString& name) const
    {
        const MaListe& list = List(page);
        for (long row = 0; row < list.GetModel().GetRowCount(); ++row)
            if (list.GetCellText(row, ColName) == name)
                return row;
        return -1;
    }

    void SelectNamed(MusicPage page, std::initializer_list<const wchar_t*> names)
    {
        for (const wchar_t* name : names)
        {
            const long row = RowNamed(page, name);
            ASSERT_NE(row, -1) << wxString(name);
            List(page).SelectRow(row);
        }
    }

    // Lets the fields follow the selection (the refresh runs once the changes are in).
    void SettleFields() { ASSERT_TRUE(FlushEvents()); }

    // Shows a page of the list choicebook as the user's choice does (with its event).
    void ShowListPage(MusicPage page) { m_lists->SetSelection(page); }

    // Presses a notebook button by its id.
    void Click(int id)
    {
        wxWindow* button = wxWindow::FindWindowById(id, m_book);
        ASSERT_NE(button, nullptr) << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    // The tag `version` (0 ID3v1 or the only tag, 1 ID3v2) of a file as it is on disk.
    static TagValues FileTags(const wxString& path, int version)
    {
        std::unique_ptr<MusicFormat> format = MusicFile(path).OpenFormat(version);
        return format ? ReadTagValues(*format) : TagValues();
    }

    static TagValues Tags(const wxString& title, const wxString& artist, const wxString& album, const wxString& year,
                          const wxString& genre, const wxString& track)
    {
        TagValues values;
        values[TagField::Title] = title;
        values[TagField::Artist] = artist;
        values[TagField::Album] = album;
        values[TagField::Year] = year;
        values[TagField::Genre] = genre;
        values[TagField::Track] = track;
        return values;
    }

    TagValues RowTags(MusicPage page, long row) const
    {
        const MaListe& list = List(page);
        return Tags(list.GetCellText(row, ColTitle), list.GetCellText(row, ColArtist), list.GetCellText(row, ColAlbum),
                    list.GetCellText(row, ColYear), list.GetCellText(row, ColGenre), list.GetCellText(row, ColTrack));
    }

    wxString m_music;
    MonChoicebook* m_lists = nullptr;
    MonArbo* m_tree = nullptr;
    MonBook* m_book = nullptr;
};

inline void PrintTo(const TagValues& values, std::ostream* out)
{
    *out << "{";
    for (const wxString& text : values.text)
        *out << '"' << text.utf8_str().data() << "\" ";
    *out << "}";
}
