// Copying files by dropping them onto a folder of the tree, in the real main window: the
// question, the progress window, the worker, the one error report and the tree read again.

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <wx/button.h>
#include <wx/dnd.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include "gui/list/ma_liste.h"
#include "gui/nav/drop_target_copie.h"
#include "gui/nav/mon_arbo.h"
#include "support/file_contents.h"
#include "support/kestrel_window.h"
#include "support/mounted_file_system.h"
#include "support/music_folder.h"

namespace
{

ino_t InodeOf(const wxString& path)
{
    struct stat st;
    return ::stat(path.fn_str(), &st) == 0 ? st.st_ino : 0;
}

// A file the program cannot read. Root reads every file whatever its mode, so while this
// lives the test's threads (and the workers they start) run without that power.
class UnreadableFile
{
public:
    explicit UnreadableFile(const wxString& path)
    {
        ::chmod(path.fn_str(), 0);
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~UnreadableFile()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

}  // namespace

class DropCopy : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        m_music = MakeMusicFolder(m_scratch + wxS("/music"), {{"id3v2.mp3", "Src/a.mp3"},
                                                              {"id3v1.mp3", "Src/b.mp3"},
                                                              {"tone.ogg", "Src/c.ogg"},
                                                              {"id3v1v2.mp3", "Src/d.mp3"},
                                                              {"notag.mp3", "Dest/a.mp3"}});
        ShowFrame();
    }

    wxString Music(const wxString& relative) const { return m_music + wxS("/") + relative; }

    // The tree item of `folder`, which becomes the selected folder (without a scan).
    wxTreeItemId ItemOf(const wxString& folder)
    {
        Tree().SelectWithoutScan(folder);
        const wxTreeItemId item = Tree().GetTreeCtrl()->GetSelection();
        EXPECT_EQ(Tree().GetPath(item), folder);
        Tree().GetTreeCtrl()->EnsureVisible(item);
        Pump();
        return item;
    }

    // A point on the label of `item`, in the tree control's coordinates.
    wxPoint PointOn(const wxTreeItemId& item) const
    {
        wxRect rect;
        EXPECT_TRUE(Tree().GetTreeCtrl()->GetBoundingRect(item, rect, true));
        return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }

    DropTargetCopie& Target() const { return *static_cast<DropTargetCopie*>(Tree().GetTreeCtrl()->GetDropTarget()); }

    // What the toolkit does when text is dropped onto `folder`; waits for the copy to end.
    bool DropOnto(const wxString& folder, const wxString& text)
    {
        const wxPoint point = PointOn(ItemOf(folder));
        const bool started = Target().OnDropText(point.x, point.y, text);
        EXPECT_TRUE(PumpUntil([this] { return !Tree().IsDropCopying(); }, 20000));
        return started;
    }

    bool Highlighted(const wxTreeItemId& item) const
    {
        return Tree().GetTreeCtrl()->GetItemBackgroundColour(item) ==
               wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    }

    wxString Question(const wxString& folder) const { return wxS("Copy file(s) in ") + folder; }

    wxString m_music;
};

TEST_F(DropCopy, AFileDroppedOntoItsOwnFolderStaysAsItIs)
{
    const std::string before = ReadBytes(Music(wxS("Src/a.mp3")));
    const ino_t inode = InodeOf(Music(wxS("Src/a.mp3")));
    bool started = false;
    // No error report: the file counts as copied.
    wxTEST_DIALOG(started = DropOnto(Music(wxS("Src")), Music(wxS("Src/a.mp3"))),
                  ExpectMessageBox(Question(Music(wxS("Src"))), wxS("Information"), wxID_OK), ExpectProgressWindow());
    EXPECT_TRUE(started);
    EXPECT_EQ(ReadBytes(Music(wxS("Src/a.mp3"))), before);
    EXPECT_EQ(InodeOf(Music(wxS("Src/a.mp3"))), inode);
    EXPECT_EQ(FolderEntries(Music(wxS("Src"))),
              (std::vector<wxString>{wxS("a.mp3"), wxS("b.mp3"), wxS("c.ogg"), wxS("d.mp3")}));
}

