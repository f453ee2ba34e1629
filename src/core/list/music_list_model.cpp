#include "core/list/music_list_model.h"

#include "core/app/file_name_encoding.h"
#include "core/list/packed_row.h"

#include <algorithm>
#include <utility>

namespace
{

// The number of bytes after `lead` in a sequence it starts; 0 for a byte that starts none.
// The sequences the toolkit's UTF-8 reading accepts, no more and no fewer, so that a cell
// reads as it always did.
int Utf8Tail(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return 0;
}

// Decodes in one pass (the previews read every cell of tens of thousands of rows); false at
// the first sequence that is not UTF-8.
bool DecodeUtf8(std::string_view text, std::wstring& wide)
{
    wide.reserve(text.size());
    for (size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80)
        {
            wide += wchar_t(lead);
            continue;
        }
        const int tail = Utf8Tail(lead);
        if (tail == 0 || text.size() - i < size_t(tail))
            return false;
        unsigned long code = lead & (0x3F >> tail);
        for (int k = 0; k < tail; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i++]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        wide += wchar_t(code);
    }
    return true;
}

wxString FromUtf8(std::string_view text)
{
    std::wstring wide;
    if (DecodeUtf8(text, wide))
        return wxString(wide);
    // A cell is not UTF-8 where it holds a file name that is not: its bytes were packed as
    // they are (see utf8_append.h), and the file-name converter gives back the same name.
    return wxString(text.data(), LosslessFileNameConv(), text.size());
}

bool IsBlue(RowBand band)
{
    return band == RowBand::LightBlue || band == RowBand::PaleBlue;
}

// The band of a row given the band of the row above and whether the folder changed.
RowBand NextBand(RowBand above, bool sameFolder)
{
    if (sameFolder)
    {
        switch (above)
        {
        case RowBand::White: return RowBand::Grey;
        case RowBand::Grey: return RowBand::White;
        case RowBand::LightBlue: return RowBand::PaleBlue;
        case RowBand::PaleBlue: return RowBand::LightBlue;
        }
    }
    return IsBlue(above) ? RowBand::White : RowBand::LightBlue;
}

}  // namespace

wxString MusicListModel::GetCell(long row, int column) const
{
    return FromUtf8(GetCellUtf8(row, column));
}

std::string_view MusicListModel::GetCellUtf8(long row, int column) const
{
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= ColumnCount)
        return {};
    return PackedCell(m_rows[row], column);
}

RowCells MusicListModel::GetRow(long row) const
{
    RowCells cells;
    for (int column = 0; column < ColumnCount; ++column)
        cells[column] = GetCell(row, column);
    return cells;
}

wxString MusicListModel::GetFullPath(long row) const
{
    if (row < 0 || row >= GetRowCount())
        return wxString();
    return GetCell(row, ColPath) + wxS("/") + GetCell(row, ColName);
}

bool MusicListModel::SetCell(long row, int column, const wxString& text)
{
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= ColumnCount)
        return false;
    ReplacePackedCell(m_rows[row], column, text);
    if (column == ColPath)
        RecolourFrom(row, true);
    return true;
}

void MusicListModel::InsertRow(long pos, const RowCells& cells)
{
    InsertPackedRow(pos, PackRow(cells));
}

void MusicListModel::InsertPackedRow(long pos, std::string packed)
{
    pos = std::clamp(pos, 0L, GetRowCount());
    m_rows.insert(m_rows.begin() + pos, std::move(packed));
    m_bands.insert(m_bands.begin() + pos, RowBand::White);
    m_selected.insert(m_selected.begin() + pos, false);
    m_failed.insert(m_failed.begin() + pos, false);
    RecolourFrom(pos, true);
}

void MusicListModel::DeleteRows(const std::vector<long>& ascendingRows)
{
    size_t next = 0;
    long kept = 0;
    for (long row = 0; row < GetRowCount(); ++row)
    {
        if (next < ascendingRows.size() && ascendingRows[next] == row)
        {
            ++next;
            if (m_selected[row])
                --m_selectedCount;
            continue;
        }
        if (kept != row)
        {
            m_rows[kept] = std::move(m_rows[row]);
            m_selected[kept] = m_selected[row];
        }
        ++kept;
    }
    m_rows.resize(kept);
    m_selected.resize(kept);
    m_bands.resize(kept);
    m_failed.resize(kept);
    Recolour();
}

void MusicListModel::Clear()
{
    m_rows.clear();
    m_bands.clear();
    m_selected.clear();
    m_failed.clear();
    m_selectedCount = 0;
}

RowBand MusicListModel::GetBand(long row) const
{
    if (row < 0 || row >= GetRowCount())
        return RowBand::White;
    return m_bands[row];
}

void MusicListModel::Recolour()
{
    m_failed.assign(m_rows.size(), false);
    RecolourFrom(0, false);
}

void MusicListModel::MarkFailed(long row)
{
    if (row >= 0 && row < GetRowCount())
        m_failed[row] = true;
}

bool MusicListModel::IsMarkedFailed(long row) const
{
    return row >= 0 && row < GetRowCount() && m_failed[row];
}

void MusicListModel::RecolourFrom(long first, bool stopWhenSettled)
{
    for (long row = first; row < GetRowCount(); ++row)
    {
        RowBand band = RowBand::White;
        if (row > 0)
        {
            const bool sameFolder = PackedCell(m_rows[row], ColPath) == PackedCell(m_rows[row - 1], ColPath);
            band = NextBand(m_bands[row - 1], sameFolder);
        }
        // After an insert or a cell edit the rows further down keep their order, so once a
        // band comes out as it was, every band below it is right too.
        if (stopWhenSettled && row > first && m_bands[row] == band)
            return;
        m_bands[row] = band;
    }
}

bool MusicListModel::IsSelected(long row) const
{
    return row >= 0 && row < GetRowCount() && m_selected[row];
}

bool MusicListModel::SetSelected(long row, bool selected)
{
    if (row < 0 || row >= GetRowCount() || m_selected[row] == selected)
        return false;
    m_selected[row] = selected;
    m_selectedCount += selected ? 1 : -1;
    return true;
}

long MusicListModel::GetNextSelected(long after) const
{
    if (m_selectedCount == 0)
        return -1;
    for (long row = std::max(after + 1, 0L); row < GetRowCount(); ++row)
        if (m_selected[row])
            return row;
    return -1;
}

std::vector<long> MusicListModel::GetSelectedRows() const
{
    std::vector<long> rows;
    rows.reserve(size_t(m_selectedCount));
    for (long row = GetNextSelected(-1); row != -1; row = GetNextSelected(row))
        rows.push_back(row);
    return rows;
}

void MusicListModel::Reorder(const std::vector<long>& order)
{
    std::vector<std::string> rows;
    std::vector<bool> selected;
    rows.reserve(order.size());
    selected.reserve(order.size());
    for (long from : order)
    {
        rows.push_back(std::move(m_rows[from]));
        selected.push_back(m_selected[from]);
    }
    m_rows = std::move(rows);
    m_selected = std::move(selected);
    Recolour();
}
