#include "support/gui_test.h"

#include <wx/app.h>
#include <wx/apptrait.h>

GuiTest::GuiTest()
    : m_loop(wxTheApp->GetTraits()->CreateEventLoop()),
      m_activeLoop(std::make_unique<wxEventLoopActivator>(m_loop.get()))
{
}

GuiTest::~GuiTest()
{
    // Windows the test destroyed go now, while their settings file is still there.
    Pump(20);
    m_activeLoop.reset();
}