TEST_F(DropCopy, EmptyLinesFileAddressesAndNonAsciiNames)
{
    const wxString song = AddMusic(m_music, "tone.flac", wxS("Src/My Song – Café 日本.flac"));
    // "My%20Song%20%E2%80%93%20Caf%C3%A9%20%E6%97%A5%E6%9C%AC.flac", as a file manager drags it.
    wxString escaped;
    for (const unsigned char c : std::string(song.utf8_str()))
        escaped += (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_')
                       ? wxString(wxUniChar(c))
                       : wxString::Format(wxS("%%%02X"), unsigned(c));
    const wxString text = wxS("\n") + Music(wxS("Src/a.mp3")) + wxS("\n\n\nfile://") + escaped + wxS("\r\n") +
                          Music(wxS("Src/c.ogg")) + wxS("\n");
    wxTEST_DIALOG(DropOnto(Music(wxS("Dest")), text),
                  ExpectMessageBox(Question(Music(wxS("Dest"))), wxS("Information"), wxID_OK), ExpectProgressWindow());
    EXPECT_EQ(ReadBytes(Music(wxS("Dest/a.mp3"))), ReadBytes(Music(wxS("Src/a.mp3"))));
    EXPECT_EQ(ReadBytes(Music(wxS("Dest/My Song – Café 日本.flac"))), ReadBytes(song));
    EXPECT_EQ(ReadBytes(Music(wxS("Dest/c.ogg"))), ReadBytes(Music(wxS("Src/c.ogg"))));
    EXPECT_EQ(FolderEntries(Music(wxS("Dest"))).size(), 3u);
}

TEST_F(DropCopy, CancelAtTheQuestionCopiesNothing)
{
    bool started = true;
    wxTEST_DIALOG(started = DropOnto(Music(wxS("Dest")), Music(wxS("Src/b.mp3"))),
                  ExpectMessageBox(Question(Music(wxS("Dest"))), wxS("Information"), wxID_CANCEL));
    EXPECT_FALSE(started);
    EXPECT_EQ(FolderEntries(Music(wxS("Dest"))), std::vector<wxString>{wxS("a.mp3")});
}

TEST_F(DropCopy, DroppingOnEmptySpaceAsksNothing)
{
    // With every folder folded, the lower part of the tree is empty.
    Tree().CollapseTree();
    Pump();
    const wxSize size = Tree().GetTreeCtrl()->GetClientSize();
    int flags = 0;
    ASSERT_FALSE(Tree().GetTreeCtrl()->HitTest(wxPoint(size.x / 2, size.y - 5), flags).IsOk());
    // The fallback hook fails the test if anything is asked.
    EXPECT_FALSE(Target().OnDropText(size.x / 2, size.y - 5, Music(wxS("Src/b.mp3"))));
    EXPECT_FALSE(Tree().IsDropCopying());
    EXPECT_EQ(FolderEntries(Music(wxS("Dest"))), std::vector<wxString>{wxS("a.mp3")});
}

TEST_F(DropCopy, OnlyTheFolderUnderTheMouseIsHighlighted)
{
    const wxTreeItemId src = ItemOf(Music(wxS("Src")));
    const wxTreeItemId dest = ItemOf(Music(wxS("Dest")));
    const wxPoint onSrc = PointOn(src), onDest = PointOn(dest);

    // A program that offers a move is still only answered with a copy.
    EXPECT_EQ(Target().OnEnter(onSrc.x, onSrc.y, wxDragMove), wxDragCopy);
    EXPECT_TRUE(Highlighted(src));
    EXPECT_EQ(Target().OnDragOver(onDest.x, onDest.y, wxDragMove), wxDragCopy);
    EXPECT_FALSE(Highlighted(src));
    EXPECT_TRUE(Highlighted(dest));
    // Beside a folder's name, where there is no folder.
    wxRect label;
    ASSERT_TRUE(Tree().GetTreeCtrl()->GetBoundingRect(dest, label, true));
    const wxPoint beside(Tree().GetTreeCtrl()->GetClientSize().x - 3, onDest.y);
    ASSERT_GT(beside.x, label.GetRight());
    EXPECT_EQ(Target().OnDragOver(beside.x, beside.y, wxDragCopy), wxDragNone);
    EXPECT_FALSE(Highlighted(dest));
    Target().OnDragOver(onDest.x, onDest.y, wxDragCopy);
    Target().OnLeave();
    EXPECT_FALSE(Highlighted(src));
    EXPECT_FALSE(Highlighted(dest));
}

TEST_F(DropCopy, CancelInTheProgressWindowStopsBeforeTheNextFile)
{
    // The first "file" is a pipe: opening it blocks the worker until the test writes to it,
    // so Cancel is pressed while the first file is being copied.
    const wxString gate = m_music + wxS("/Src/gate.mp3");
    ASSERT_EQ(::mkfifo(gate.fn_str(), 0600), 0);
    const wxString text = gate + wxS("\n") + Music(wxS("Src/b.mp3")) + wxS("\n") + Music(wxS("Src/c.ogg"));
    const auto dropAndCancel = [&] {
        const wxPoint point = PointOn(ItemOf(Music(wxS("Dest"))));
        ASSERT_TRUE(Target().OnDropText(point.x, point.y, text));
        ASSERT_TRUE(PumpUntil([this] {
            return Tree().GetDropProgressWindow() && Tree().GetDropProgressWindow()->GetValue() == 33;
        })) << (Tree().GetDropProgressWindow() ? Tree().GetDropProgressWindow()->GetValue() : -1);
        wxWindow* cancel = Tree().GetDropProgressWindow()->FindWindow(wxID_CANCEL);
        ASSERT_TRUE(cancel);
        wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
        click.SetEventObject(cancel);
        cancel->GetEventHandler()->ProcessEvent(click);
        // Opening the writing end lets the worker's open return; once open, it is not opened
        // again (the worker, done with the pipe, would be gone as its reader).
        int writer = -1;
        ASSERT_TRUE(PumpUntil([&] {
            if (writer < 0)
                writer = ::open(gate.fn_str(), O_WRONLY | O_NONBLOCK);
            return writer >= 0;
        }));
        ::close(writer);
        EXPECT_TRUE(PumpUntil([this] { return !Tree().IsDropCopying(); }, 20000));
    };
    // The pipe itself is no file to copy: one error.
    wxTEST_DIALOG(dropAndCancel(), ExpectMessageBox(Question(Music(wxS("Dest"))), wxS("Information"), wxID_OK),
                  ExpectProgressWindow(), ExpectMessageBox(wxS("1 error while performing task"), wxS("Error")));
    EXPECT_EQ(FolderEntries(Music(wxS("Dest"))), std::vector<wxString>{wxS("a.mp3")});
}

TEST_F(DropCopy, AFullDiskKeepsTheFileItWasToReplace)
{
    MountedFileSystem disk(Music(wxS("Full")).utf8_string(), "tmpfs", "size=64k,mode=0755");
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Refusal();
    const std::string old(3000, 'o');
    {
        wxFFile file(Music(wxS("Full/a.mp3")), wxS("wb"));
        ASSERT_TRUE(file.Write(old.data(), old.size()) == old.size());
    }
    disk.Fill(0);
    wxTEST_DIALOG(DropOnto(Music(wxS("Full")), Music(wxS("Src/a.mp3"))),
                  ExpectMessageBox(Question(Music(wxS("Full"))), wxS("Information"), wxID_OK), ExpectProgressWindow(),
                  ExpectMessageBox(wxS("1 error while performing task"), wxS("Error")));
    EXPECT_TRUE(ReadBytes(Music(wxS("Full/a.mp3"))) == old);
    EXPECT_EQ(FolderEntries(Music(wxS("Full"))), (std::vector<wxString>{wxS("a.mp3"), wxS("filler")}));
}

// Dragging rows out of the music list onto a folder of the tree with the mouse, through the
// X server, as a user does.
class DropCopySerial : public DropCopy
{
};

namespace
{

// Plays mouse actions through the X server with xdotool (a list of its commands). A process of
// its own, like the user's hand, moves the mouse while the program runs a drag's own event
// loop; a simulator called from the program's thread would wait inside its own call for the
// drag to end, and the drag would wait for it.
bool PlayMouse(const wxString& commands)
{
    return std::system(("xdotool " + commands.utf8_string()).c_str()) == 0;
}

wxString MouseTo(const wxPoint& screen)
{
    return wxString::Format(wxS(" mousemove %d %d sleep 0.05"), screen.x, screen.y);
}

// The names and folders of the rows `list` shows, in order.
std::vector<wxString> Rows(const MaListe& list)
{
    std::vector<wxString> rows;
    for (long row = 0; row < list.GetModel().GetRowCount(); ++row)
        rows.push_back(list.GetCellText(row, ColPath) + wxS("/") + list.GetCellText(row, ColName));
    return rows;
}

}  // namespace

TEST_F(DropCopySerial, DraggingListRowsOntoAFolderCopiesThem)
{
    Tree().SetPath(Music(wxS("Src")));
    WaitForScans(1);
    MaListe& list = List(PageMp3V2);
    ASSERT_EQ(list.GetModel().GetRowCount(), 3);  // a.mp3, b.mp3 and d.mp3
    list.SelectAllRows();
    // Each row's file name replaces a file of that name: "a.mp3" already is in Dest.
    const wxTreeItemId src = ItemOf(Music(wxS("Src")));
    const wxTreeItemId dest = ItemOf(Music(wxS("Dest")));
    UnreadableFile unreadable(Music(wxS("Src/b.mp3")));

    wxRect row;
    ASSERT_TRUE(list.GetItemRect(0, row));
    const wxPoint from = list.ClientToScreen(wxPoint(row.x + 40, row.y + row.height / 2));
    const wxPoint to = Tree().GetTreeCtrl()->ClientToScreen(PointOn(dest));
    // Press on a row, a few small moves that start the drag, then on to the folder.
    wxString pressAndMove = MouseTo(from) + wxS(" mousedown 1 sleep 0.1");
    for (int i = 1; i <= 4; ++i)
        pressAndMove += MouseTo(from + wxPoint(2 * i, 0));
    for (int i = 1; i <= 10; ++i)
        pressAndMove += MouseTo(from + (to - from) * i / 10);

    // While the mouse is over the folder, that folder alone is highlighted: the user lets go
    // only once the program shows it (or after ten seconds).
    // The watch ends before the button is released: once the copy is done, the tree is read
    // again and these items are gone.
    std::atomic<bool> onlyDestHighlighted(false), releasing(false), handDone(false);
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (releasing)
            watch.Stop();
        else if (Highlighted(dest) && !Highlighted(src))
            onlyDestHighlighted = true;
    });
    const auto drag = [&] {
        watch.Start(20);
        std::thread hand([&] {
            EXPECT_TRUE(PlayMouse(pressAndMove));
            for (int wait = 0; wait < 500 && !onlyDestHighlighted; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            releasing = true;
            EXPECT_TRUE(PlayMouse(wxS("mouseup 1")));
            handDone = true;
        });
        EXPECT_TRUE(PumpUntil([&] { return handDone && !Tree().IsDropCopying(); }, 30000));
        hand.join();
        watch.Stop();
    };
    // By the question the mouse has let go: the folder is no longer highlighted.
    bool highlightedAtQuestion = true;
    wxTEST_DIALOG(drag(),
                  ExpectMessageBox(Question(Music(wxS("Dest"))), wxS("Information"), wxID_OK,
                                   [&] { highlightedAtQuestion = Highlighted(dest); }),
                  ExpectProgressWindow(), ExpectMessageBox(wxS("1 error while performing task"), wxS("Error")));

    EXPECT_TRUE(onlyDestHighlighted);
    EXPECT_FALSE(highlightedAtQuestion);
    EXPECT_EQ(ReadBytes(Music(wxS("Dest/a.mp3"))), ReadBytes(Music(wxS("Src/a.mp3"))));
    EXPECT_EQ(ReadBytes(Music(wxS("Dest/d.mp3"))), ReadBytes(Music(wxS("Src/d.mp3"))));
    EXPECT_EQ(FolderEntries(Music(wxS("Dest"))), (std::vector<wxString>{wxS("a.mp3"), wxS("d.mp3")}));
    // The tree is read again and the folder it shows scanned anew: the list now shows the
    // copies.
    EXPECT_TRUE(PumpUntil([this] { return m_scansDone >= 2 && !Tree().IsScanning(); }));
    EXPECT_EQ(Rows(list), (std::vector<wxString>{Music(wxS("Dest/a.mp3")), Music(wxS("Dest/d.mp3"))}));
}
