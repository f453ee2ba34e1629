#pragma once
// Keys pressed as a user presses them: through the X server (wxUIActionSimulator), to the
// window that has the keyboard focus. Only in tests of a suite named *Serial: ctest runs them
// alone, as any other test's window could take the keys.

#include <gtest/gtest.h>
#include <wx/eventfilter.h>

class wxWindow;

// Counts the presses (key-downs, a held key's repeats included) and releases of one key that
// reach any window of the program while it lives.
class KeyEventCounter : public wxEventFilter
{
public:
    explicit KeyEventCounter(int key);
    ~KeyEventCounter() override;
    KeyEventCounter(const KeyEventCounter&) = delete;
    KeyEventCounter& operator=(const KeyEventCounter&) = delete;

    int FilterEvent(wxEvent& event) override;

    int Downs() const { return m_downs; }
    int Releases() const { return m_releases; }

private:
    int m_key;
    int m_downs = 0;
    int m_releases = 0;
};

// Gives `target` the keyboard focus (activating its top-level window first) and waits until
// the program has it there, `target` itself or a window inside it.
::testing::AssertionResult FocusAsUser(wxWindow* target);

// Presses and releases `key` (a wxKeyCode or a character, with wxMOD_* `modifiers`) while
// the focus is where it is, and waits until the program has handled the release.
::testing::AssertionResult PressKey(int key, int modifiers = 0);
