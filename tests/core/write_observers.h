#pragma once
// Counting a save's own writes, or stopping the process at one byte of them, as a test's
// stand-in for a crash at any point of a save (see saveio::SetWriteObserver).

#include <algorithm>
#include <csignal>
#include <cstddef>

#include "core/tags/save_io.h"

namespace tagtest
{
inline size_t& BytesWritten()
{
    static size_t written = 0;
    return written;
}

inline size_t& KillAtByte()
{
    static size_t limit = 0;
    return limit;
}

inline void CountWrites(size_t& bytes)
{
    BytesWritten() += bytes;
}

// Lets the writes through up to byte KillAtByte() and ends the process, as kill -9 does,
// at the first write after it.
inline void KillAtLimit(size_t& bytes)
{
    if (BytesWritten() >= KillAtByte())
        std::raise(SIGKILL);
    bytes = std::min(bytes, KillAtByte() - BytesWritten());
    BytesWritten() += bytes;
}

// The bytes `save` writes of its own.
template <class Save>
size_t CountSaveWrites(Save save)
{
    BytesWritten() = 0;
    saveio::SetWriteObserver(CountWrites);
    save();
    saveio::SetWriteObserver(nullptr);
    return BytesWritten();
}

// In a child process: makes the process end at byte `limit` of the writes to come.
inline void KillAfter(size_t limit)
{
    BytesWritten() = 0;
    KillAtByte() = limit;
    saveio::SetWriteObserver(KillAtLimit);
}
}  // namespace tagtest
