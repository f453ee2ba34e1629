#include "core/list/background_row_reader.h"

#include <chrono>

namespace
{
// How long the reading thread waits for its readers before it looks at the stop request.
constexpr long kLookForStopMs = 20;
}  // namespace

BackgroundRowReader::BackgroundRowReader(const std::vector<wxString>& paths, const ReaderPoolSettings& settings)
    : m_paths(paths), m_settings(settings), m_thread([this] { Read(); })
{
}

BackgroundRowReader::~BackgroundRowReader()
{
    Stop();
    m_thread.join();
}

void BackgroundRowReader::Stop()
{
    m_stop = true;
}

void BackgroundRowReader::Read()
{
    {
        ReaderPool pool(m_paths, m_settings);
        RowBatch rows;
        bool stopped = false;
        while (pool.TakeRows(rows, kLookForStopMs))
        {
            m_filesRead = pool.GetFilesRead();
            if (!rows.empty())
            {
                const std::lock_guard<std::mutex> lock(m_lock);
                m_rows.Append(std::move(rows));
                m_filesInRows = pool.GetFilesHandedOver();
                m_rowsReady.notify_one();
            }
            if (m_stop && !stopped)
            {
                stopped = true;
                pool.Stop();
            }
        }
        m_filesRead = pool.GetFilesRead();
    }
    // The readers are gone by now: none outlives the reading.
    const std::lock_guard<std::mutex> lock(m_lock);
    m_ended = true;
    m_rowsReady.notify_one();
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
