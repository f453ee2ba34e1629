// The "Auto Track" window: numbering in list order with and without a restart per folder,
// one or both MP3 tags, a file that cannot be written, and which way of closing keeps the
// settings.

#include <sys/stat.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/config.h>

#include "book_test_support.h"
#include "busy_cursor_watch.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/track_frame.h"

// Builds six MP3 files in two folders, A and B, and one FLAC file in F.
class TrackNumbering : public BookTest
{
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        // m_mp3 keeps the order A/1 to B/3, and Tracks and TrackCells read the files in that
        // order. This is why a restart per folder reads "1 2 3 1 2 3 ".
        for (const wxChar* name :
             {wxS("A/1.mp3"), wxS("A/2.mp3"), wxS("A/3.mp3"), wxS("B/1.mp3"), wxS("B/2.mp3"), wxS("B/3.mp3")})
            m_mp3.push_back(AddMusic("id3v1v2.mp3", name));
        m_flac = AddMusic("tone.flac", wxS("F/x.flac"));
    }

    void Start()
    {
        MakeWindow();
        // Stops Start before listing when the window could not be made.
        ASSERT_FALSE(HasFatalFailure());
        ListMusic();
    }

    // Presses "Auto track"; the window it opened.
    TrackFrame* OpenTrackFrame()
    {
        // Each press opens another window, so the new one is the frame that was not there before
        // the click.
        std::vector<TrackFrame*> before = OpenFrames();
        Click(ID_BOOK_AUTO_TRACK);
        for (TrackFrame* frame : OpenFrames())
            if (std::find(before.begin(), before.end(), frame) == before.end())
                return frame;
        ADD_FAILURE() << "no Auto Track window";
        return nullptr;
    }

    std::vector<TrackFrame*> OpenFrames() const
    {
        std::vector<TrackFrame*> frames;
        for (wxWindow* child : m_book->GetChildren())
            if (auto* frame = dynamic_cast<TrackFrame*>(child); frame && !frame->IsBeingDeleted())
                frames.push_back(frame);
        return frames;
    }

    void Press(TrackFrame* frame, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        // The event carries the button found by its id in this frame, as a real click would. Pump
        // lets the handlers' queued work run.
        click.SetEventObject(wxWindow::FindWindowById(id, frame));
        frame->GetEventHandler()->ProcessEvent(click);
        Pump(20);
    }

    void SelectAllMp3()
    {
        for (const wxString& path : m_mp3)
            List(PageMp3V2).SelectRow(RowOfPath(PageMp3V2, path));
    }

    // Linear search by full path; returns -1 when the file is not on the page.
    long RowOfPath(MusicPage page, const wxString& path) const
    {
        for (long row = 0; row < List(page).GetModel().GetRowCount(); ++row)
            if (List(page).GetFullPath(row) == path)
                return row;
        return -1;
    }

    // Reads the track field of each MP3 from disk, each followed by a space. The tests pass 0 for
    // the ID3v1 tag and 1 for the ID3v2 tag.
    std::string Tracks(int version) const
    {
        std::string text;
        for (const wxString& path : m_mp3)
            text += FileTags(path, version)[TagField::Track].utf8_str().data() + std::string(" ");
        return text;
    }

    // The same string taken from the list's Track column, so the display can be compared with the
    // files.
    std::string TrackCells(MusicPage page) const
    {
        std::string text;
        for (const wxString& path : m_mp3)
            text += List(page).GetCellText(RowOfPath(page, path), ColTrack).utf8_str().data() + std::string(" ");
        return text;
    }

    std::vector<wxString> m_mp3;
    wxString m_flac;
};

