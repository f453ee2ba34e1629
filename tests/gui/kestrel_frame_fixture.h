#pragma once
// A real main window for tests: its close saves the state but keeps the test process alive,
// and its Help records what it would start instead of starting it.

#include <vector>

#include <wx/arrstr.h>

#include "gui/app/kestrel_frame.h"
#include "gui_test_support.h"

class FrameTest : public GuiTest
{
protected:
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        Pump(20);
        GuiTest::TearDown();
    }

    Kestrel__Frame* MakeFrame()
    {
        m_frame = new Kestrel__Frame(nullptr, wxS("Kestrel"));
        m_frame->SetProcessEnder([this] {
            ++m_endRequests;
            m_frame = nullptr;  // Destroy() already ran
        });
        HelpActions actions;
        actions.startProgram = [this](const wxArrayString& argv) { m_started.push_back(argv); };
        actions.openUrl = [this](const wxString& url) { m_openedUrls.Add(url); };
        m_frame->SetHelpActions(actions);
        return m_frame;
    }

    // Sends a menu command to the frame the way a menu click does.
    void Command(int id, int integer = 0)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetInt(integer);
        m_frame->GetEventHandler()->ProcessEvent(event);
    }

    Kestrel__Frame* m_frame = nullptr;
    int m_endRequests = 0;
    std::vector<wxArrayString> m_started;
    wxArrayString m_openedUrls;
};

// Readable wxString values in assertion messages.
inline void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_str().data() << '"';
}
