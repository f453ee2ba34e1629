#include <cstdlib>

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

// Waits until the window manager shows `window` framed at `expected` (its frame included),
// as the user sees it; the toolkit's own idea of the place comes before the window manager's.
// The place must be exact; the size may be off by a few pixels of frame: the toolkit sizes a
// new window with the frame of the windows it showed before, and in a process that showed
// other kinds of windows first (the test program) it keeps a few pixels of difference.
::testing::AssertionResult PlacedAt(const wxTopLevelWindow& window, const wxRect& expected)
{
    constexpr int kFrameSlack = 8;
    ManagedPlacement placement;
    auto placed = [&] {
        placement = PlacementOf(window);
        const wxRect& r = placement.outer;
        return placement.known && r.GetPosition() == expected.GetPosition() &&
               std::abs(r.width - expected.width) <= kFrameSlack && std::abs(r.height - expected.height) <= kFrameSlack;
    };
    if (PumpUntil(placed))
        return ::testing::AssertionSuccess();
    const wxRect& r = placement.outer;
    return ::testing::AssertionFailure() << "the window manager shows the window at " << r.x << "," << r.y << " "
                                         << r.width << "x" << r.height << (placement.known ? "" : " (not framed)")
                                         << "; the toolkit believes " << window.GetPosition().x << ","
                                         << window.GetPosition().y << " " << window.GetSize().x << "x"
                                         << window.GetSize().y;
}

// Waits until the window manager shows `window` centred on the screen, within the part of its
// frame the toolkit leaves out when it centres.
::testing::AssertionResult CentredOnScreen(const wxTopLevelWindow& window)
{
    constexpr int kFrameSlack = 32;
    ManagedPlacement placement;
    auto centred = [&] {
        placement = PlacementOf(window);
        const wxRect& r = placement.outer;
        return placement.known && std::abs(r.x - (Screen().x - r.GetRight() - 1)) <= kFrameSlack &&
               std::abs(r.y - (Screen().y - r.GetBottom() - 1)) <= kFrameSlack;
    };
    if (PumpUntil(centred))
        return ::testing::AssertionSuccess();
    const wxRect& r = placement.outer;
    return ::testing::AssertionFailure() << "the window manager shows the window at " << r.x << "," << r.y << " "
                                         << r.width << "x" << r.height << ", not centred";
}

::testing::AssertionResult MaximisedOnScreen(const wxTopLevelWindow& window)
{
    if (PumpUntil([&] { return PlacementOf(window).maximized; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window manager does not show the window maximised";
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
    // Heights well above what the window's contents need: GTK gives no window less.
    for (const wxRect& stored : {wxRect(100, 50, 800, 660), wxRect(300, 200, 900, 650), wxRect(450, 300, 760, 680)})
    {
        StoreGeometry(false, stored.width, stored.height, stored.x, stored.y);
        EXPECT_TRUE(PlacedAt(*ShowFrame(), stored));
        Command(ID_MENU_QUIT);
        EXPECT_EQ(ConfigReadLong(wxS("/app/frameX"), -1), stored.x) << "stored again as shown";
        EXPECT_EQ(ConfigReadLong(wxS("/app/frameY"), -1), stored.y);
    }
}

TEST_F(GeometryTest, SizeLargerThanScreenIsCentredAtOwnSize)
{
    StoreGeometry(false, Screen().x + 1, 600, 0, 0);
    ShowFrame();
    EXPECT_TRUE(CentredOnScreen(*m_frame));
    EXPECT_LT(m_frame->GetSize().x, Screen().x) << "the window's own size, not the stored one";
    EXPECT_FALSE(PlacementOf(*m_frame).maximized);
}

TEST_F(GeometryTest, CloseStoresPlaceSizeAndSashForTheNextStart)
{
    StoreGeometry(false, 900, 650, 300, 200);
    Kestrel__Frame* frame = ShowFrame();
    ASSERT_TRUE(PlacedAt(*frame, wxRect(300, 200, 900, 650)));
    frame->GetSplitter()->SetSashPosition(400);

    Command(ID_MENU_QUIT);
    EXPECT_EQ(m_endRequests, 1);
    EXPECT_FALSE(ConfigReadBool(wxS("/app/frameMaximized"), true));
    EXPECT_EQ(ConfigReadLong(wxS("/app/frameWidth"), -1), 900);
    EXPECT_EQ(ConfigReadLong(wxS("/app/frameHeight"), -1), 650);
    EXPECT_EQ(ConfigReadLong(wxS("/app/frameX"), -1), 300);
    EXPECT_EQ(ConfigReadLong(wxS("/app/frameY"), -1), 200);
    EXPECT_EQ(ConfigReadLong(wxS("/tree/splitter"), -1), 400);

    // A fresh store, as the next process sees the file.
    PrivateSettings::Reopen();
    Kestrel__Frame* next = ShowFrame();
    EXPECT_TRUE(PlacedAt(*next, wxRect(300, 200, 900, 650)));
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
        Kestrel__Frame* frame = ShowFrame();
        EXPECT_TRUE(MaximisedOnScreen(*frame));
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
