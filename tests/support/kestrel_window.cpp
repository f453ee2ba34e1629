/*
 * Builds the program's main window for a test and replaces its process ending, Help actions and
 * folder picker with lambdas that record into the fixture's members. Finished scans are counted by
 * a handler bound on the tree, which WaitForScans polls. TearDown destroys the frame and runs the
 * loop until it is gone, before the base teardown. The accessors dereference m_frame, so they need
 * MakeFrame first and a frame that has not ended itself.
 */
#include "support/kestrel_window.h"

#include <wx/toplevel.h>

#include "gui/app/kestrel_app.h"
#include "gui/list/list_ctrl_panel.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/list/scan_job.h"
#include "gui/nav/combo_path.h"
#include "gui/nav/mon_arbo.h"
#include "gui/ops/mon_book.h"

void FrameTest::TearDown()
{
    if (m_frame)
    {
        // Gone before the test's members are: its lists may still report while they go.
        wxWindow* frame = m_frame;
        frame->Destroy();
        // Destroy() defers the deletion, so the loop runs until the window no longer appears among
        // the top-level windows.
        EXPECT_TRUE(PumpUntil([frame] { return !wxTopLevelWindows.Find(frame); }));
    }
    // Also reached when the frame ended itself through the process ender.
    m_frame = nullptr;
    GuiTest::TearDown();
}

Kestrel__Frame* FrameTest::MakeFrame()
{
    m_frame = new Kestrel__Frame(nullptr, wxS("Kestrel"));
    m_frame->SetProcessEnder([this] {
        ++m_endRequests;
        // Clearing it keeps TearDown from destroying the frame a second time.
        m_frame = nullptr;  // Destroy() already ran
    });
    HelpActions actions;
    actions.startProgram = [this](const wxArrayString& argv) { m_started.push_back(argv); };
    actions.openUrl = [this](const wxString& url) { m_openedUrls.Add(url); };
    m_frame->SetHelpActions(actions);
    m_frame->GetNotebook()->SetDirectoryPicker([this](wxWindow*, const wxString& message) {
        m_pickerMessages.push_back(message);
        // The test sets m_pickedFolder before the command that asks.
        return m_pickedFolder;
    });
    // Scans are counted from this frame on, so WaitForScans(1) means the first scan of this
    // window.
    m_scansDone = 0;
    m_frame->GetTree()->Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& event) {
            ++m_scansDone;
            // Skip lets the program's own handlers of ID_SCAN_DONE run as well.
            event.Skip();
        },
        ID_SCAN_DONE);
    return m_frame;
}

Kestrel__Frame* FrameTest::ShowFrame()
{
    ShowMainWindow(MakeFrame(), wxString());
    EXPECT_TRUE(PumpUntil([this] { return m_frame->IsShownOnScreen(); }));
    return m_frame;
}

void FrameTest::Command(int id, int integer)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetInt(integer);
    // ProcessEvent handles the command synchronously; only work it queues is still pending on
    // return.
    m_frame->GetEventHandler()->ProcessEvent(event);
}

void FrameTest::WaitForScans(int count)
{
    // The scanning check matters because the count can reach `count` while a further scan still
    // runs; ASSERT returns from this function on failure.
    ASSERT_TRUE(PumpUntil([&] { return m_scansDone >= count && !Tree().IsScanning(); }))
        << m_scansDone << " scans done";
    EXPECT_TRUE(Tree().IsEnabled());
}

MonArbo& FrameTest::Tree() const
{
    return *m_frame->GetTree();
}

ComboPath& FrameTest::PathCombo() const
{
    return *m_frame->GetPathCombo();
}

MonChoicebook& FrameTest::Lists() const
{
    return *m_frame->GetListCtrlPanel()->GetChoicebook();
}

MaListe& FrameTest::List(MusicPage page) const
{
    return *Lists().GetList(page);
}

MonBook& FrameTest::Book() const
{
    return *m_frame->GetNotebook();
}
