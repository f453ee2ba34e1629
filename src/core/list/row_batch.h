#pragma once
// Rows handed from the threads that read them to the thread that shows them: their pages
// and their packed cells (packed_row.h) one after the other in one buffer, so that a batch
// of rows costs a few allocations, not a few per row.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/list/music_row.h"

class RowBatch
{
public:
    void Add(MusicPage page, const RowCells& cells);
    // A row already packed (packed_row.h).
    void AddPacked(MusicPage page, std::string_view packed);
    bool empty() const { return m_rows.empty(); }
    size_t size() const { return m_rows.size(); }
    void clear();

    // Calls f(page, packed row) for each row in the order they were added.
    template <typename F>
    void ForEach(F&& f) const
    {
        size_t begin = 0;
        for (const auto& [page, end] : m_rows)
        {
            f(page, std::string_view(m_bytes).substr(begin, end - begin));
            begin = end;
        }
    }

    // Moves the rows of `other` after these.
    void Append(RowBatch&& other);

private:
    std::vector<std::pair<MusicPage, size_t>> m_rows;  // page, end of the row in m_bytes
    std::string m_bytes;
};
