#include <wx/config.h>
#include <wx/settings.h>
#include <wx/splitter.h>
#include <wx/uiaction.h>

#include "core/app/config.h"
#include "gui/app/frame_geometry.h"
#include "gui/app/frame_ids.h"
#include "support/kestrel_window.h"
#include "support/window_manager.h"

namespace
{

void StoreGeometry(bool maximized, long width, long height, long x, long y)
{
    ConfigWriteBool(wxS("/app/frameMaximized"), maximized);
    ConfigWriteLong(wxS("/app/frameWidth"), width);
    ConfigWriteLong(wxS("/app/frameHeight"), height);
    ConfigWriteLong(wxS("/app/frameX"), x);
    ConfigWriteLong(wxS("/app/frameY"), y);
}

wxSize Screen()
{
    return wxSize(wxSystemSettings::GetMetric(wxSYS_SCREEN_X), wxSystemSettings::GetMetric(wxSYS_SCREEN_Y));
}

}  // namespace

TEST(GeometryPlan, FollowsTheRestoreRules)
{
    const wxSize screen(1280, 1024);
    struct Case
    {
        StoredGeometry stored;
        GeometryAction expected;
    };
    const Case cases[] = {
        {{true, 800, 600, 10, 10}, GeometryAction::Maximize},
        {{true, -1, -1, -1, -1}, GeometryAction::Maximize},
        {{false, -1, -1, -1, -1}, GeometryAction::Centre},   // first start
        {{false, 1281, 600, 0, 0}, GeometryAction::Centre},  // wider than the screen
        {{false, 800, 1025, 0, 0}, GeometryAction::Centre},  // taller than the screen
        {{false, 800, -1, 0, 0}, GeometryAction::Centre},
        {{false, 800, 600, 100, 50}, GeometryAction::Place},
        {{false, 1280, 1024, 0, 0}, GeometryAction::Place},  // screen edges are inside
        {{false, 800, 600, 1280, 1024}, GeometryAction::Place},
        {{false, 800, 600, -5, 10}, GeometryAction::Maximize},  // size fits, place does not
        {{false, 800, 600, 10, -1}, GeometryAction::Maximize},
        {{false, 800, 600, 1281, 10}, GeometryAction::Maximize},
        {{false, 800, 600, 10, 1025}, GeometryAction::Maximize},
    };
    for (const Case& c : cases)
    {
        const StoredGeometry& s = c.stored;
        EXPECT_EQ(PlanGeometry(s, screen), c.expected)
            << s.maximized << " " << s.width << "x" << s.height << " at " << s.x << "," << s.y;
    }
}

// The window manager decides where a window goes: these tests run under one.
class GeometryTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_FALSE(WindowManagerName().empty()) << "no window manager runs on this X server";
    }
};

TEST_F(GeometryTest, StoredPlaceAndSizeAreRestored)
{
    StoreGeometry(false, 800, 600, 100, 50);
    Kestrel__Frame* frame = MakeFrame();
    RestoreFrameGeometry(frame);
    frame->Show();
    EXPECT_TRUE(PumpUntil([&] { return frame->GetScreenPosition() == wxPoint(100, 50); }))
        << frame->GetScreenPosition().x << "," << frame->GetScreenPosition().y;
    EXPECT_EQ(frame->GetSize(), wxSize(800, 600));
}

TEST_F(GeometryTest, SizeLargerThanScreenIsCentredAtOwnSize)
{
    StoreGeometry(false, Screen().x + 1, 600, 0, 0);
    Kestrel__Frame* frame = MakeFrame();
    const wxSize ownSize = frame->GetSize();
    RestoreFrameGeometry(frame);
    frame->Show();
    const wxPoint centred((Screen().x - ownSize.x) / 2, (Screen().y - ownSize.y) / 2);
    EXPECT_TRUE(PumpUntil([&] { return frame->GetScreenPosition() == centred; }))
        << frame->GetScreenPosition().x << "," << frame->GetScreenPosition().y;
    EXPECT_EQ(frame->GetSize(), ownSize);
    EXPECT_FALSE(frame->IsMaximized());
}

TEST_F(GeometryTest, CloseStoresPlaceSizeAndSashForTheNextStart)
{
    Kestrel__Frame* frame = MakeFrame();
    frame->SetSize(40, 30, 900, 650);
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return frame->GetScreenPosition() == wxPoint(40, 30); }));
    frame->GetSplitter()->SetSashPosition(400);

    Command(ID_MENU_QUIT);
    EXPECT_EQ(m_endRequests, 1);
    EXPECT_FALSE(ConfigReadBool(wxS("/app/frameMaximized"), true));
    EXPECT_EQ(ConfigReadLong(wxS("/app/frameWidth"), -1), 900);
    EXPECT_EQ(ConfigReadLong(wxS("/app/frameHeight"), -1), 650);
    EXPECT_EQ(ConfigReadLong(wxS("/app/frameX"), -1), 40);
    EXPECT_EQ(ConfigReadLong(wxS("/app/frameY"), -1), 30);
    EXPECT_EQ(ConfigReadLong(wxS("/tree/splitter"), -1), 400);

    // A fresh store, as the next process sees the file.
    PrivateSettings::Reopen();
    Kestrel__Frame* next = MakeFrame();
    RestoreFrameGeometry(next);
    next->Show();
    EXPECT_TRUE(PumpUntil([&] { return next->GetScreenPosition() == wxPoint(40, 30); }));
    EXPECT_EQ(next->GetSize(), wxSize(900, 650));
    EXPECT_EQ(next->GetSplitter()->GetSashPosition(), 400);
}

