// Ending a folder scan early: Cancel stops the walk quickly and what was found is listed;
// a scan whose owner went away posts nothing.

#include <wx/button.h>

#include "gui/list/scan_thread.h"
#include "gui/list/wait_popup.h"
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

TEST_F(ScanCancel, ThePopupsCancelButtonStopsTheScanAndItsFindingsAreListed)
{
    Kestrel__Frame* frame = MakeFrame();
    ScanDoneCatcher owner;
    std::shared_ptr<ScanJob> job;
    auto* popup = new WaitPopup(frame, [&job] {
        if (job)
            job->Cancel();
    });
    popup->ShowCentred();
    EXPECT_TRUE(popup->IsShown());

    job = StartScan(m_music, true, &owner);
    auto* cancel = wxDynamicCast(popup->FindWindow(WaitPopup::ID_CANCEL_SCAN), wxButton);
    ASSERT_NE(cancel, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, WaitPopup::ID_CANCEL_SCAN);
    click.SetEventObject(cancel);
    cancel->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(job->IsCancelled());

    // The walk may have finished before the click; either way the scan ends and exactly
    // what it found is shown.
    ASSERT_TRUE(PumpUntil([&] { return owner.done > 0; }));
    popup->Hide();
    FillLists(Lists(), job->GetPaths());
    long rows = 0;
    for (MusicPage page : {PageMp3V2, PageFlac, PageOgg, PageMp4})
        rows += List(page).GetItemCount();
    EXPECT_EQ(size_t(rows), job->GetPaths().size());
    EXPECT_LE(job->GetPaths().size(), m_total);

    popup->Destroy();
}

TEST_F(ScanCancel, AScanWhoseOwnerIsGoneStaysSilent)
{
    ScanDoneCatcher owner;
    std::shared_ptr<ScanJob> job = StartScan(m_music, true, &owner);
    job->ForgetOwner();
    // The worker holds the other reference until it has ended.
    ASSERT_TRUE(PumpUntil([&] { return job.use_count() == 1; }));
    Pump(50);
    EXPECT_EQ(owner.done, 0);
}
