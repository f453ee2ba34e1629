// Playing the selected rows: the playlist written to the temporary folder and the exact
// command line the player receives, with a fake player that records its arguments.

#include <set>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/msgdlg.h>
#include <wx/tokenzr.h>

#include "core/app/config.h"
#include "lists_test_support.h"

namespace
{

// The process ids of this process's children, zombies included, from every thread's list.
std::set<long> ChildProcesses()
{
    std::set<long> children;
    wxDir threads(wxS("/proc/self/task"));
    wxString thread;
    for (bool more = threads.GetFirst(&thread, wxString(), wxDIR_DIRS); more; more = threads.GetNext(&thread))
    {
        wxString text;
        wxFFile(wxS("/proc/self/task/") + thread + wxS("/children")).ReadAll(&text);
        for (const wxString& word : wxStringTokenize(text, wxS(" \n")))
        {
            long pid = 0;
            if (word.ToLong(&pid))
                children.insert(pid);
        }
    }
    return children;
}

}  // namespace

class ListsPlay : public ListsTest
{
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        m_music = m_scratch + wxString::FromUTF8("/my \"music\" it's");
        FillWith({{"id3v2.mp3", "b c.mp3"}, {"id3v1.mp3", "it's a \"song\" é.mp3"}});

        // A player whose own path has a space and quotes; it writes its arguments, one per
        // line, beside itself.
        const wxString playerDir = m_scratch + wxS("/the \"player's\" dir");
        wxFileName::Mkdir(playerDir, 0700, wxPATH_MKDIR_FULL);
        m_player = playerDir + wxS("/play it");
        m_record = m_player + wxS(".args");
        wxFFile script(m_player, wxS("w"));
        script.Write(wxS("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\n"
                         "mv \"$0.tmp\" \"$0.args\"\n"));
        script.Close();
        wxChmod(m_player, 0700);
        ConfigWriteString(wxS("/list/player"), m_player);
    }

    // The arguments the fake player received, once it has run.
    wxArrayString RecordedArguments() const
    {
        EXPECT_TRUE(PumpUntil([&] { return wxFileExists(m_record); }, 10000));
        wxString text;
        wxFFile(m_record).ReadAll(&text, wxConvUTF8);
        return wxStringTokenize(text, wxS("\n"), wxTOKEN_RET_EMPTY_ALL);
    }

    static wxString FileText(const wxString& path)
    {
        wxString text;
        wxFFile file(path);
        EXPECT_TRUE(file.IsOpened()) << path;
        file.ReadAll(&text, wxConvUTF8);
        return text;
    }

    wxString m_player;
    wxString m_record;
};

TEST_F(ListsPlay, PlayerGetsThePlaylistAsItsOnlyArgument)
{
    MaListe& v2 = List(PageMp3V2);
    v2.SelectRow(0);
    v2.SelectRow(1);
    ASSERT_TRUE(v2.Play());

    wxArrayString arguments = RecordedArguments();
    ASSERT_EQ(arguments.size(), 2u) << "one argument and the end of its line";
    EXPECT_EQ(arguments[1], wxString());
    const wxFileName playlist(arguments[0]);
    EXPECT_EQ(playlist.GetPath(), wxFileName::GetTempDir());
    EXPECT_TRUE(playlist.GetFullName().StartsWith(wxS("cur"))) << arguments[0];
    EXPECT_EQ(playlist.GetExt(), wxS("m3u"));

    // UTF-8, one full path per line, in list order, each line ended.
    EXPECT_EQ(FileText(arguments[0]),
              m_music + wxS("/b c.mp3\n") + m_music + wxString::FromUTF8("/it's a \"song\" é.mp3\n"));
    wxRemoveFile(arguments[0]);
}

TEST_F(ListsPlay, ArgumentsOfThePlayerSettingComeBeforeThePlaylist)
{
    wxString quoted = m_player;
    quoted.Replace(wxS("\""), wxS("\\\""));
    ConfigWriteString(wxS("/list/player"), wxS("\"") + quoted + wxS("\" --one-instance 'two words'"));
    MaListe& v2 = List(PageMp3V2);
    v2.SelectRow(0);
    ASSERT_TRUE(v2.Play());

    const wxArrayString arguments = RecordedArguments();
    ASSERT_EQ(arguments.size(), 4u) << "three arguments and the end of the last line";
    EXPECT_EQ(arguments[0], wxS("--one-instance"));
    EXPECT_EQ(arguments[1], wxS("two words"));
    EXPECT_EQ(FileText(arguments[2]), m_music + wxS("/b c.mp3\n"));
    wxRemoveFile(arguments[2]);
}

TEST_F(ListsPlay, ActivatingARowPlaysTheSelection)
{
    MaListe& v1 = List(PageMp3V1);
    v1.SelectRow(1);
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, v1.GetId());
    activated.m_itemIndex = 1;
    activated.SetEventObject(&v1);
    v1.GetEventHandler()->ProcessEvent(activated);

    wxArrayString arguments = RecordedArguments();
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(FileText(arguments[0]), m_music + wxString::FromUTF8("/it's a \"song\" é.mp3\n"));
    wxRemoveFile(arguments[0]);
}

TEST_F(ListsPlay, APlayerThatCannotStartIsReported)
{
    ConfigWriteString(wxS("/list/player"), m_scratch + wxS("/no such player"));
    MaListe& v2 = List(PageMp3V2);
    v2.SelectRow(0);
    bool played = true;
    wxTEST_DIALOG(played = v2.Play(), wxExpectModal<wxMessageDialog>(wxOK));
    EXPECT_FALSE(played);
}

TEST_F(ListsPlay, NothingSelectedPlaysNothing)
{
    // A started player is a child process from the moment Play() returns, exited or not:
    // nothing to wait for.
    const std::set<long> before = ChildProcesses();
    EXPECT_FALSE(List(PageMp3V2).Play());
    EXPECT_EQ(ChildProcesses(), before) << "a player was started";
    EXPECT_FALSE(wxFileExists(m_record));
}
