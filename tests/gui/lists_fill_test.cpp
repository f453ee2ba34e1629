// Filling the five lists from a folder scan: which list each file goes to, the order, the
// cells, the colour bands and the Edit menu states, on real files in a temporary folder.

#include <algorithm>

#include <wx/eventfilter.h>
#include <wx/progdlg.h>

#include "lists_test_support.h"

#include "core/tags/music_file.h"

using ListsFill = ListsTest;

TEST_F(ListsFill, EachFileGoesToTheListOfItsFormatInOrdinalPathOrder)
{
    // The upper- and mixed-case extensions (A.MP3, c.Ogg) and the .m4p name check how files are
    // sorted into the lists by extension.
    MakeMusicFolder(m_music, {{"id3v1v2.mp3", "A.MP3"},
                              {"id3v2.mp3", "M/Z.mp3"},
                              {"id3v1.mp3", "M/a.mp3"},
                              {"notag.mp3", ".hidden/e.mp3"},
                              {"tone.flac", "b.flac"},
                              {"tone.ogg", "c.Ogg"},
                              {"tone.m4a", "d.m4p"},
                              {"", "notes.txt"}});
    ScanAndFill(Lists(), m_music);

    const MaListe& v2 = List(PageMp3V2);
    const MaListe& v1 = List(PageMp3V1);
    // Ordinal order compares code points after m_music: "." (0x2E) < "A" (0x41) < "M", and inside
    // M, "Z" (0x5A) < "a" (0x61). That gives .hidden/e.mp3, A.MP3, M/Z.mp3, M/a.mp3.
    const std::vector<wxString> mp3Names = {wxS("e.mp3"), wxS("A.MP3"), wxS("Z.mp3"), wxS("a.mp3")};
    EXPECT_EQ(ColumnOf(v2, ColName), mp3Names) << "hidden folders included, ordinal order";
    EXPECT_EQ(ColumnOf(v1, ColName), mp3Names);
    // The path column holds the containing folder; A.MP3 sits at the root, so its cell is m_music
    // itself.
    EXPECT_EQ(ColumnOf(v2, ColPath),
              (std::vector<wxString>{m_music + wxS("/.hidden"), m_music, m_music + wxS("/M"), m_music + wxS("/M")}));
    EXPECT_EQ(ColumnOf(v1, ColPath), ColumnOf(v2, ColPath));
    // Both twins read the same file, so their lengths agree even though their tags differ.
    EXPECT_EQ(ColumnOf(v1, ColLength), ColumnOf(v2, ColLength));

    // Each MP3 list shows its own tag version of the same file.
    const wxString zoe = wxString::FromUTF8("Zoë's Song");
    EXPECT_EQ(ColumnOf(v2, ColTitle), (std::vector<wxString>{wxString(), zoe, zoe, wxString()}));
    EXPECT_EQ(ColumnOf(v1, ColTitle),
              (std::vector<wxString>{wxString(), wxS("V1 Title"), wxString(), wxS("V1 Title")}));
    // Row 1 is A.MP3 from id3v1v2.mp3, whose two tag versions carry different years, so each list
    // shows its own.
    EXPECT_EQ(v2.GetItemText(1, ColYear), wxS("2004"));
    EXPECT_EQ(v1.GetItemText(1, ColYear), wxS("1999"));
    EXPECT_EQ(v1.GetItemText(1, ColTrack), wxS("3"));
    // The length is shown as minutes:seconds.
    EXPECT_EQ(v2.GetItemText(0, ColLength), wxS("0:02"));

    EXPECT_EQ(ColumnOf(List(PageFlac), ColName), std::vector<wxString>{wxS("b.flac")});
    EXPECT_EQ(List(PageFlac).GetItemText(0, ColTitle), wxS("Flac Title"));
    EXPECT_EQ(ColumnOf(List(PageOgg), ColName), std::vector<wxString>{wxS("c.Ogg")});
    EXPECT_EQ(List(PageOgg).GetItemText(0, ColArtist), wxS("Ogg Artist"));
    EXPECT_EQ(ColumnOf(List(PageMp4), ColName), std::vector<wxString>{wxS("d.m4p")});
    EXPECT_EQ(List(PageMp4).GetItemText(0, ColAlbum), wxS("M4A Album"));

    // Bands: .hidden, then the root, then M with two rows.
    const MusicListModel& model = v2.GetModel();
    // As expected here, a folder's first row alternates between White and LightBlue from one
    // folder to the next, and the M folder's second row is Grey.
    EXPECT_EQ(model.GetBand(0), RowBand::White);
    EXPECT_EQ(model.GetBand(1), RowBand::LightBlue);
    EXPECT_EQ(model.GetBand(2), RowBand::White);
    EXPECT_EQ(model.GetBand(3), RowBand::Grey);

    // Files were found: every list reports "rows, none selected".
    ASSERT_TRUE(PumpUntil([&] { return m_menuStates.size() >= PageCount; }));
    EXPECT_EQ(m_menuStates, std::vector<int>(PageCount, EDIT_STATE_NONE_SELECTED));
}

