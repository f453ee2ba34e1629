#include "core/list/background_row_reader.h"

#include <chrono>
#include <utility>

namespace
{
// How long the reading thread waits for its readers at a time; a stop request is seen sooner,
// at the next answer.
constexpr long kWaitForRowsMs = 50;

// Once this many rows wait for the caller, the next ones wait in the pool, file by file: the
// rows read during a folder walk are all ready when it ends, and gathered into one batch they
// would be held twice over, more while the batch grows. Meanwhile the thread keeps the readers
// busy and looks for room again this often.
constexpr size_t kMostRowsWaiting = 8192;
constexpr size_t kMostFilesAtOnce = 2048;
constexpr long kWaitForRoomMs = 5;
}  // namespace

BackgroundRowReader::BackgroundRowReader(const std::vector<wxString>& paths, const ReaderPoolSettings& settings)
    : BackgroundRowReader(std::make_unique<ReaderPool>(paths, settings))
{
}

BackgroundRowReader::BackgroundRowReader(std::unique_ptr<ReaderPool> pool)
    : m_pool(std::move(pool)), m_thread([this] { Read(); })
{
}

BackgroundRowReader::~BackgroundRowReader()
{
    Stop();
    m_thread.join();
}

void BackgroundRowReader::Stop()
{
    m_pool->Stop();
}

void BackgroundRowReader::Read()
{
    RowBatch rows;
    for (;;)
    {
        const bool room = RowsWaiting() < kMostRowsWaiting;
        if (!m_pool->TakeRows(rows, room ? kWaitForRowsMs : kWaitForRoomMs, room ? kMostFilesAtOnce : 0))
            break;
        m_filesRead = m_pool->GetFilesRead();
        if (rows.empty())
            continue;
        const std::lock_guard<std::mutex> lock(m_lock);
        m_rows.Append(std::move(rows));
        m_filesInRows = m_pool->GetFilesHandedOver();
        m_rowsReady.notify_one();
    }
    m_filesRead = m_pool->GetFilesRead();
    const std::lock_guard<std::mutex> lock(m_lock);
    m_ended = true;
    m_rowsReady.notify_one();
}

size_t BackgroundRowReader::RowsWaiting()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    return m_rows.size();
}

bool BackgroundRowReader::TakeRows(RowBatch& rows, long timeoutMs)
{
    rows.clear();
    std::unique_lock<std::mutex> lock(m_lock);
    m_rowsReady.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !m_rows.empty() || m_ended; });
    if (m_rows.empty())
        return !m_ended;
    rows.Append(std::move(m_rows));
    m_filesTaken = m_filesInRows;
    return true;
}
