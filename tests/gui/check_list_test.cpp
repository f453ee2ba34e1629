// The check list: the two box pictures, a click on a row's box toggles it while a click on
// its text only selects it, and the context menu checks or unchecks the selected rows.

#include <memory>

#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "gui/list/check_list_ctrl.h"
#include "support/gui_test.h"

// Each test gets a frame at (50, 50), 500x300, holding a two-column list whose rows "zero", "one",
// "two" and "three" (indexes 0 to 3) all start checked. The frame is shown and waited for before
// the test body runs.
class CheckList : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("checks"), wxPoint(50, 50), wxSize(500, 300));
        m_list = new wxCheckListCtrl(m_frame, wxID_ANY);
        m_list->InsertColumn(0, wxS("Name"), wxLIST_FORMAT_LEFT, 200);
        m_list->InsertColumn(1, wxS("State"), wxLIST_FORMAT_LEFT, 70);
        // Every row starts checked, so a row a test finds unchecked was unchecked by that test's
        // own action. The index that AppendRow returns goes straight to SetCheck.
        for (const wxChar* name : {wxS("zero"), wxS("one"), wxS("two"), wxS("three")})
            m_list->SetCheck(m_list->AppendRow({name, wxString()}), wxCheckListCtrl::Check);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_list, 1, wxEXPAND);
        m_frame->SetSizer(sizer);
        m_frame->Show();
        // Hit tests and simulated clicks need the frame mapped on screen. The extra 50 ms pump
        // lets events still queued after mapping run before the test starts.
        ASSERT_TRUE(PumpUntil([this] { return m_frame->IsShownOnScreen(); }));
        Pump(50);
    }

    void TearDown() override
    {
        // Destroy only queues the frame for deletion, so the pump lets it go before the base
        // class's tear-down runs.
        m_frame->Destroy();
        Pump(20);
        GuiTest::TearDown();
    }

    // The window that draws the rows (below the header) and gets their clicks.
    wxWindow* RowsWindow() const
    {
        // The lowest child on screen is taken as the rows window, since the header sits above the
        // rows. With a single child that child is returned, and with none the result is nullptr.
        wxWindow* rows = nullptr;
        for (wxWindow* child : m_list->GetChildren())
            if (!rows || child->GetScreenPosition().y > rows->GetScreenPosition().y)
                rows = child;
        return rows;
    }

    // A point of a row, on the screen, where the list finds the row's box or its text.
    wxPoint RowPoint(long row, int wantedFlag) const
    {
        wxRect rect;
        EXPECT_TRUE(m_list->GetItemRect(row, rect));
        wxWindow* rows = RowsWindow();
        // The item rect is in the list's client coordinates, but clicks go to the rows window,
        // whose origin lies below the header. Converting through screen coordinates gives y in the
        // rows window, taken at the row's vertical middle.
        const int y = rows->ScreenToClient(m_list->ClientToScreen(rect.GetPosition())).y + rect.height / 2;
        // Scans from the left and stops at the first x that HitTest reports as the wanted part of
        // this row. The click goes 3 pixels further right, so it lands inside that part rather
        // than on its edge: a box starting at x=4 is clicked at x=7.
        for (int x = 0; x < rect.width; ++x)
        {
            int flags = 0;
            if (m_list->HitTest(wxPoint(x, y), flags) == row && (flags & wantedFlag))
                return rows->ClientToScreen(wxPoint(x + 3, y));
        }
        // When no x matches, the test records a failure and returns (0, 0) so it can carry on.
        ADD_FAILURE() << "no such part of row " << row;
        return wxPoint();
    }

    void ClickAt(const wxPoint& point)
    {
        // The pointer is moved first and the events pumped, so the press happens over the point
        // rather than wherever the pointer was before.
        wxUIActionSimulator sim;
        ASSERT_TRUE(sim.MouseMove(point));
        Pump(50);
        ASSERT_TRUE(sim.MouseClick());
        Pump(50);
    }

    bool IsSelected(long row) const { return m_list->GetItemState(row, wxLIST_STATE_SELECTED) != 0; }

    wxFrame* m_frame = nullptr;
    wxCheckListCtrl* m_list = nullptr;
};

// Clicks through the X server: alone, so that no other test's window takes them.
class CheckListSerial : public CheckList
{
};

// Row 1's box is clicked twice and row 2's text once. The final loop checks that rows 0, 1 and 3
// ended checked.
TEST_F(CheckListSerial, ClickOnTheBoxTogglesAndOnTheTextOnlySelects)
{
    ClickAt(RowPoint(1, wxLIST_HITTEST_ONITEMICON));
    // The toggle is handled through the event loop after the simulated click, so the test waits
    // for it rather than reading the state at once.
    EXPECT_TRUE(PumpUntil([&] { return !m_list->IsChecked(1); })) << "a click on the box unchecks";
    EXPECT_TRUE(IsSelected(1)) << "and selects the row as any click does";
    ClickAt(RowPoint(1, wxLIST_HITTEST_ONITEMICON));
    EXPECT_TRUE(PumpUntil([&] { return m_list->IsChecked(1); })) << "a second click checks again";

    ClickAt(RowPoint(2, wxLIST_HITTEST_ONITEMLABEL));
    EXPECT_TRUE(PumpUntil([&] { return IsSelected(2); }));
    EXPECT_TRUE(m_list->IsChecked(2)) << "a click on the text does not toggle";
    for (long row : {0L, 1L, 3L})
        EXPECT_TRUE(m_list->IsChecked(row)) << row;
}

