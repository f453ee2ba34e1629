// Ending a folder scan early: Cancel stops the walk quickly and what was found is listed;
// a scan whose owner went away posts nothing.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <wx/button.h>
#include <wx/uiaction.h>

#include "gui/list/scan_thread.h"
#include "gui/list/wait_popup.h"
#include "gui/nav/mon_arbo.h"
#include "lists_test_support.h"

class ScanCancel : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        m_music = m_scratch + wxS("/music");
        std::vector<std::pair<const char*, const char*>> files;
        static const char* const names[] = {"r1.mp3",   "r2.mp3",   "r3.flac",       "s1/a.mp3",
                                            "s1/b.mp3", "s2/a.ogg", "s2/deep/b.mp3", "s3/a.m4a"};
        static const char* const fixtures[] = {"id3v2.mp3",   "id3v1.mp3", "tone.flac", "notag.mp3",
                                               "id3v1v2.mp3", "tone.ogg",  "id3v2.mp3", "tone.m4a"};
        for (size_t i = 0; i < std::size(names); ++i)
            files.emplace_back(fixtures[i], names[i]);
        MakeMusicFolder(m_music, files);
        m_total = files.size();
    }

    wxString m_music;
    size_t m_total = 0;
};

TEST_F(ScanCancel, ACancelledWalkEntersNoFolderAndLooksAtOneMoreFile)
{
    ScanDoneCatcher owner;
    auto job = std::make_shared<ScanJob>(m_music, true, &owner);
    job->Cancel();  // before the worker starts, so the test does not race it
    ASSERT_EQ((new ScanThread(job))->Run(), wxTHREAD_NO_ERROR);
    ASSERT_TRUE(PumpUntil([&] { return owner.done > 0; }));

    EXPECT_LE(job->GetPaths().size(), 1u);
    for (const wxString& path : job->GetPaths())
        EXPECT_EQ(wxFileName(path).GetPath(), m_music) << "no sub-folder was entered";

    // Without the cancel the same walk finds everything.
    ScanDoneCatcher fullOwner;
    std::shared_ptr<ScanJob> full = StartScan(m_music, true, &fullOwner);
    ASSERT_TRUE(PumpUntil([&] { return fullOwner.done > 0; }));
    EXPECT_EQ(full->GetPaths().size(), m_total);
}

// A library whose walk takes seconds however fast the machine is: a chain of nested folders
// almost as deep as a path may be, with many files at its bottom (every look at one of them
// goes down the whole path again), and music files beside the chain, which the walk reaches
// only after it (sub-folders first). A walk stopped in the chain finds at most one of them.
class ScanCancelSerial : public ScanCancel
{
protected:
    static constexpr int kDepth = 1800;  // "d/" each: 3,600 bytes of a path's 4,096
    static constexpr int kDeepFiles = 4000;
    static constexpr int kMusicFiles = 10;

    void MakeSlowLibrary(const wxString& root)
    {
        for (int file = 0; file < kMusicFiles; ++file)
            AddMusic(root, "notag.mp3", wxString::Format(wxS("song%02d.mp3"), file));
        int folder = open(root.utf8_string().c_str(), O_DIRECTORY | O_RDONLY);
        ASSERT_GE(folder, 0);
        for (int level = 0; level < kDepth; ++level)
        {
            ASSERT_EQ(mkdirat(folder, "d", 0700), 0) << "level " << level;
            const int inner = openat(folder, "d", O_DIRECTORY | O_RDONLY);
            close(folder);
            folder = inner;
            ASSERT_GE(folder, 0);
        }
        for (int file = 0; file < kDeepFiles; ++file)
        {
            const int fd = openat(folder, ("n" + std::to_string(file)).c_str(), O_CREAT | O_WRONLY, 0600);
            ASSERT_GE(fd, 0);
            close(fd);
        }
        close(folder);
    }
};

TEST_F(ScanCancelSerial, ThePopupsCancelButtonStopsTheWalkAndItsFindingsAreListed)
{
    const wxString library = m_scratch + wxS("/slow");
    ASSERT_TRUE(wxFileName::Mkdir(library, 0700));
    MakeSlowLibrary(library);
    ShowFrame();
    m_frame->Raise();

    Tree().SetPath(library);  // a click on the folder
    ASSERT_TRUE(Tree().IsScanning());
    WaitPopup* popup = Tree().GetWaitPopup();
    auto* cancel = wxDynamicCast(popup->FindWindow(WaitPopup::ID_CANCEL_SCAN), wxButton);
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return cancel->IsShownOnScreen(); }));
    wxUIActionSimulator mouse;
    ASSERT_TRUE(mouse.MouseMove(cancel->GetScreenRect().GetPosition() + cancel->GetSize() / 2));
    Pump(50);
    ASSERT_TRUE(Tree().IsScanning()) << "the walk ended before the click: make the library slower";
    ASSERT_TRUE(mouse.MouseClick());
    WaitForScans(1);

    // Stopped in the chain: the music files beside it were hardly looked at, and what was
    // found is listed.
    const long listed = List(PageMp3V2).GetItemCount();
    EXPECT_LE(listed, 1) << "the walk went on to its end";
    EXPECT_EQ(List(PageMp3V1).GetItemCount(), listed);
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(ScanCancel, AScanWhoseOwnerIsGoneStaysSilent)
{
    ScanDoneCatcher owner;
    auto job = std::make_shared<ScanJob>(m_music, true, &owner);
    // Forgotten before the worker starts: a walk this small could end, and post its end,
    // before a forget that came after the start.
    job->ForgetOwner();
    ASSERT_EQ((new ScanThread(job))->Run(), wxTHREAD_NO_ERROR);
    // The worker holds the other reference until it has ended, and posts before that.
    ASSERT_TRUE(PumpUntil([&] { return job.use_count() == 1; }));
    ASSERT_TRUE(FlushEvents());
    EXPECT_EQ(owner.done, 0);
    EXPECT_EQ(job->GetPaths().size(), m_total) << "the walk itself ran";
}
