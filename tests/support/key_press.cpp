#include "support/key_press.h"

#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "support/pump.h"

namespace
{

// Counts the releases of one key that reach any window of the program.
class ReleaseCounter : public wxEventFilter
{
public:
    explicit ReleaseCounter(int key) : m_key(key) { wxEvtHandler::AddFilter(this); }
    ~ReleaseCounter() override { wxEvtHandler::RemoveFilter(this); }
    ReleaseCounter(const ReleaseCounter&) = delete;
    ReleaseCounter& operator=(const ReleaseCounter&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_KEY_UP && static_cast<wxKeyEvent&>(event).GetKeyCode() == m_key)
            ++m_releases;
        return Event_Skip;
    }

    int Releases() const { return m_releases; }

private:
    int m_key;
    int m_releases = 0;
};

bool HasFocusIn(const wxWindow* target)
{
    const wxWindow* focus = wxWindow::FindFocus();
    return focus && (focus == target || target->IsDescendant(const_cast<wxWindow*>(focus)));
}

}  // namespace

::testing::AssertionResult FocusAsUser(wxWindow* target)
{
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
    ReleaseCounter releases(key);
    wxUIActionSimulator simulator;
    if (!simulator.Char(key, modifiers))
        return ::testing::AssertionFailure() << "the X server took no key press (XTEST missing?)";
    if (PumpUntil([&releases] { return releases.Releases() > 0; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the release of key " << key << " reached no window of the program";
}