TEST_F(TrackNumbering, TheWindowAndItsChoices)
{
    Start();
    TrackFrame* frame = OpenTrackFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTitle(), wxS("Auto Track"));
    EXPECT_EQ(frame->GetParent(), m_book);
    EXPECT_FALSE(frame->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(frame->HasFlag(wxMAXIMIZE_BOX));
    EXPECT_TRUE(frame->HasFlag(wxCLOSE_BOX));
    // The start choice holds "1" to "99", so index 98 is "99".
    EXPECT_EQ(frame->GetStartChoice()->GetCount(), 99u);
    EXPECT_EQ(frame->GetStartChoice()->GetStringSelection(), wxS("1"));
    EXPECT_EQ(frame->GetStartChoice()->GetString(98), wxS("99"));
    ASSERT_NE(frame->GetBothTagsCheckBox(), nullptr) << "opened on an MP3 page";
    EXPECT_FALSE(frame->GetBothTagsCheckBox()->GetValue());
    EXPECT_TRUE(frame->GetRestartCheckBox()->GetValue());
    EXPECT_TRUE(m_frame->IsEnabled()) << "not modal";
    TrackFrame* second = OpenTrackFrame();
    EXPECT_NE(second, frame) << "each press opens another window";
    EXPECT_EQ(OpenFrames().size(), 2u);
}

TEST_F(TrackNumbering, RestartingAtEachFolderAndNotRestarting)
{
    Start();
    // Read before generating, to show that Generate on the V2 page leaves the ID3v1 tag alone.
    const std::string v1Before = Tracks(0);
    SelectAllMp3();
    TrackFrame* frame = OpenTrackFrame();
    ASSERT_NE(frame, nullptr);

    Press(frame, ID_TRACK_GENERATE);
    // With restart on, numbering starts again at folder B.
    EXPECT_EQ(Tracks(1), "1 2 3 1 2 3 ");
    EXPECT_EQ(TrackCells(PageMp3V2), "1 2 3 1 2 3 ") << "the plain number";
    EXPECT_EQ(Tracks(0), v1Before) << "only the page's own tag";

    frame->GetRestartCheckBox()->SetValue(false);
    frame->GetStartChoice()->SetSelection(6);  // "7"
    Press(frame, ID_TRACK_GENERATE);
    // Without restart, numbering runs on across folders from 7: A gets 7 to 9 and B gets 10 to 12.
    EXPECT_EQ(Tracks(1), "7 8 9 10 11 12 ");
    EXPECT_EQ(TrackCells(PageMp3V2), "7 8 9 10 11 12 ");
}

// On the "MP3 ID3 V1" page with both versions: the ID3v1 tag first, the ID3v2 tag second,
// the same number in both, each list showing its own.
TEST_F(TrackNumbering, BothTagVersionsFromTheId3v1Page)
{
    Start();
    SelectAllMp3();
    // The rows are selected on the V2 page before the ID3v1 page is shown.
    ShowListPage(PageMp3V1);
    TrackFrame* frame = OpenTrackFrame();
    ASSERT_NE(frame, nullptr);
    frame->GetBothTagsCheckBox()->SetValue(true);
    frame->GetStartChoice()->SetSelection(4);  // "5"

    Press(frame, ID_TRACK_GENERATE);

    EXPECT_EQ(Tracks(0), "5 6 7 5 6 7 ");
    EXPECT_EQ(Tracks(1), "5 6 7 5 6 7 ");
    EXPECT_EQ(TrackCells(PageMp3V1), "5 6 7 5 6 7 ");
    EXPECT_EQ(TrackCells(PageMp3V2), "5 6 7 5 6 7 ");
}

