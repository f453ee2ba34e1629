#include "core/list/background_row_reader.h"

#include <algorithm>
#include <chrono>

#include <sched.h>

#include "core/list/row_builder.h"

namespace
{
// Files per chunk: enough that the lock and the wake-up cost nothing against the reading,
// few enough that rows appear a few milliseconds after they are read.
constexpr size_t kFilesPerChunk = 32;
constexpr unsigned kMostThreads = 4;

// The processors this process may run on, which a container or `taskset` can make fewer
// than the machine has: a worker more than that only adds switching between them.
unsigned UsableProcessors()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return unsigned(CPU_COUNT(&set));
    return std::thread::hardware_concurrency();
}
}  // namespace

BackgroundRowReader::BackgroundRowReader(const std::vector<wxString>& paths, unsigned threads)
    : m_paths(paths), m_chunks((paths.size() + kFilesPerChunk - 1) / kFilesPerChunk)
{
    if (threads == 0)
        threads = std::clamp(UsableProcessors(), 1u, kMostThreads);
    m_running = threads;
    m_workers.reserve(threads);
    for (unsigned i = 0; i < threads; ++i)
        m_workers.emplace_back(&BackgroundRowReader::Work, this);
}

BackgroundRowReader::~BackgroundRowReader()
{
    Stop();
    for (std::thread& worker : m_workers)
        worker.join();
}

void BackgroundRowReader::Work()
{
    for (;;)
    {
        const size_t index = m_nextChunk++;
        const size_t first = index * kFilesPerChunk;
        if (first >= m_paths.size() || m_stop)
            break;
        const size_t last = std::min(m_paths.size(), first + kFilesPerChunk);
        Chunk chunk;
        chunk.whole = true;
        for (size_t i = first; i < last; ++i)
        {
            if (m_stop)
            {
                chunk.whole = false;
                break;
            }
            ReadFileRows(m_paths[i], [&chunk](MusicPage page, const RowCells& cells) { chunk.rows.Add(page, cells); });
            ++chunk.files;
            ++m_filesRead;
        }
        chunk.ready = true;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_chunks[index] = std::move(chunk);
        }
        m_changed.notify_all();
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        --m_running;
    }
    m_changed.notify_all();
}

bool BackgroundRowReader::NextChunkReady() const
{
    return m_nextToHandOver < m_chunks.size() && m_chunks[m_nextToHandOver].ready;
}

bool BackgroundRowReader::TakeRows(RowBatch& rows, long timeoutMs)
{
    rows.clear();
    std::unique_lock<std::mutex> lock(m_lock);
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                       [this] { return NextChunkReady() || m_running == 0; });
    bool handedOver = false;
    while (NextChunkReady())
    {
        Chunk& chunk = m_chunks[m_nextToHandOver++];
        rows.Append(std::move(chunk.rows));
        m_filesHandedOver += chunk.files;
        handedOver = true;
        // A stopped chunk misses its last files; what follows it would leave a gap.
        if (!chunk.whole)
            m_nextToHandOver = m_chunks.size();
    }
    return handedOver || m_running > 0;
}
