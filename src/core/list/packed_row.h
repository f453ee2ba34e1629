#pragma once
// A row's nine cells held as one UTF-8 string, the cells joined by NUL bytes: a fifth of the
// memory of nine wxStrings, which matters at 100,000 rows held twice for the MP3 twins, and
// one allocation per row where the cells would take nine.

#include <string>
#include <string_view>

#include "core/list/music_row.h"

constexpr char kPackedCellSeparator = '\0';

// Appends the packed form of `cells` to `out`. A NUL inside a cell is dropped (it would
// split the cell, and no list could show it anyway).
void AppendPackedRow(std::string& out, const RowCells& cells);

std::string PackRow(const RowCells& cells);

// One cell of a packed row; empty past the last cell.
std::string_view PackedCell(std::string_view packed, int column);

// Puts `text` into one cell of a packed row of all nine cells, the others left as they are.
void ReplacePackedCell(std::string& packed, int column, const wxString& text);
