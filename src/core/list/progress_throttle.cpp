/*
 * Turns a count of items done into a whole percentage and lets the first ShouldUpdate call
 * through, then only calls at least intervalMs after the last one let through.
 */
#include "core/list/progress_throttle.h"

ProgressThrottle::ProgressThrottle(size_t total, long intervalMs) : m_total(total), m_intervalMs(intervalMs)
{
}

int ProgressThrottle::Percent(size_t done) const
{
    if (m_total == 0 || done >= m_total)
        return m_total == 0 ? 0 : 100;
    // Truncates toward zero, so 2 of 3 gives 66 and 100 only appears once every item is done.
    return int(double(done) / double(m_total) * 100.0);
}

bool ProgressThrottle::ShouldUpdate(long long nowMs)
{
    if (m_started && nowMs - m_lastMs < m_intervalMs)
        return false;
    m_started = true;
    m_lastMs = nowMs;
    return true;
}
