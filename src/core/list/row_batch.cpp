/*
 * Each row's end offset is recorded after its bytes go into the buffer, so ForEach cuts row i from
 * the previous row's end up to its own.
 */
#include "core/list/row_batch.h"

#include "core/list/packed_row.h"

void RowBatch::Add(MusicPage page, const RowCells& cells)
{
    AppendPackedRow(m_bytes, cells);
    m_rows.emplace_back(page, m_bytes.size());
}

void RowBatch::AddPacked(MusicPage page, std::string_view packed)
{
    m_bytes += packed;
    m_rows.emplace_back(page, m_bytes.size());
}

void RowBatch::clear()
{
    m_rows.clear();
    m_bytes.clear();
}

void RowBatch::Append(RowBatch&& other)
{
    if (empty())
    {
        std::swap(m_rows, other.m_rows);
        std::swap(m_bytes, other.m_bytes);
    }
    else
    {
        // Other's ends count from its own start: with 40 bytes here, its end 12 becomes 52.
        const size_t offset = m_bytes.size();
        m_bytes += other.m_bytes;
        for (const auto& [page, end] : other.m_rows)
            m_rows.emplace_back(page, offset + end);
    }
    other.clear();
}
