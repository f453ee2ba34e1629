#pragma once
// The base of the GUI tests: a scratch folder of the test's own, an empty settings file in
// it, and an active event loop, as the program always runs inside one (without it the
// progress window makes a loop of its own and frees it when it goes, possibly while the
// test is still yielding inside it).

#include <memory>
#include <ostream>

#include <gtest/gtest.h>
#include <wx/evtloop.h>
#include <wx/string.h>

#include "support/modal_hook.h"
#include "support/private_settings.h"
#include "support/pump.h"
#include "support/scratch_folder.h"

class GuiTest : public ::testing::Test
{
protected:
    GuiTest();
    ~GuiTest() override;

    ScratchFolder m_scratchFolder{"kestrel-gui"};
    const wxString m_scratch = m_scratchFolder.Path();

private:
    PrivateSettings m_settings{m_scratch + wxS("/config")};
    std::unique_ptr<wxEventLoopBase> m_loop;
    std::unique_ptr<wxEventLoopActivator> m_activeLoop;
};

// Readable wxString values in assertion messages.
inline void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_str().data() << '"';
}
