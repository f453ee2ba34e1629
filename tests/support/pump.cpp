/*
 * Polls a condition while running pending events and yielding, with short sleeps between rounds.
 */
#include "support/pump.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

bool PumpUntil(const std::function<bool()>& pred, long ms)
{
    wxStopWatch watch;
    while (!pred() && watch.Time() < ms)
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        // The 5 ms sleep keeps the loop from spinning.
        wxMilliSleep(5);
    }
    // Checked once more, so the result reflects the state at timeout.
    return pred();
}

void Pump(long ms)
{
    PumpUntil([] { return false; }, ms);
}

bool FlushEvents(long ms)
{
    for (int round = 0; round < 2; ++round)
    {
        bool handled = false;
        // CallAfter queues the sentinel behind every pending event.
        wxTheApp->CallAfter([&handled] { handled = true; });
        if (!PumpUntil([&handled] { return handled; }, ms))
            return false;
    }
    return true;
}
