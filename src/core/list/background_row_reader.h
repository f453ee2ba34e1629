#pragma once
// Reading the rows of a path list on worker threads while the caller's thread shows them.
// The list fill's GUI thread stays free to repaint and answer Abort, the files are read on
// every processor at once, and TagLib's short-lived allocations stay on the workers' heaps,
// away from the rows the lists keep. The rows still arrive in the order of the paths.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include <wx/string.h>

#include "core/list/row_batch.h"

class BackgroundRowReader
{
public:
    // Starts reading `paths` (ReadFileRows for each) at once, on `threads` workers; 0 means
    // one per processor the process may use, at most four. `paths` must outlive the reader.
    explicit BackgroundRowReader(const std::vector<wxString>& paths, unsigned threads = 0);
    // Stops the reading and waits for the workers.
    ~BackgroundRowReader();
    BackgroundRowReader(const BackgroundRowReader&) = delete;
    BackgroundRowReader& operator=(const BackgroundRowReader&) = delete;

    // Ends the reading soon: each worker finishes the file it is reading. The rows of the
    // files read before the first one left unread are still handed over; later ones are
    // dropped, so what arrives is always a leading part of the list.
    void Stop() { m_stop = true; }

    // Waits until the next rows in path order are ready, the reading has ended or
    // `timeoutMs` has passed, then replaces `rows` with every row ready in order. False
    // once the reading has ended and every row has been handed over.
    bool TakeRows(RowBatch& rows, long timeoutMs);

    // Files read so far, for a progress display; any thread.
    size_t GetFilesRead() const { return m_filesRead; }
    // Files whose rows TakeRows has handed over.
    size_t GetFilesHandedOver() const { return m_filesHandedOver; }

private:
    // The rows of a run of consecutive paths, read by one worker.
    struct Chunk
    {
        RowBatch rows;
        size_t files = 0;
        bool ready = false;  // the worker is done with it
        bool whole = false;  // every file of the run was read
    };

    void Work();
    bool NextChunkReady() const;

    const std::vector<wxString>& m_paths;
    std::atomic<bool> m_stop{false};
    std::atomic<size_t> m_nextChunk{0};
    std::atomic<size_t> m_filesRead{0};
    size_t m_filesHandedOver = 0;

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Chunk> m_chunks;  // under m_lock
    size_t m_nextToHandOver = 0;  // under m_lock
    unsigned m_running = 0;       // workers still reading; under m_lock

    std::vector<std::thread> m_workers;
};
