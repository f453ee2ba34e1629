#pragma once
// The one-shot timer that batches the drop-down changes of a ComboBox: each change restarts
// it, so the drop-down is updated once, after the last change of a burst.

#include <wx/timer.h>

class ComboBox;

class ComboBoxTimer : public wxTimer
{
public:
    static constexpr int kDelayMs = 100;

    explicit ComboBoxTimer(ComboBox& combo) : m_combo(combo) {}

    void Restart() { StartOnce(kDelayMs); }
    void Notify() override;

private:
    ComboBox& m_combo;
};
