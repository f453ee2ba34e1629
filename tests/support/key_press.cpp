/*
 * Gives focus and presses keys as a user does, then waits until the program has reacted.
 * KeyEventCounter is a global event filter for as long as it lives, counting key-downs and key-ups
 * of one key code. PressKey creates one before sending the key through the X server and waits
 * until a release is counted. FocusAsUser raises the top-level window, sets the focus and polls
 * until it lands.
 */
#include "support/key_press.h"

#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "support/pump.h"

namespace
{

bool HasFocusIn(const wxWindow* target)
{
    const wxWindow* focus = wxWindow::FindFocus();
    // IsDescendant takes a non-const pointer, hence the cast.
    return focus && (focus == target || target->IsDescendant(const_cast<wxWindow*>(focus)));
}

}  // namespace

KeyEventCounter::KeyEventCounter(int key) : m_key(key)
{
    wxEvtHandler::AddFilter(this);
}

KeyEventCounter::~KeyEventCounter()
{
    // Removing the filter here keeps wx from calling a destroyed counter.
    wxEvtHandler::RemoveFilter(this);
}

int KeyEventCounter::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if ((type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP) && static_cast<wxKeyEvent&>(event).GetKeyCode() == m_key)
        ++(type == wxEVT_KEY_DOWN ? m_downs : m_releases);
    // Event_Skip passes every event on unchanged; the filter only observes.
    return Event_Skip;
}

::testing::AssertionResult FocusAsUser(wxWindow* target)
{
    // Null when there is no top-level parent or it is not a wxTopLevelWindow; the focus is then
    // set without raising.
    wxTopLevelWindow* top = wxDynamicCast(wxGetTopLevelParent(target), wxTopLevelWindow);
    if (top)
        top->Raise();
    target->SetFocus();
    if (PumpUntil([target] { return HasFocusIn(target); }))
        return ::testing::AssertionSuccess();
    const wxWindow* focus = wxWindow::FindFocus();
    return ::testing::AssertionFailure() << "the focus stays on "
                                         << (focus ? focus->GetClassInfo()->GetClassName() : L"no window");
}

::testing::AssertionResult PressKey(int key, int modifiers)
{
    // Created before the key is sent, so an early release is not missed.
    KeyEventCounter releases(key);
    wxUIActionSimulator simulator;
    if (!simulator.Char(key, modifiers))
        return ::testing::AssertionFailure() << "the X server took no key press (XTEST missing?)";
    // The release follows the press, so a counted release means both reached the program.
    if (PumpUntil([&releases] { return releases.Releases() > 0; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the release of key " << key << " reached no window of the program";
}
