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
    const Case cases[] = {{3, 0, 0}, {3, 1, 33}, {3, 2, 66}, {3, 3, 100}, {200, 199, 99},
                          {0, 0, 0}, {5, 9, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(ProgressThrottle(c.total).Percent(c.done), c.percent)
            << c.done << " of " << c.total;
}

TEST(ProgressThrottle, UpdatesOnPercentChangeOrAfterTheInterval)
{
    struct Step
    {
        size_t done;
        long long nowMs;
        bool update;
        const char* why;
    };
    // 1000 items: the percentage changes every 10 items.
    const Step steps[] = {
        {0, 0, true, "the first call always updates"},
        {1, 5, false, "same percentage, interval not over"},
        {9, 99, false, "still 0%, 99 ms after the last update"},
        {9, 100, true, "still 0%, but 100 ms have passed"},
        {9, 150, false, "the interval restarts at each update"},
        {10, 151, true, "1% reached"},
        {15, 152, false, "still 1%"},
        {1000, 153, true, "done"},
    };
    ProgressThrottle throttle(1000, 100);
    for (const Step& s : steps)
        EXPECT_EQ(throttle.ShouldUpdate(s.done, s.nowMs), s.update) << s.why;
}