TEST_F(ListsFill, FollowsTheRecursionChoice)
{
    // The FLAC file is two levels down, so only a recursive scan reaches it.
    MakeMusicFolder(m_music, {{"id3v2.mp3", "top.mp3"}, {"tone.flac", "sub/deeper/low.flac"}});
    struct Case
    {
        bool recursive;
        long mp3Rows;
        long flacRows;
    };
    // Each ScanAndFill refills the lists rather than adding to them, so the MP3 count stays 1 on
    // the second pass.
    for (const Case c : {Case{false, 1, 0}, Case{true, 1, 1}})
    {
        ScanAndFill(Lists(), m_music, c.recursive);
        EXPECT_EQ(List(PageMp3V2).GetItemCount(), c.mp3Rows) << c.recursive;
        EXPECT_EQ(List(PageFlac).GetItemCount(), c.flacRows) << c.recursive;
    }
}

TEST_F(ListsFill, BrokenFilesStillGetTheirRows)
{
    MakeMusicFolder(m_music,
                    {{"truncated.mp3", "cut.mp3"}, {"garbage.flac", "noise.flac"}, {"truncated.m4a", "cut.m4a"}});
    ScanAndFill(Lists(), m_music);

    // An unreadable length shows as "?", but the file still gets its row. A FLAC file whose tags
    // cannot be read keeps an empty title.
    EXPECT_EQ(ColumnOf(List(PageMp3V1), ColLength), std::vector<wxString>{wxS("?")});
    EXPECT_EQ(ColumnOf(List(PageFlac), ColName), std::vector<wxString>{wxS("noise.flac")});
    EXPECT_EQ(ColumnOf(List(PageFlac), ColTitle), std::vector<wxString>{wxString()});
    EXPECT_EQ(ColumnOf(List(PageMp4), ColLength), std::vector<wxString>{wxS("?")});
}

TEST_F(ListsFill, EmptyOrMissingFolderEmptiesEveryList)
{
    // The first fill leaves rows behind, so emptying the lists is observable.
    MakeMusicFolder(m_music, {{"id3v2.mp3", "one.mp3"}, {"tone.ogg", "two.ogg"}});
    ScanAndFill(Lists(), m_music);
    ASSERT_EQ(List(PageMp3V2).GetItemCount(), 1);
    ASSERT_TRUE(PumpUntil([&] { return m_menuStates.size() >= PageCount; }));

    // "quiet" holds only a text file; "gone" is never created. Both must empty every list.
    MakeMusicFolder(m_scratch + wxS("/quiet"), {{"", "readme.txt"}});
    for (const wxString& folder : {m_scratch + wxS("/quiet"), m_scratch + wxS("/gone")})
    {
        m_menuStates.clear();
        // ScanAndFill returns the files it found; here that list is empty.
        EXPECT_TRUE(ScanAndFill(Lists(), folder).empty()) << folder;
        for (int page = 0; page < PageCount; ++page)
            EXPECT_EQ(List(MusicPage(page)).GetItemCount(), 0) << folder << " page " << page;
        ASSERT_TRUE(PumpUntil([&] { return m_menuStates.size() >= PageCount; }));
        EXPECT_EQ(m_menuStates, std::vector<int>(PageCount, EDIT_STATE_LIST_EMPTY));
    }
}

