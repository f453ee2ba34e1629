#include "core/list/packed_row.h"

#include "core/list/utf8_append.h"

namespace
{
// Encodes straight from the wide text: the fill packs every row of a large library, and one
// conversion buffer per cell was a noticeable part of it.
void AppendPackedCell(std::string& out, const wxString& cell)
{
    const wchar_t* units = cell.wc_str();
    for (size_t i = 0; i < cell.length(); ++i)
    {
        const wchar_t unit = units[i];
        if (unit > 0 && unit < 0x80)
            out += char(unit);  // most tag text: no call per character
        else if (unit != 0)
            AppendUtf8(out, unit);
    }
}
}  // namespace

void AppendPackedRow(std::string& out, const RowCells& cells)
{
    for (int column = 0; column < ColumnCount; ++column)
    {
        if (column > 0)
            out += kPackedCellSeparator;
        AppendPackedCell(out, cells[column]);
    }
}

std::string PackRow(const RowCells& cells)
{
    size_t length = ColumnCount;
    for (const wxString& cell : cells)
        length += cell.length();
    std::string packed;
    packed.reserve(length + length / 4);
    AppendPackedRow(packed, cells);
    return packed;
}

void ReplacePackedCell(std::string& packed, int column, const wxString& text)
{
    const std::string_view old = PackedCell(packed, column);
    if (old.data() == nullptr)
        return;  // a row with fewer cells
    std::string cell;
    AppendPackedCell(cell, text);
    packed.replace(size_t(old.data() - packed.data()), old.size(), cell);
}

std::string_view PackedCell(std::string_view packed, int column)
{
    size_t begin = 0;
    for (int skipped = 0; skipped < column; ++skipped)
    {
        begin = packed.find(kPackedCellSeparator, begin);
        if (begin == std::string_view::npos)
            return {};
        ++begin;
    }
    const size_t end = packed.find(kPackedCellSeparator, begin);
    return packed.substr(begin, end == std::string_view::npos ? end : end - begin);
}
