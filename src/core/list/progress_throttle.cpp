#include "core/list/progress_throttle.h"

ProgressThrottle::ProgressThrottle(size_t total, long intervalMs)
    : m_total(total), m_intervalMs(intervalMs)
{
}

int ProgressThrottle::Percent(size_t done) const
{
    if (m_total == 0 || done >= m_total)
        return m_total == 0 ? 0 : 100;
    return int(double(done) / double(m_total) * 100.0);
}

bool ProgressThrottle::ShouldUpdate(size_t done, long long nowMs)
{
    const int percent = Percent(done);
    if (percent == m_lastPercent && nowMs - m_lastMs < m_intervalMs)
        return false;
    m_lastPercent = percent;
    m_lastMs = nowMs;
    return true;
}