TEST_F(ListsFill, GetListFindsThePageOfAFile)
{
    struct Case
    {
        const char* path;
        int tagVersion;
        int page;  // -1: no list
    };
    // For MP3, tag version 0 selects the ID3v1 list, 1 the ID3v2 list and 2 no list. Extensions
    // match regardless of case, and .m4a, .aac and .m4p all go to the MP4 list.
    const Case cases[] = {
        {"/m/a.mp3", 0, PageMp3V1}, {"/m/a.MP3", 1, PageMp3V2}, {"/m/a.mp3", 2, -1},
        {"/m/a.flac", 0, PageFlac}, {"/m/a.ogg", 1, PageOgg},   {"/m/a.m4a", 0, PageMp4},
        {"/m/a.aac", 0, PageMp4},   {"/m/a.M4P", 0, PageMp4},   {"/m/a.wav", 0, -1},
    };
    for (const Case& c : cases)
    {
        const MusicFile file(wxString::FromUTF8(c.path), &Lists());
        MaListe* expected = c.page < 0 ? nullptr : &List(MusicPage(c.page));
        EXPECT_EQ(file.GetList(c.tagVersion), expected) << c.path << " version " << c.tagVersion;
    }
    // A MusicFile built without the lists container has no list to return.
    EXPECT_EQ(MusicFile(wxS("/m/a.mp3")).GetList(0), nullptr) << "a record without the container";
}

namespace
{

// Presses Abort on the first progress dialog open while any event is handled: the fill
// only handles events inside the dialog's updates.
class PressAbortOnce : public wxEventFilter
{
public:
    // The filter is registered for every event handler and removed by the destructor, so it lasts
    // only for the scope of the object.
    PressAbortOnce() { wxEvtHandler::AddFilter(this); }
    ~PressAbortOnce() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent&) override
    {
        // After one press, every later event passes through untouched.
        if (pressed)
            return Event_Skip;
        for (wxWindow* window : wxTopLevelWindows)
        {
            if (auto* dialog = wxDynamicCast(window, wxProgressDialog))
            {
                pressed = true;
                // Sends the Cancel button's click to the dialog, which is what the real Abort
                // button does.
                wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
                click.SetEventObject(dialog);
                dialog->GetEventHandler()->ProcessEvent(click);
                break;
            }
        }
        // Event_Skip lets the event be processed normally after the check.
        return Event_Skip;
    }

    bool pressed = false;
};

}  // namespace

TEST_F(ListsFill, AbortKeepsTheRowsReadInOrderAndEndsTheFill)
{
    MakeMusicFolder(m_music, {{"id3v1v2.mp3", "a.mp3"}, {"tone.flac", "b.flac"}});
    // The same two files many times over: long enough a reading to abort part-way, also for
    // readers that go on reading while the window repaints the dialog (a second or more).
    std::vector<wxString> paths;
    // 60000 paths in all, so the reading lasts long enough to be aborted part-way through.
    for (int i = 0; i < 30000; ++i)
    {
        paths.push_back(m_music + wxS("/a.mp3"));
        paths.push_back(m_music + wxS("/b.flac"));
    }
    // Every ".../a.mp3" sorts before every ".../b.flac". The equal strings are interchangeable, so
    // the order among them does not matter.
    std::sort(paths.begin(), paths.end());  // every MP3 first, then every FLAC

    PressAbortOnce abort;
    // FillLists returns how many paths it read before stopping.
    const size_t read = FillLists(Lists(), paths);
    EXPECT_TRUE(abort.pressed);
    EXPECT_LT(read, paths.size());

    // What was read is a leading part of the list, shown in both twins.
    const long mp3Rows = long(std::min<size_t>(read, 30000));
    EXPECT_EQ(List(PageMp3V2).GetItemCount(), mp3Rows);
    EXPECT_EQ(List(PageMp3V1).GetItemCount(), mp3Rows);
    EXPECT_EQ(List(PageFlac).GetItemCount(), long(read) - mp3Rows);
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_FALSE(wxDynamicCast(window, wxProgressDialog) && window->IsShown()) << "the dialog is gone";
    // Waits for the menu-state events the fill queued, so they are handled within this test.
    ASSERT_TRUE(PumpUntil([&] { return m_menuStates.size() >= PageCount; }));
}
