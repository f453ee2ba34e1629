// Organize: "Copy to...", "Move to..." and "Quick move" filing the selected rows into folders
// built from their tags, on the worker behind the progress window, with the failed rows
// marked, one report at the end and the folder listed again.

#include <wx/dir.h>
#include <wx/stattext.h>

#include "book_test_support.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/organize_operation.h"
#include "gui/ops/organize_page.h"

namespace
{

size_t FilesBelow(const wxString& folder)
{
    wxArrayString files;
    return wxDir::Exists(folder) ? wxDir::GetAllFiles(folder, &files) : 0;
}

bool ProgressWindowShown()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<wxGenericProgressDialog*>(window) && window->IsShown())
            return true;
    return false;
}

}  // namespace

class BookOrganize : public BookTest
{
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        m_destination = m_scratch + wxS("/sorted");
        ASSERT_TRUE(wxFileName::Mkdir(m_destination, 0700));
    }

    // Lists the music folder, types the pattern and selects every MP3 row.
    void Prepare(const wxString& pattern)
    {
        MakeWindow();
        ListMusic();
        m_book->GetOrganizePage()->GetPatternField()->SetValue(pattern);
        for (long row = 0; row < List(PageMp3V2).GetModel().GetRowCount(); ++row)
            List(PageMp3V2).SelectRow(row);
    }

    // Presses a button and waits until the run has ended and the folder has been listed again.
    void RunOrganize(int buttonId)
    {
        const int scans = m_scansDone;
        Click(buttonId);
        EXPECT_TRUE(PumpUntil([&] { return m_book->GetOrganizeOperation() == nullptr; }));
        WaitForScans(scans + 1);
    }

    // Where the pattern "%1/%2" files the fixtures whose ID3v2 artist is "Kestrel Ensemble"
    // and album "Übergang": the accent is folded in the folder name.
    wxString InEnsembleAlbum(const wxString& name) const
    {
        return m_destination + wxS("/Kestrel Ensemble/Ubergang/") + name;
    }

    wxString m_destination;
};

// Two different files named 01.mp3 are filed into the same album folder: the first is
// copied, the second fails, stays where it is and is reported; the first copy survives.
TEST_F(BookOrganize, CopyToFilesTheRowsAndReportsTheOneThatFailed)
{
    const wxString first = AddMusic("id3v2.mp3", wxS("x/01.mp3"));
    const wxString second = AddMusic("id3v1v2.mp3", wxS("y/01.mp3"));
    const wxString untagged = AddMusic("notag.mp3", wxS("z/c.mp3"));
    for (const wxString& file : {first, second})
        ASSERT_EQ(FileTags(file, 1)[TagField::Album], wxString::FromUTF8("\xc3\x9c"
                                                                         "bergang"));
    Prepare(wxS("%1/%2"));
    m_pickedFolder = m_destination;

    const long failedRow = RowNamed(PageMp3V2, wxS("01.mp3")) + 1;
    ASSERT_EQ(List(PageMp3V2).GetFullPath(failedRow), second);
    auto checkMarks = [&] {
        for (long row = 0; row < 3; ++row)
        {
            EXPECT_EQ(List(PageMp3V2).GetModel().IsMarkedFailed(row), row == failedRow) << row;
            EXPECT_EQ(List(PageMp3V1).GetModel().IsMarkedFailed(row), row == failedRow) << row;
        }
    };
    wxTEST_DIALOG(RunOrganize(ID_BOOK_COPY_TO), ExpectProgressWindow(),
                  ExpectMessageBox(wxS("1 error while performing task"), wxS("Error"), wxID_OK, checkMarks));

    EXPECT_EQ(m_pickerMessages, std::vector<wxString>{wxS("Please choose a directory")});
    EXPECT_EQ(FileBytes(InEnsembleAlbum(wxS("01.mp3"))), FileBytes(first));
    EXPECT_TRUE(wxFileExists(m_destination + wxS("/Unknown artist/Unknown album/c.mp3")));
    EXPECT_EQ(FilesBelow(m_destination), 2u);
    for (const wxString& source : {first, second, untagged})
        EXPECT_TRUE(wxFileExists(source)) << "a copy leaves the sources";
    EXPECT_FALSE(ProgressWindowShown());
    EXPECT_FALSE(List(PageMp3V2).GetModel().IsMarkedFailed(failedRow)) << "the new listing has no marks";
    EXPECT_TRUE(ConfigReadString(wxS("/notebook/tab_2/quickmove"), wxString()).empty());
}

