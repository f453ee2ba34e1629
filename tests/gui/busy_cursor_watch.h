#pragma once
// Whether the busy cursor shows while a piece of work runs: noted at every write and every
// rename the work makes (see saveio::SetWriteObserver), on the thread that makes it.

#include <cstddef>

#include <wx/utils.h>

#include "core/tags/save_io.h"

class BusyCursorWatch
{
public:
    BusyCursorWatch()
    {
        Counts() = Tally();
        saveio::SetWriteObserver(Note);
    }
    ~BusyCursorWatch() { saveio::SetWriteObserver(nullptr); }
    BusyCursorWatch(const BusyCursorWatch&) = delete;
    BusyCursorWatch& operator=(const BusyCursorWatch&) = delete;

    // Steps seen, and the steps taken while the busy cursor showed.
    int Steps() const { return Counts().steps; }
    int BusySteps() const { return Counts().busy; }

private:
    struct Tally
    {
        int steps = 0;
        int busy = 0;
    };

    static Tally& Counts()
    {
        static Tally tally;
        return tally;
    }

    static void Note(size_t&)
    {
        ++Counts().steps;
        if (wxIsBusy())
            ++Counts().busy;
    }
};
