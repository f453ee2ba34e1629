#include "gui_test_support.h"

#include <wx/frame.h>

#include "core/app/config.h"

class Smoke : public GuiTest
{
};

TEST_F(Smoke, FrameShowsAndSettingsArePrivate)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("probe"));
    frame->Show();
    EXPECT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    ConfigWriteLong(wxS("/probe/value"), 5);
    EXPECT_TRUE(ConfigFilePath().StartsWith(m_scratch));
    frame->Destroy();
}