// With row 2 unchecked and rows 1 and 3 selected, "Uncheck selected" gives {true, false, false,
// false}. After row 1 is deselected, "Check selected" turns only row 3 back on. Row 2 was never
// selected, so it stays off.
TEST_F(CheckList, TheMenuChecksAndUnchecksOnlyTheSelectedRows)
{
    m_list->SetCheck(2, wxCheckListCtrl::Uncheck);
    m_list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    m_list->SetItemState(3, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    std::unique_ptr<wxMenu> menu(m_list->CreateCheckMenu());
    EXPECT_TRUE(menu->IsEnabled(ID_CHECK_SELECTED));
    EXPECT_TRUE(menu->IsEnabled(ID_UNCHECK_SELECTED));
    EXPECT_EQ(menu->GetLabelText(ID_CHECK_SELECTED), wxS("Check selected"));
    EXPECT_EQ(menu->GetLabelText(ID_UNCHECK_SELECTED), wxS("Uncheck selected"));

    // The menu command goes straight to the list's event handler; no popup is ever shown.
    wxCommandEvent uncheck(wxEVT_MENU, ID_UNCHECK_SELECTED);
    m_list->GetEventHandler()->ProcessEvent(uncheck);
    EXPECT_EQ(m_list->GetCheckStates(), (std::vector<bool>{true, false, false, false}));

    m_list->SetItemState(1, 0, wxLIST_STATE_SELECTED);
    wxCommandEvent check(wxEVT_MENU, ID_CHECK_SELECTED);
    m_list->GetEventHandler()->ProcessEvent(check);
    EXPECT_EQ(m_list->GetCheckStates(), (std::vector<bool>{true, false, false, true})) << "row 2 stays unchecked";

    m_list->SetItemState(3, 0, wxLIST_STATE_SELECTED);
    menu.reset(m_list->CreateCheckMenu());
    // A menu built while no row is selected has both items disabled.
    EXPECT_FALSE(menu->IsEnabled(ID_CHECK_SELECTED)) << "nothing selected";
    EXPECT_FALSE(menu->IsEnabled(ID_UNCHECK_SELECTED));
}

TEST_F(CheckList, ModesOfSetCheckAndARowNeverSet)
{
    // The fifth row is appended without any SetCheck. It reads unchecked, and one Toggle from that
    // never-set state still reads unchecked, so only a second Toggle checks it. Row 99 does not
    // exist and reads unchecked.
    const long fresh = m_list->AppendRow({wxS("fresh"), wxString()});
    EXPECT_FALSE(m_list->IsChecked(fresh)) << "a row whose box was never set";
    m_list->SetCheck(fresh, wxCheckListCtrl::Toggle);
    EXPECT_FALSE(m_list->IsChecked(fresh)) << "toggling an unset box unchecks it";
    m_list->SetCheck(fresh, wxCheckListCtrl::Toggle);
    EXPECT_TRUE(m_list->IsChecked(fresh));
    m_list->SetCheck(fresh, wxCheckListCtrl::Uncheck);
    EXPECT_FALSE(m_list->IsChecked(fresh));
    EXPECT_FALSE(m_list->IsChecked(99)) << "no such row";
}

// Image 0 is the box with a tick, image 1 the empty box; both transparent around the box.
TEST_F(CheckList, TheTwoBoxPictures)
{
    wxImageList* images = m_list->GetImageList(wxIMAGE_LIST_SMALL);
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(images->GetImageCount(), 2);
    int width = 0, height = 0;
    images->GetSize(0, width, height);
    // Both pictures are 16x16. Each is checked at four spots: the transparent corner (0,0), the
    // opaque centre (8,8), the top-edge pixels at (5,1) and (5,2), and the right-edge pixel at
    // (14,8).
    EXPECT_EQ(wxSize(width, height), wxSize(16, 16));
    const wxImage checked = images->GetBitmap(0).ConvertToImage();
    const wxImage unchecked = images->GetBitmap(1).ConvertToImage();
    for (const wxImage* image : {&checked, &unchecked})
    {
        ASSERT_TRUE(image->HasMask() || image->HasAlpha());
        EXPECT_TRUE(image->IsTransparent(0, 0)) << "the corner is not drawn";
        EXPECT_FALSE(image->IsTransparent(8, 8));
        EXPECT_EQ(wxColour(image->GetRed(5, 1), image->GetGreen(5, 1), image->GetBlue(5, 1)),
                  wxColour(0x80, 0x80, 0x80))
            << "grey top edge";
        EXPECT_EQ(wxColour(image->GetRed(5, 2), image->GetGreen(5, 2), image->GetBlue(5, 2)), *wxBLACK)
            << "black inner top edge";
        EXPECT_EQ(wxColour(image->GetRed(14, 8), image->GetGreen(14, 8), image->GetBlue(14, 8)),
                  wxColour(0xc0, 0xc0, 0xc0))
            << "light grey right edge";
    }
    // Counts pixels with zero red in the 10x10 interior, x and y from 3 to 12. The checked box
    // must have exactly 24 such pixels and the empty box none.
    int tickPixels = 0, emptyBoxDark = 0;
    for (int x = 3; x < 13; ++x)
        for (int y = 3; y < 13; ++y)
        {
            tickPixels += checked.GetRed(x, y) == 0 ? 1 : 0;
            emptyBoxDark += unchecked.GetRed(x, y) == 0 ? 1 : 0;
        }
    EXPECT_EQ(tickPixels, 24) << "a tick inside the checked box";
    EXPECT_EQ(emptyBoxDark, 0) << "nothing inside the empty box";
}