TEST_F(GeometryTest, CloseBoxSavesStateOnceAndEndsTheProcess)
{
    Kestrel__Frame* frame = MakeFrame();
    frame->Show();
    Pump(20);
    frame->Close();
    EXPECT_EQ(m_endRequests, 1);
    EXPECT_EQ(ConfigReadLong(wxS("/tree/splitter"), -1), 250);
    EXPECT_GT(ConfigReadLong(wxS("/app/frameWidth"), -1), 0);
}

TEST_F(GeometryTest, RealCloseEndsTheProcessWithStatusZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto* frame = new Kestrel__Frame(nullptr, wxS("Kestrel"));
            frame->Show();
            frame->Close();
            fprintf(stderr, "still running\n");
        },
        ::testing::ExitedWithCode(0), "^$");
}

TEST_F(GeometryTest, MaximisedWindowIsMaximisedAgainAfterClose)
{
    struct Case
    {
        bool maximized;
        long x;
    };
    // Stored maximised, or a fitting size at a place off the screen.
    for (const Case& c : {Case{true, 100}, Case{false, -5}})
    {
        SCOPED_TRACE(c.x);
        StoreGeometry(c.maximized, 800, 600, c.x, 10);
        Kestrel__Frame* frame = MakeFrame();
        RestoreFrameGeometry(frame);
        frame->Show();
        EXPECT_TRUE(PumpUntil([&] { return frame->IsMaximized(); }));
        const wxSize maximisedSize = frame->GetSize();
        frame->Close();
        EXPECT_TRUE(ConfigReadBool(wxS("/app/frameMaximized"), false));
        EXPECT_EQ(ConfigReadLong(wxS("/app/frameWidth"), -1), maximisedSize.x);
        EXPECT_EQ(PlanGeometry(ReadStoredGeometry(), Screen()), GeometryAction::Maximize);
    }
}

// A window stored 1200x800 with the sash at 1000, wider than the window is when it is built.
class WideSashTest : public GeometryTest
{
protected:
    Kestrel__Frame* ShowRestored()
    {
        StoreGeometry(false, 1200, 800, 0, 0);
        ConfigWriteLong(wxS("/tree/splitter"), 1000);
        Kestrel__Frame* frame = MakeFrame();
        RestoreFrameGeometry(frame);
        frame->Show();
        EXPECT_TRUE(PumpUntil([&] { return frame->GetSize() == wxSize(1200, 800); }));
        return frame;
    }
};

TEST_F(WideSashTest, SashWiderThanTheBuiltWindowIsKeptOnceTheWindowIsRestored)
{
    wxSplitterWindow* splitter = ShowRestored()->GetSplitter();
    // The splitter takes its new width some time after the window.
    EXPECT_TRUE(PumpUntil([&] { return splitter->GetSashPosition() == 1000; })) << splitter->GetSashPosition();
}

// Moving the sash is the user's new choice: the close stores it, not the place it had at start.
using WideSashSerial = WideSashTest;

TEST_F(WideSashSerial, SashTheUserDragsIsStoredAtClose)
{
    Kestrel__Frame* frame = ShowRestored();
    wxSplitterWindow* splitter = frame->GetSplitter();
    ASSERT_TRUE(PumpUntil([&] { return splitter->GetSashPosition() == 1000; }));
    frame->Raise();
    Pump(50);

    const int y = splitter->GetClientSize().y / 2;
    wxUIActionSimulator mouse;
    ASSERT_TRUE(mouse.MouseMove(splitter->ClientToScreen(wxPoint(1000 + splitter->GetSashSize() / 2, y))));
    Pump(50);
    mouse.MouseDown();
    Pump(50);
    mouse.MouseMove(splitter->ClientToScreen(wxPoint(800, y)));
    Pump(50);
    mouse.MouseMove(splitter->ClientToScreen(wxPoint(600, y)));
    Pump(50);
    mouse.MouseUp();
    ASSERT_TRUE(PumpUntil([&] { return splitter->GetSashPosition() < 700; })) << splitter->GetSashPosition();
    const int dragged = splitter->GetSashPosition();

    frame->Close();
    EXPECT_EQ(ConfigReadLong(wxS("/tree/splitter"), -1), dragged);
}
