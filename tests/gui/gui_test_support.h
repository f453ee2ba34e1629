#pragma once
// Shared helpers of the GUI tests: the modal-dialog hook that reports to GoogleTest, pumping
// the event loop until a condition holds, and a private settings file per test.

#include <functional>

class GTestModalHook;
#define wxTEST_DIALOG_HOOK_CLASS GTestModalHook
#include <wx/testing.h>

#include <gtest/gtest.h>

class GTestModalHook : public wxTestingModalHook
{
public:
    using wxTestingModalHook::wxTestingModalHook;

protected:
    void ReportFailure(const wxString& message) override { ADD_FAILURE() << message.utf8_str().data(); }
};

// Runs pending events and yields until pred() holds or ms milliseconds passed.
bool PumpUntil(const std::function<bool()>& pred, long ms = 5000);

// Runs pending events for about ms milliseconds.
void Pump(long ms = 50);

// Gives each test its own empty settings file: points XDG_CONFIG_HOME at a fresh
// temporary folder and drops the current store, so the next helper call creates a new one.
class GuiTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    wxString m_scratch;  // temporary folder removed after the test
};
