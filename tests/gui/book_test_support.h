#pragma once
// The operations notebook under test in a window like the main one: the folder tree and the
// five music lists above the notebook, over a folder of copies of the fixture files.

#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>

#include "core/app/config.h"
#include "core/ops/tag_values.h"
#include "core/tags/music_file.h"
#include "gui/list/list_ctrl_panel.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/list/scan_job.h"
#include "gui/nav/combo_box.h"
#include "gui/nav/mon_arbo.h"
#include "gui/ops/mon_book.h"
#include "gui/ops/tag_box.h"
#include "gui/ops/tags_page.h"
#include "gui_test_support.h"

// Readable wxString values in assertion messages.
inline void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_str().data() << '"';
}

// A message box that must show `message` under `caption`, answered with `answer`;
// `whileShown` looks at the windows while the box is up.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox>
{
public:
    ExpectMessageBox(const wxString& message, const wxString& caption, int answer = wxID_OK,
                     std::function<void()> whileShown = {})
        : m_message(message), m_caption(caption), m_answer(answer), m_whileShown(std::move(whileShown))
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), m_message);
        EXPECT_EQ(dialog->GetCaption(), m_caption);
        if (m_whileShown)
            m_whileShown();
        return m_answer;
    }

    wxString GetDefaultDescription() const override { return wxS("message box \"") + m_message + wxS("\""); }

private:
    wxString m_message;
    wxString m_caption;
    int m_answer;
    std::function<void()> m_whileShown;
};

// The generic progress window may ask the modal hook although it is not modal (and then
// ignores the answer); inside wxTEST_DIALOG it is expected as an optional dialog.
inline wxExpectDismissableModal<wxGenericProgressDialog> ExpectProgressWindow()
{
    return wxExpectDismissableModal<wxGenericProgressDialog>(wxID_OK).Optional();
}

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

class BookTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // Without an active event loop the progress window makes one of its own and frees it
        // when it goes, possibly while the test is yielding inside it.
        m_loop.reset(wxTheApp->GetTraits()->CreateEventLoop());
        m_activeLoop = std::make_unique<wxEventLoopActivator>(m_loop.get());
        m_music = m_scratch + wxS("/music");
        ASSERT_TRUE(wxFileName::Mkdir(m_music, 0700, wxPATH_MKDIR_FULL));
    }

    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        Pump(20);
        m_activeLoop.reset();
        m_loop.reset();
        GuiTest::TearDown();
    }

    // Copies a fixture to a path relative to the music folder; returns the full path.
    wxString AddMusic(const char* fixture, const wxString& relative)
    {
        const wxString target = m_music + wxS("/") + relative;
        wxFileName::Mkdir(wxFileName(target).GetPath(), 0700, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(wxCopyFile(wxString::FromUTF8(KESTREL_FIXTURES "/") + wxString::FromUTF8(fixture), target));
        return target;
    }

    // Builds the window; settings the notebook reads at construction must be written before.
    void MakeWindow()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("book"), wxDefaultPosition, wxSize(1100, 760));
        auto* folderPane = new wxPanel(m_frame);
        auto* listPane = new ListCtrlPanel(m_frame);
        m_lists = listPane->GetChoicebook();
        m_tree = new MonArbo(folderPane, m_lists);
        auto* folderSizer = new wxBoxSizer(wxVERTICAL);
        folderSizer->Add(m_tree, 1, wxEXPAND);
        folderPane->SetSizer(folderSizer);
        m_book = new MonBook(m_frame);
        m_book->SetChoicebook(m_lists);
        m_book->SetTree(m_tree);
        m_book->SetDirectoryPicker([this](wxWindow*, const wxString& message) {
            m_pickerMessages.push_back(message);
            return m_pickedFolder;
        });

        auto* panes = new wxBoxSizer(wxHORIZONTAL);
        panes->Add(folderPane, 1, wxEXPAND);
        panes->Add(listPane, 3, wxEXPAND);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(panes, 1, wxEXPAND);
        sizer->Add(m_book, 0, wxEXPAND);
        m_frame->SetSizer(sizer);
        m_tree->Bind(
            wxEVT_MENU,
            [this](wxCommandEvent& event) {
                ++m_scansDone;
                event.Skip();
            },
            ID_SCAN_DONE);
        m_frame->Show();
        m_frame->Layout();
        ASSERT_TRUE(PumpUntil([this] { return m_frame->IsShownOnScreen(); }));
    }

    // Selects the music folder in the tree and waits until its files are listed.
    void ListMusic()
    {
        const int before = m_scansDone;
        m_tree->SetPath(m_music);
        WaitForScan(before + 1);
    }

    void WaitForScan(int count)
    {
        ASSERT_TRUE(PumpUntil([&] { return m_scansDone >= count && !m_tree->IsScanning(); }))
            << m_scansDone << " scans done";
    }

    MaListe& List(MusicPage page) const { return *m_lists->GetList(page); }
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
    void SettleFields() { Pump(30); }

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

    std::unique_ptr<wxEventLoopBase> m_loop;
    std::unique_ptr<wxEventLoopActivator> m_activeLoop;
    wxString m_music;
    wxFrame* m_frame = nullptr;
    MonChoicebook* m_lists = nullptr;
    MonArbo* m_tree = nullptr;
    MonBook* m_book = nullptr;
    int m_scansDone = 0;
    wxString m_pickedFolder;  // what the folder picker answers ("" = cancelled)
    std::vector<wxString> m_pickerMessages;
};

inline void PrintTo(const TagValues& values, std::ostream* out)
{
    *out << "{";
    for (const wxString& text : values.text)
        *out << '"' << text.utf8_str().data() << "\" ";
    *out << "}";
}
