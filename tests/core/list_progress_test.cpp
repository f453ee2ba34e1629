// How often the list fill updates its progress dialog.

#include <gtest/gtest.h>

#include "core/list/progress_throttle.h"

TEST(ProgressThrottle, PercentIsTruncatedAndBounded)
{
    struct Case
    {
        size_t total;
        size_t done;
        int percent;
    };
    // Percent is done times 100 over total, truncated: 1 of 3 gives 33, 2 of 3 gives 66 and 199 of
    // 200 gives 99. A zero total yields 0 instead of dividing, and done past the total (9 of 5) is
    // capped at 100.
    const Case cases[] = {{3, 0, 0}, {3, 1, 33}, {3, 2, 66}, {3, 3, 100}, {200, 199, 99}, {0, 0, 0}, {5, 9, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(ProgressThrottle(c.total).Percent(c.done), c.percent) << c.done << " of " << c.total;
}

TEST(ProgressThrottle, UpdatesOncePerIntervalWhateverThePercentage)
{
    struct Step
    {
        long long nowMs;
        bool update;
        const char* why;
    };
    const Step steps[] = {
        {1000, true, "the first call always updates"},
        {1005, false, "interval not over"},
        {1099, false, "only 99 ms later"},
        {1100, true, "100 ms after the last update"},
        {1150, false, "the interval restarts at each update"},
        {1400, true, "a slow file: the dialog still moves"},
        {1401, false, "1 ms later"},
    };
    // The 100 sets the interval in milliseconds. ShouldUpdate depends only on time: from the last
    // true result, at least 100 ms must pass, so 1100 updates, then 1150 does not but 1400 does.
    ProgressThrottle throttle(1000, 100);
    for (const Step& s : steps)
        EXPECT_EQ(throttle.ShouldUpdate(s.nowMs), s.update) << s.why;
}
