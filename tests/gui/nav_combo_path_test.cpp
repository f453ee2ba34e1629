/*
 * Drives the path field of the navigation window. Typing a path fills a popup list with the
 * sub-folders whose names start with the typed part, and Escape hides that list. A clicked
 * completion only fills the field. Enter opens the typed folder when it exists, and otherwise puts
 * back the folder the tree shows. The fixture sends key, Enter and text events straight to the
 * combo, and the popup exists only after the first focus, so FocusCombo must come before anything
 * reads the popup. The serial test moves the real mouse and keyboard instead.
 */
#include "nav_tree_fixture.h"

#include <wx/popupwin.h>
#include <wx/uiaction.h>

#include "core/nav/folder_history_store.h"
#include "gui/nav/completion_list.h"
#include "support/key_press.h"

namespace
{

class ComboPathTest : public NavTreeTest
{
protected:
    // The popup exists from the field's first focus on.
    void FocusCombo()
    {
        m_combo->SetFocus();
        // Focus is handled through the event loop, so the test pumps until the popup exists rather
        // than reading it at once.
        ASSERT_TRUE(PumpUntil([this] { return m_combo->GetCompletionPopup() != nullptr; }));
    }

    // Typing sends a text event for each change; SetValue sends the same event.
    void Type(const wxString& text) { m_combo->SetValue(text); }

    std::vector<wxString> Completions() const
    {
        std::vector<wxString> items;
        for (unsigned int i = 0; i < m_combo->GetCompletionList()->GetCount(); ++i)
            items.push_back(m_combo->GetCompletionList()->GetString(i));
        return items;
    }

    bool PopupShown() const { return m_combo->GetCompletionPopup()->IsShown(); }

    void PressEnter()
    {
        wxCommandEvent enter(wxEVT_TEXT_ENTER, m_combo->GetId());
        enter.SetEventObject(m_combo);
        enter.SetString(m_combo->GetValue());
        // The event carries the field's current text, as a real Enter does, and is handled at once
        // by the combo's own handlers, without the event queue.
        m_combo->ProcessWindowEvent(enter);
    }

    void PressKey(int key, int modifiers = wxMOD_NONE)
    {
        wxKeyEvent press(wxEVT_KEY_DOWN);
        press.m_keyCode = key;
        press.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        press.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
        press.SetEventObject(m_combo);
        m_combo->ProcessWindowEvent(press);
    }
};

}  // namespace

TEST_F(ComboPathTest, TypingOffersTheMatchingSubFolders)
{
    MakeWindow();
    FocusCombo();
    EXPECT_FALSE(PopupShown()) << "created hidden";

    // Matching is case-sensitive: "/A" offers A and Alpha but not alpine, and "/al" offers only
    // alpine. Expected lists are in sorted order, where upper-case names come before lower-case
    // ones, so alpine is last for "/".
    struct Case
    {
        const wchar_t* typed;
        std::vector<wxString> offered;
    } cases[] = {
        {L"/A", {Folder(wxS("A")), Folder(wxS("Alpha"))}},
        {L"/Al", {Folder(wxS("Alpha"))}},
        {L"/al", {Folder(wxS("alpine"))}},
        {L"/",
         {Folder(wxS("A")), Folder(wxS("Alpha")), Folder(wxS("B")), Folder(wxS("C")), Folder(wxS("D")),
          Folder(wxS("alpine"))}},
        {L"/A/", {Folder(wxS("A/Sub"))}},
        {L"/Nowhere/x", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString(c.typed).utf8_string());
        Type(m_root + c.typed);
        // The popup stays shown even when nothing matches, as in the "/Nowhere/x" case.
        EXPECT_TRUE(PopupShown());
        std::vector<wxString> offered = Completions();
        std::sort(offered.begin(), offered.end());
        EXPECT_EQ(offered, c.offered);
    }
}

TEST_F(ComboPathTest, EscapeHidesTheCompletions)
{
    MakeWindow();
    FocusCombo();
    Type(Folder(wxS("A")));
    ASSERT_TRUE(PopupShown());
    PressKey(WXK_ESCAPE, wxMOD_SHIFT);
    EXPECT_TRUE(PopupShown()) << "only a plain Escape hides the popup";
    PressKey(WXK_ESCAPE);
    EXPECT_FALSE(PopupShown());
    // Hiding the completions leaves the typed text unchanged.
    EXPECT_EQ(m_combo->GetValue(), Folder(wxS("A")));
}