// Opened on the Flac page: no both-versions box; switched to an MP3 page, Generate writes the
// page's own tag only, and Close keeps the restart choice but not the absent box's.
TEST_F(TrackNumbering, OpenedOnTheFlacPageAndTheCloseButtonSaves)
{
    // Set to true beforehand, so the check below shows that Close from the Flac page does not
    // write false over it.
    ConfigWriteBool(wxS("/trackframe/id3v1and2"), true);
    Start();
    ShowListPage(PageFlac);
    TrackFrame* frame = OpenTrackFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetBothTagsCheckBox(), nullptr);
    const std::string v1Before = Tracks(0);
    // The window stays open while the page changes; Generate acts on the page shown when it is
    // pressed.
    ShowListPage(PageMp3V2);
    SelectAllMp3();
    Press(frame, ID_TRACK_GENERATE);
    EXPECT_EQ(Tracks(1), "1 2 3 1 2 3 ");
    EXPECT_EQ(Tracks(0), v1Before);

    frame->GetRestartCheckBox()->SetValue(false);
    Press(frame, ID_TRACK_CLOSE);
    EXPECT_TRUE(PumpUntil([&] { return OpenFrames().empty(); }));
    // Read with a default of true, so false proves Close stored the unchecked box.
    EXPECT_FALSE(ConfigReadBool(wxS("/trackframe/restartOnFolder"), true));
    EXPECT_TRUE(ConfigReadBool(wxS("/trackframe/id3v1and2"), false)) << "untouched";

    // From an MP3 page the box is there and Close keeps it.
    TrackFrame* mp3Frame = OpenTrackFrame();
    ASSERT_NE(mp3Frame, nullptr);
    // A new window starts from the stored settings, not from its defaults.
    EXPECT_FALSE(mp3Frame->GetRestartCheckBox()->GetValue()) << "read back from the settings";
    EXPECT_TRUE(mp3Frame->GetBothTagsCheckBox()->GetValue());
    mp3Frame->GetBothTagsCheckBox()->SetValue(false);
    Press(mp3Frame, ID_TRACK_CLOSE);
    EXPECT_FALSE(ConfigReadBool(wxS("/trackframe/id3v1and2"), true));
}

TEST_F(TrackNumbering, TheCloseBoxSavesNothing)
{
    Start();
    TrackFrame* frame = OpenTrackFrame();
    ASSERT_NE(frame, nullptr);
    frame->GetRestartCheckBox()->SetValue(false);
    frame->GetBothTagsCheckBox()->SetValue(true);
    // Close() acts like the close box, not the Close button.
    frame->Close();
    EXPECT_TRUE(PumpUntil([&] { return OpenFrames().empty(); }));
    EXPECT_TRUE(ConfigReadBool(wxS("/trackframe/restartOnFolder"), true));
    EXPECT_FALSE(ConfigReadBool(wxS("/trackframe/id3v1and2"), false));
    // The defaults above could also mean a stored default value; Exists proves no key was written.
    EXPECT_FALSE(wxConfigBase::Get()->Exists(wxS("/trackframe/restartOnFolder")));
}

// A file that cannot be written: its row shows the number it still holds, tinted, and one
// message counts it; the other files are numbered.
TEST_F(TrackNumbering, AFileThatCannotBeWrittenIsReported)
{
    // Makes the second file, A/2, read-only for the whole test.
    ASSERT_EQ(::chmod(m_mp3[1].fn_str(), 0444), 0);
    Start();
    SelectAllMp3();
    TrackFrame* frame = OpenTrackFrame();
    ASSERT_NE(frame, nullptr);

    wxTEST_DIALOG(Press(frame, ID_TRACK_GENERATE),
                  ExpectMessageBox(wxS("1 error while performing task"), wxS("Error")));

    // The read-only file keeps the 7 it held, while the other five get their new numbers.
    EXPECT_EQ(Tracks(1), "1 7 3 1 2 3 ");
    EXPECT_EQ(TrackCells(PageMp3V2), "1 7 3 1 2 3 ") << "the row shows what the file holds";
    // Only the row of the file that failed is marked.
    EXPECT_TRUE(List(PageMp3V2).GetModel().IsMarkedFailed(RowOfPath(PageMp3V2, m_mp3[1])));
    EXPECT_FALSE(List(PageMp3V2).GetModel().IsMarkedFailed(RowOfPath(PageMp3V2, m_mp3[0])));
}

TEST_F(TrackNumbering, TheBusyCursorShowsWhileTheNumbersAreWritten)
{
    Start();
    SelectAllMp3();
    TrackFrame* frame = OpenTrackFrame();
    ASSERT_NE(frame, nullptr);
    // Created before the press, so every step of the run is observed.
    BusyCursorWatch watch;

    Press(frame, ID_TRACK_GENERATE);

    EXPECT_GT(watch.Steps(), 0) << "the numbers were written";
    // Every step that wrote a number ran under the busy cursor.
    EXPECT_EQ(watch.BusySteps(), watch.Steps());
    EXPECT_FALSE(wxIsBusy()) << "the usual cursor once the run is over";
}