TEST_F(BookOrganize, MoveToFilesTheRowsAndRemembersTheFolder)
{
    const wxString tagged = AddMusic("id3v2.mp3", wxS("x/01.mp3"));
    const wxString untagged = AddMusic("notag.mp3", wxS("z/c.mp3"));
    const wxString target = InEnsembleAlbum(wxS("01.mp3"));
    const std::string bytes = FileBytes(tagged);
    Prepare(wxS("%1/%2"));
    m_pickedFolder = m_destination;

    wxTEST_DIALOG(RunOrganize(ID_BOOK_MOVE_TO), ExpectProgressWindow());

    EXPECT_EQ(FileBytes(target), bytes);
    EXPECT_TRUE(wxFileExists(m_destination + wxS("/Unknown artist/Unknown album/c.mp3")));
    EXPECT_FALSE(wxFileExists(tagged));
    EXPECT_FALSE(wxFileExists(untagged));
    EXPECT_FALSE(wxDirExists(m_music + wxS("/x"))) << "emptied folders go";
    EXPECT_EQ(ConfigReadString(wxS("/notebook/tab_2/quickmove"), wxString()), m_destination);
    EXPECT_EQ(m_book->GetOrganizePage()->GetQuickMoveLabel()->GetLabelText(),
              wxS("Current quick directory : ") + m_destination);
    EXPECT_EQ(List(PageMp3V2).GetModel().GetRowCount(), 0) << "the moved files left the listed folder";
}

TEST_F(BookOrganize, QuickMoveFilesIntoTheRememberedFolderWithoutAsking)
{
    const wxString tagged = AddMusic("id3v2.mp3", wxS("x/01.mp3"));
    const wxString target = InEnsembleAlbum(wxS("01.mp3"));
    ConfigWriteString(wxS("/notebook/tab_2/quickmove"), m_destination);
    Prepare(wxS("%1/%2"));

    wxTEST_DIALOG(RunOrganize(ID_BOOK_QUICK_MOVE), ExpectProgressWindow());

    EXPECT_TRUE(m_pickerMessages.empty());
    EXPECT_TRUE(wxFileExists(target));
    EXPECT_FALSE(wxFileExists(tagged));
}

TEST_F(BookOrganize, QuickMoveIntoAFolderDeletedSinceSaysSoAndMovesNothing)
{
    const wxString tagged = AddMusic("id3v2.mp3", wxS("x/01.mp3"));
    ConfigWriteString(wxS("/notebook/tab_2/quickmove"), m_destination);
    ASSERT_TRUE(wxFileName::Rmdir(m_destination));
    Prepare(wxS("%1/%2"));

    wxTEST_DIALOG(Click(ID_BOOK_QUICK_MOVE), ExpectMessageBox(wxS("No such directory. Please use 'Move to...' button."),
                                                              wxS("Unable to perform task")));

    EXPECT_EQ(m_book->GetOrganizeOperation(), nullptr);
    EXPECT_TRUE(wxFileExists(tagged));
    EXPECT_FALSE(wxDirExists(m_destination));
}

// Nothing starts without a pattern, without a selection, or without a chosen folder.
TEST_F(BookOrganize, NothingStartsWithoutPatternSelectionOrFolder)
{
    const wxString tagged = AddMusic("id3v2.mp3", wxS("x/01.mp3"));
    Prepare(wxString());
    m_pickedFolder = m_destination;
    Click(ID_BOOK_COPY_TO);  // an empty pattern: no question, no message
    EXPECT_TRUE(m_pickerMessages.empty());

    m_book->GetOrganizePage()->GetPatternField()->SetValue(wxS("%1"));
    List(PageMp3V2).SelectRow(0, false);
    wxTEST_DIALOG(Click(ID_BOOK_MOVE_TO), ExpectMessageBox(wxS("No files selected!"), wxS("Unable to perform task")));
    EXPECT_TRUE(m_pickerMessages.empty());

    List(PageMp3V2).SelectRow(0);
    m_pickedFolder.clear();  // the folder dialog was cancelled
    Click(ID_BOOK_MOVE_TO);
    EXPECT_EQ(m_pickerMessages.size(), 1u);
    EXPECT_EQ(m_book->GetOrganizeOperation(), nullptr);
    EXPECT_TRUE(wxFileExists(tagged));
    EXPECT_TRUE(ConfigReadString(wxS("/notebook/tab_2/quickmove"), wxString()).empty());
}

// Cancel stops the run after the file in hand; the progress window, which never reaches
// 100 then, is closed all the same.
TEST_F(BookOrganize, CancelClosesTheProgressWindow)
{
    // Enough files that the worker is far from the last one when the Cancel arrives.
    constexpr size_t kFiles = 100;
    for (size_t i = 0; i < kFiles; ++i)
        AddMusic("notag.mp3", wxString::Format(wxS("x/%03zu.mp3"), i));
    Prepare(wxS("%3"));
    m_pickedFolder = m_destination;

    auto cancelAtOnce = [&] {
        const int scans = m_scansDone;
        Click(ID_BOOK_COPY_TO);
        const OrganizeOperation* run = m_book->GetOrganizeOperation();
        ASSERT_NE(run, nullptr);
        wxWindow* progress = run->GetProgressWindow();
        ASSERT_NE(progress, nullptr);
        wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
        cancel.SetEventObject(progress);
        progress->GetEventHandler()->ProcessEvent(cancel);
        EXPECT_TRUE(PumpUntil([&] { return m_book->GetOrganizeOperation() == nullptr; }));
        WaitForScans(scans + 1);
    };
    wxTEST_DIALOG(cancelAtOnce(), ExpectProgressWindow());

    EXPECT_FALSE(ProgressWindowShown());
    EXPECT_LT(FilesBelow(m_destination), kFiles) << "the run went on to its end";
    EXPECT_TRUE(m_frame->IsEnabled()) << "the windows the progress window disabled work again";
}
