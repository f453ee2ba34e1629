// The program's own main window comes up on the test X server, and what it saves goes to
// the test's settings file, never the user's.

#include <wx/ffile.h>

#include "core/app/config.h"
#include "gui/app/frame_ids.h"
#include "support/kestrel_window.h"

class Smoke : public FrameTest
{
};

TEST_F(Smoke, MainWindowShowsAndSavesIntoThePrivateSettings)
{
    ShowFrame();
    EXPECT_TRUE(m_frame->IsShownOnScreen());
    EXPECT_EQ(m_frame->GetTitle(), wxS("Kestrel"));

    Command(ID_MENU_QUIT);
    EXPECT_EQ(m_endRequests, 1);
    EXPECT_TRUE(ConfigFilePath().StartsWith(m_scratch + wxS("/")));
    wxString saved;
    ASSERT_TRUE(wxFFile(ConfigFilePath()).ReadAll(&saved));
    EXPECT_TRUE(saved.Contains(wxS("frameWidth="))) << saved;
}
