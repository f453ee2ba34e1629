// At the start, the window undoes a save a killed process left halfway and says so in its
// status bar.

#include <wx/statusbr.h>
#include <wx/utils.h>

#include "../core/tags_test_support.h"
#include "../core/write_observers.h"
#include "core/tags/music_file.h"
#include "gui/app/undone_saves.h"
#include "support/kestrel_window.h"

using namespace tagtest;

namespace
{
// Points XDG_STATE_HOME at the scratch folder during the test. TearDown restores the old value, or
// unsets it if it was not set before.
class UndoneSavesTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        m_hadStateHome = wxGetEnv(wxS("XDG_STATE_HOME"), &m_stateHome);
        wxSetEnv(wxS("XDG_STATE_HOME"), m_scratch + wxS("/state"));
    }
    void TearDown() override
    {
        if (m_hadStateHome)
            wxSetEnv(wxS("XDG_STATE_HOME"), m_stateHome);
        else
            wxUnsetEnv(wxS("XDG_STATE_HOME"));
        FrameTest::TearDown();
    }

    bool m_hadStateHome = false;
    wxString m_stateHome;
};

// A 64 KiB title makes the save long enough to be cut off part way. Returns 1 when the save
// succeeds.
int SaveLongTitle(const std::string& path)
{
    std::unique_ptr<MusicFormat> format = MusicFile(Wx(path)).OpenFormat();
    format->SetTitle(wxString(wxS('t'), 64 * 1024));
    return format->Save() ? 1 : 0;
}
}  // namespace

TEST_F(UndoneSavesTest, TheStatusBarSaysWhichSaveWasUndone)
{
    const std::string folder = Utf8(m_scratch);
    const std::string path = folder + "/song.flac";
    const std::string original = CopyFixture("tone.flac", path);
    // A second name sends the save through the journal, written into the file itself.
    ASSERT_EQ(link(path.c_str(), (folder + "/second.flac").c_str()), 0);
    const std::string twin = folder + "/twin.flac";
    CopyFixture("tone.flac", twin);
    ASSERT_EQ(link(twin.c_str(), (folder + "/twin-second.flac").c_str()), 0);
    // Counts the writes of a complete save on an identical twin, so killing the child after three
    // quarters of that count lands inside the save.
    const size_t writes = CountSaveWrites([&] { SaveLongTitle(twin); });
    ASSERT_EQ(RunInChild([&] {
                  KillAfter(writes * 3 / 4);
                  return SaveLongTitle(path);
              }),
              -1);
    // The killed save must have left the file changed, or there would be nothing to undo.
    ASSERT_FALSE(SameBytes(ReadFile(path), original));

    Kestrel__Frame* frame = MakeFrame();
    // Runs the start-up undo on the new frame, then checks both its status text and the restored
    // bytes.
    UndoInterruptedSaves(*frame);
    EXPECT_EQ(Utf8(frame->GetStatusBar()->GetStatusText()), "An interrupted save of " + path + " was undone.");
    EXPECT_TRUE(SameBytes(ReadFile(path), original));
}
