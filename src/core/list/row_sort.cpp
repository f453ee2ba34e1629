#include "core/list/row_sort.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace
{

// One row's sort key, built once per row. Views point into the model or into the numeric
// key storage, both unchanged while the sort runs.
struct RowKey
{
    std::string_view folder;
    std::string_view value;
};

bool IsNumericColumn(int column)
{
    return column == ColYear || column == ColTrack;
}

// A byte string that orders like the number the cell starts with (0 without digits): the
// digit count first, then the digits without leading zeros. This keeps 2 < 10 and, unlike
// fixed-width padding, also orders numbers of any length.
std::string NumericKey(std::string_view cell)
{
    size_t end = 0;
    while (end < cell.size() && cell[end] >= '0' && cell[end] <= '9')
        ++end;
    size_t begin = 0;
    while (begin < end && cell[begin] == '0')
        ++begin;
    const std::string_view digits = cell.substr(begin, end - begin);
    std::string key(1, char(std::min<size_t>(digits.size(), 255)));
    key.append(digits);
    return key;
}

}  // namespace

SortState NextSortState(const SortState& current, int clickedColumn)
{
    SortState next;
    next.column = clickedColumn;
    next.descending = clickedColumn == current.column ? !current.descending : false;
    return next;
}

std::vector<long> SortedRowOrder(const MusicListModel& list, int column, bool descending, bool byFolder)
{
    const long count = list.GetRowCount();
    const bool folderFirst = byFolder && column != ColPath;
    std::vector<std::string> numericKeys;
    if (IsNumericColumn(column))
    {
        numericKeys.reserve(size_t(count));
        for (long row = 0; row < count; ++row)
            numericKeys.push_back(NumericKey(list.GetCellUtf8(row, column)));
    }

    std::vector<RowKey> keys(static_cast<size_t>(count));
    for (long row = 0; row < count; ++row)
    {
        if (folderFirst)
            keys[row].folder = list.GetCellUtf8(row, ColPath);
        keys[row].value = numericKeys.empty() ? list.GetCellUtf8(row, column) : std::string_view(numericKeys[row]);
    }

    // string_view compares bytes as unsigned char, and UTF-8 byte order is code point order.
    std::vector<long> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0L);
    std::stable_sort(order.begin(), order.end(), [&keys](long a, long b) {
        const int byFolderCmp = keys[a].folder.compare(keys[b].folder);
        if (byFolderCmp != 0)
            return byFolderCmp < 0;
        return keys[a].value < keys[b].value;
    });
    if (descending)
        std::reverse(order.begin(), order.end());
    return order;
}
