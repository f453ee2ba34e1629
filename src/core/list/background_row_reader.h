#pragma once
// Reading the list rows of a path list through a ReaderPool driven from a thread of its own.
// The window's thread spends long stretches repainting the lists and running the progress
// dialog (tens of milliseconds, sometimes more than a hundred); a pool driven from it leaves
// its readers idle meanwhile, once they have answered the few files they were sent. Here the
// pool keeps them busy, and the window takes the rows as they come, in path order, in batches.
// The rows and their order are exactly the pool's (reader_pool.h).

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <wx/string.h>

#include "core/list/reader_pool.h"
#include "core/list/row_batch.h"

class BackgroundRowReader
{
public:
    // Starts the readers on `paths` and the thread that drives them.
    explicit BackgroundRowReader(const std::vector<wxString>& paths, const ReaderPoolSettings& settings = {});
    // Drives a pool that has all its paths (ReaderPool::EndOfPaths) and may have read some of
    // them already, from a thread of its own.
    explicit BackgroundRowReader(std::unique_ptr<ReaderPool> pool);
    // Stops the reading, waits for its thread and ends the readers.
    ~BackgroundRowReader();
    BackgroundRowReader(const BackgroundRowReader&) = delete;
    BackgroundRowReader& operator=(const BackgroundRowReader&) = delete;

    // As ReaderPool::Stop: the rows read in order up to the first file left unread still come.
    void Stop();

    // Waits up to `timeoutMs` for rows, then replaces `rows` with every row read since the last
    // call (none when the time ran out first). False once the reading has ended and every row
    // has been taken.
    bool TakeRows(RowBatch& rows, long timeoutMs);

    // Files read so far (also the unreadable ones), for a progress display.
    size_t GetFilesRead() const { return m_filesRead; }
    // Files whose rows TakeRows has handed over.
    size_t GetFilesHandedOver() const { return m_filesTaken; }

private:
    void Read();
    size_t RowsWaiting();

    std::unique_ptr<ReaderPool> m_pool;  // driven by m_thread only, but for Stop
    std::atomic<size_t> m_filesRead{0};
    std::mutex m_lock;
    std::condition_variable m_rowsReady;
    // Guarded by m_lock: rows read and not taken yet, the files they complete, the end.
    RowBatch m_rows;
    size_t m_filesInRows = 0;
    bool m_ended = false;
    // The caller's thread only.
    size_t m_filesTaken = 0;
    std::thread m_thread;
};
