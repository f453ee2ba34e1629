#pragma once
// When a long loop on the GUI thread updates its progress dialog: each update repaints and
// runs the event loop, far too costly per item over thousands of files, yet the dialog
// must keep moving and its Abort button must answer.

#include <cstddef>

class ProgressThrottle
{
public:
    // `total` items; an update at least every `intervalMs` milliseconds.
    explicit ProgressThrottle(size_t total, long intervalMs = 100);

    // The percentage shown when `done` items are finished (truncated, 0 to 100).
    int Percent(size_t done) const;

    // Whether to update the dialog now, `done` items being finished at time `nowMs`: the
    // first time, when the percentage changed, or when the interval has passed since the
    // last update. Remembers the update it allows.
    bool ShouldUpdate(size_t done, long long nowMs);

private:
    size_t m_total;
    long m_intervalMs;
    int m_lastPercent = -1;
    long long m_lastMs = 0;
};
