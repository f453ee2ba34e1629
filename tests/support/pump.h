#pragma once
// Waiting in GUI tests without fixed sleeps: run the event loop until a condition holds, or
// until everything queued so far has been handled.

#include <functional>

// Runs pending events and yields until pred() holds or ms milliseconds passed; pred().
bool PumpUntil(const std::function<bool()>& pred, long ms = 5000);

// Runs pending events for about ms milliseconds. For letting the toolkit lay out or paint;
// never as the wait before a "nothing happened" check (use FlushEvents).
void Pump(long ms = 50);

// Queues a sentinel behind every event queued so far and runs the loop until the sentinel has
// been handled, twice, so that events queued by those handlers are done too. What queued
// work would do has been done when it returns: the check that it did nothing can follow.
// False when the sentinel did not come back within ms milliseconds.
bool FlushEvents(long ms = 5000);
