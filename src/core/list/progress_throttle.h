#pragma once
// When a long loop on the GUI thread updates its progress dialog: each update repaints and
// runs the event loop, far too costly per item over thousands of files, yet the dialog
// must keep moving and its Abort button must answer.

#include <cstddef>

class ProgressThrottle
{
public:
    // `total` items; an update every `intervalMs` milliseconds.
    explicit ProgressThrottle(size_t total, long intervalMs = 100);

    // The percentage shown when `done` items are finished (truncated, 0 to 100).
    int Percent(size_t done) const;

    // Whether to update the dialog at time `nowMs`: the
    // first time, then once the interval has passed since the last update, whether or not
    // the percentage moved (a slow file must not freeze the dialog; a fast run must not
    // repaint it a hundred times). Remembers the update it allows.
    bool ShouldUpdate(long long nowMs);

private:
    size_t m_total;
    long m_intervalMs;
    bool m_started = false;
    long long m_lastMs = 0;
};
