#pragma once
// The rows behind one music list: nine text cells per row, the row's background band and
// whether it is selected. The list control only draws what this holds.

#include <string>
#include <string_view>
#include <vector>

#include "core/list/music_row.h"

// Row backgrounds. Rows of one folder alternate within a scheme (White/Grey or
// LightBlue/PaleBlue); each new folder switches to the other scheme.
enum class RowBand : unsigned char
{
    White,
    Grey,
    LightBlue,
    PaleBlue
};

// Which column a list is sorted by (-1: none yet) and in which direction.
struct SortState
{
    int column = -1;
    bool descending = false;
};

class MusicListModel
{
public:
    long GetRowCount() const { return long(m_rows.size()); }

    // The cell's text; "" for a row or column out of range.
    wxString GetCell(long row, int column) const;
    // The same text as UTF-8, whose byte order is the ordinal (code point) order.
    std::string_view GetCellUtf8(long row, int column) const;
    RowCells GetRow(long row) const;
    // Folder cell + "/" + name cell; "" for a row out of range.
    wxString GetFullPath(long row) const;

    // False for a row or column out of range.
    bool SetCell(long row, int column, const wxString& text);

    // Inserts an unselected row before `pos` (clamped to the row count) and brings the
    // bands from there on up to date.
    void InsertRow(long pos, const RowCells& cells);
    void AppendRow(const RowCells& cells) { InsertRow(GetRowCount(), cells); }
    // The same for a row already packed (see packed_row.h).
    void InsertPackedRow(long pos, std::string packed);
    void AppendPackedRow(std::string_view packed) { InsertPackedRow(GetRowCount(), std::string(packed)); }
    // Removes the rows listed in ascending order in one pass, then recolours.
    void DeleteRows(const std::vector<long>& ascendingRows);
    void Clear();

    RowBand GetBand(long row) const;
    // Recomputes every band from the folders and drops the failure marks.
    void Recolour();

    // Tints a row whose file an operation failed on, until the next full recolour.
    void MarkFailed(long row);
    bool IsMarkedFailed(long row) const;

    bool IsSelected(long row) const;
    // Whether the state changed (false also for a row out of range).
    bool SetSelected(long row, bool selected);
    long GetSelectedCount() const { return m_selectedCount; }
    // The first selected row after `after` (-1 starts at the top); -1 when there is none.
    long GetNextSelected(long after) const;
    std::vector<long> GetSelectedRows() const;

    // Puts row order[i] at position i; each row keeps its selected state. `order` must be
    // a permutation of the rows.
    void Reorder(const std::vector<long>& order);

    const SortState& GetSortState() const { return m_sort; }
    void SetSortState(const SortState& state) { m_sort = state; }

private:
    void RecolourFrom(long first, bool stopWhenSettled);

    // Packed rows (packed_row.h).
    std::vector<std::string> m_rows;
    std::vector<RowBand> m_bands;
    std::vector<bool> m_selected;
    std::vector<bool> m_failed;
    long m_selectedCount = 0;
    SortState m_sort;
};