TEST_F(ComboPathTest, ClickedCompletionFillsTheFieldWithoutOpeningIt)
{
    MakeWindow();
    // Scanning B first makes B the tree's folder, so the end of the test can tell that the click
    // opened nothing.
    SelectLikeUser(Folder(wxS("B")));
    WaitForScans(1);
    FocusCombo();
    Type(m_root + wxS("/Al"));
    ASSERT_EQ(Completions(), std::vector<wxString>{Folder(wxS("Alpha"))});
    completionList* list = m_combo->GetCompletionList();
    // GTK lays the rows out some time after the popup is shown.
    ASSERT_TRUE(PumpUntil([&] { return list->HitTest(wxPoint(10, 5)) == 0; }));

    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetPosition(wxPoint(10, 5));
    click.SetEventObject(list);
    // The click is sent straight to the list at the point the earlier wait found to be on row 0.
    list->ProcessWindowEvent(click);

    EXPECT_EQ(m_combo->GetValue(), Folder(wxS("Alpha")));
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(list->GetCount(), 0u);
    ASSERT_TRUE(FlushEvents());
    EXPECT_FALSE(m_tree->IsScanning());
    EXPECT_EQ(m_tree->GetPath(), Folder(wxS("B")));
}

TEST_F(ComboPathTest, EnterOpensAnExistingFolderOrPutsTheTreeFolderBack)
{
    MakeWindow();
    SelectLikeUser(Folder(wxS("B")));
    WaitForScans(1);
    FocusCombo();

    struct Case
    {
        const char* name;
        wxString typed;
        bool opens;
    } cases[] = {
        {"missing folder", Folder(wxS("Nowhere")), false},
        {"a file", Folder(wxS("B/tone.ogg")), false},
        {"relative path", wxS("A"), false},
        {"folder with a trailing slash", Folder(wxS("A/")), true},
    };
    // Counts the scans so far, starting with the one of B. Only the trailing-slash case adds a
    // scan, and the tree then shows A without the slash.
    int scans = 1;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Type(c.typed);
        PressEnter();
        EXPECT_FALSE(PopupShown());
        if (c.opens)
        {
            WaitForScans(++scans);
            EXPECT_EQ(m_tree->GetPath(), Folder(wxS("A")));
            EXPECT_EQ(Rows(PageMp3V2), 1);
            EXPECT_EQ(LoadFolderHistory().Entry(2), Folder(wxS("A")));
        }
        else
        {
            // A rejected path is replaced by the tree's folder, and no scan starts.
            EXPECT_EQ(m_combo->GetValue(), Folder(wxS("B")));
            ASSERT_TRUE(FlushEvents());
            EXPECT_FALSE(m_tree->IsScanning());
            EXPECT_EQ(m_tree->GetPath(), Folder(wxS("B")));
        }
    }
}

// A real click on a completion, then a real key: the key adds to the path instead of
// replacing it. Serial: the mouse and the keyboard go through the X server.
using ComboPathSerial = ComboPathTest;

TEST_F(ComboPathSerial, AfterAClickedCompletionTheNextKeyAddsToThePath)
{
    MakeWindow();
    ASSERT_TRUE(FocusAsUser(m_combo));
    ASSERT_TRUE(PumpUntil([this] { return m_combo->GetCompletionPopup() != nullptr; }));
    Type(m_root + wxS("/Al"));
    ASSERT_EQ(Completions(), std::vector<wxString>{Folder(wxS("Alpha"))});
    completionList* list = m_combo->GetCompletionList();
    // A real click lands where the screen shows the list, so the list must be on screen as well as
    // laid out.
    ASSERT_TRUE(PumpUntil([&] { return list->IsShownOnScreen() && list->HitTest(wxPoint(10, 5)) == 0; }));

    wxUIActionSimulator mouse;
    ASSERT_TRUE(mouse.MouseMove(list->ClientToScreen(wxPoint(10, 5))));
    Pump(50);
    ASSERT_TRUE(mouse.MouseClick());
    ASSERT_TRUE(PumpUntil([&] { return m_combo->GetValue() == Folder(wxS("Alpha")); })) << m_combo->GetValue();
    ASSERT_TRUE(FlushEvents());

    long from = 0;
    long to = 0;
    // The cast picks the text-entry GetSelection, which gives the selected character range, not
    // the combo's selected item.
    static_cast<wxTextEntry*>(m_combo)->GetSelection(&from, &to);
    EXPECT_EQ(from, to) << "nothing is selected";
    EXPECT_EQ(m_combo->GetInsertionPoint(), m_combo->GetLastPosition()) << "the caret is after the text";

    // The leading :: calls the free PressKey, not the fixture's member of that name, which would
    // send the event to the combo directly.
    ASSERT_TRUE(::PressKey('/'));
    EXPECT_TRUE(PumpUntil([&] { return m_combo->GetValue() == Folder(wxS("Alpha/")); })) << m_combo->GetValue();
}
