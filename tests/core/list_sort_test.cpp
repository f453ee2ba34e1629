// Sorting a music list by a column header: keys, orders, the folder-first setting, and the
// MP3 twin sorted row for row.

#include <gtest/gtest.h>

#include <vector>

#include "core/list/row_sort.h"
#include "core/list/twin_rows.h"

namespace
{

// One row's texts for the five columns the sort tests fill, in UTF-8.
struct SortRow
{
    const char* folder;
    const char* name;
    const char* title;
    const char* year;
    const char* track;
};

// Rows are appended in the given order, and each text is converted from UTF-8 so accented and CJK
// titles reach the comparison intact.
MusicListModel ModelOf(const std::vector<SortRow>& rows)
{
    MusicListModel model;
    for (const SortRow& r : rows)
    {
        RowCells cells;
        cells[ColPath] = wxString::FromUTF8(r.folder);
        cells[ColName] = wxString::FromUTF8(r.name);
        cells[ColTitle] = wxString::FromUTF8(r.title);
        cells[ColYear] = wxString::FromUTF8(r.year);
        cells[ColTrack] = wxString::FromUTF8(r.track);
        model.AppendRow(cells);
    }
    return model;
}

// The name column read top to bottom is the form every expectation is written in.
std::vector<wxString> NamesOf(const MusicListModel& model)
{
    std::vector<wxString> names;
    for (long row = 0; row < model.GetRowCount(); ++row)
        names.push_back(model.GetCell(row, ColName));
    return names;
}

// Converts literal names from UTF-8 so they compare equal to the cells built by ModelOf.
std::vector<wxString> Names(std::initializer_list<const char*> names)
{
    std::vector<wxString> out;
    for (const char* name : names)
        out.push_back(wxString::FromUTF8(name));
    return out;
}

}  // namespace

TEST(RowSort, OrdersByTheClickedColumn)
{
    struct Case
    {
        const char* what;
        std::vector<SortRow> rows;
        int column;
        bool descending;
        bool byFolder;
        std::vector<wxString> expected;
    };
    // Text compares by code point, so Z (5A) < z (7A) < é (E9) < 日 (65E5). Year and track take
    // their leading digits as a number, with " 1850" ranking as 1850 and empty or digitless text
    // as 0. Equal keys keep input order. Descending reverses the whole ascending result, ties
    // included: same, other, same sorts ascending as x, 1, 2 and descending as 2, 1, x.
    const Case cases[] = {
        {"folder first: a title Zed in /A comes before a title Abc in /B",
         {{"/B", "b", "Abc", "", ""}, {"/A", "a", "Zed", "", ""}},
         ColTitle,
         false,
         true,
         Names({"a", "b"})},
        {"without folder first only the title counts",
         {{"/A", "a", "Zed", "", ""}, {"/B", "b", "Abc", "", ""}},
         ColTitle,
         false,
         false,
         Names({"b", "a"})},
        {"ordinal: upper case before lower case",
         {{"/A", "lower", "abc", "", ""}, {"/A", "upper", "Abd", "", ""}},
         ColTitle,
         false,
         false,
         Names({"upper", "lower"})},
        {"ordinal by code point beyond ASCII",
         {{"/A", "e-acute", "é", "", ""},
          {"/A", "z", "z", "", ""},
          {"/A", "cjk", "日", "", ""},
          {"/A", "Z", "Z", "", ""}},
         ColTitle,
         false,
         false,
         Names({"Z", "z", "e-acute", "cjk"})},
        {"track: empty is 0, then numeric order",
         {{"/A", "ten", "", "", "10"}, {"/A", "none", "", "", ""}, {"/A", "two", "", "", "2"}},
         ColTrack,
         false,
         true,
         Names({"none", "two", "ten"})},
        {"year: leading digits count, text without digits is 0",
         {{"/A", "2004abc", "", "2004abc", ""},
          {"/A", "abc", "", "abc", ""},
          {"/A", "1999", "", "1999", ""},
          {"/A", "spaced", "", " 1850", ""}},
         ColYear,
         false,
         false,
         Names({"abc", "spaced", "1999", "2004abc"})},
        {"numbers longer than four digits still order by value",
         {{"/A", "big", "", "", "10000"}, {"/A", "small", "", "", "9999"}, {"/A", "padded", "", "", "00042"}},
         ColTrack,
         false,
         false,
         Names({"padded", "small", "big"})},
        {"equal keys keep their order ascending",
         {{"/A", "1", "same", "", ""}, {"/A", "2", "same", "", ""}, {"/A", "3", "same", "", ""}},
         ColTitle,
         false,
         true,
         Names({"1", "2", "3"})},
        {"descending is the ascending order reversed, equal keys too",
         {{"/A", "1", "same", "", ""}, {"/A", "x", "other", "", ""}, {"/A", "2", "same", "", ""}},
         ColTitle,
         true,
         true,
         Names({"2", "1", "x"})},
        {"numeric ties compare equal: 7 and 007",
         {{"/A", "first", "", "", "007"}, {"/A", "second", "", "", "7"}},
         ColTrack,
         false,
         false,
         Names({"first", "second"})},
        {"folder first keeps each folder together even when one name prefixes another",
         {{"/m/A", "a-zed", "Zed", "", ""}, {"/m/AB", "ab-c", "c", "", ""}, {"/m/A", "a-ab", "Ab", "", ""}},
         ColTitle,
         false,
         true,
         Names({"a-ab", "a-zed", "ab-c"})},
        {"sorting by the folder column ignores the folder-first setting",
         {{"/b", "1", "", "", ""}, {"/a", "2", "", "", ""}, {"/b", "3", "", "", ""}},
         ColPath,
         false,
         true,
         Names({"2", "1", "3"})},
    };
    for (const Case& c : cases)
    {
        MusicListModel model = ModelOf(c.rows);
        // SortedRowOrder only computes the new order; the model changes when Reorder applies it. A
        // fresh model per case keeps cases from affecting each other.
        model.Reorder(SortedRowOrder(model, c.column, c.descending, c.byFolder));
        EXPECT_EQ(NamesOf(model), c.expected) << c.what;
    }
}

TEST(RowSort, HeaderClicksToggleTheDirection)
{
    struct Case
    {
        SortState before;
        int clicked;
        SortState after;
    };
    // A column of -1 matches no header. Clicking a new column sorts it ascending, while clicking
    // the current column flips its direction.
    const Case cases[] = {
        {{-1, false}, ColTitle, {ColTitle, false}},
        {{ColTitle, false}, ColTitle, {ColTitle, true}},
        {{ColTitle, true}, ColTitle, {ColTitle, false}},
        {{ColTitle, true}, ColArtist, {ColArtist, false}},
    };
    for (const Case& c : cases)
    {
        const SortState next = NextSortState(c.before, c.clicked);
        EXPECT_EQ(next.column, c.after.column);
        EXPECT_EQ(next.descending, c.after.descending)
            << "from column " << c.before.column << " clicking " << c.clicked;
    }
}

TEST(RowSort, TwinFollowsRowForRowAndKeepsItsOwnTags)
{
    // The ID3v2 list sorts by its titles; the ID3v1 list holds other titles for the same files.
    MusicListModel v2 = ModelOf(
        {{"/A", "1.mp3", "Charlie", "", ""}, {"/A", "2.mp3", "Alpha", "", ""}, {"/A", "3.mp3", "Bravo", "", ""}});
    MusicListModel v1 = ModelOf(
        {{"/A", "1.mp3", "v1-one", "", ""}, {"/A", "2.mp3", "v1-two", "", ""}, {"/A", "3.mp3", "v1-three", "", ""}});
    // Selecting the first row (1.mp3) in both lists lets the test see that selection travels with
    // the file.
    v2.SetSelected(0, true);
    v1.SetSelected(0, true);

    // v2's titles Charlie, Alpha, Bravo sort ascending as rows 2, 3, 1. v1 is reordered the same
    // way though its own titles would sort differently, so row 0 of v1 now holds v1-two and 1.mp3
    // lands at row 2.
    SortWithTwin(v2, &v1, ColTitle, true);

    EXPECT_EQ(NamesOf(v2), Names({"2.mp3", "3.mp3", "1.mp3"}));
    EXPECT_EQ(NamesOf(v1), NamesOf(v2));
    EXPECT_EQ(v1.GetCell(0, ColTitle), wxS("v1-two"));
    EXPECT_EQ(v1.GetCell(2, ColTitle), wxS("v1-one"));
    EXPECT_EQ(v2.GetSelectedRows(), (std::vector<long>{2})) << "the selection moves with its file";
    EXPECT_EQ(v1.GetSelectedRows(), (std::vector<long>{2}));
    EXPECT_EQ(v1.GetSortState().column, ColTitle);
    EXPECT_FALSE(v1.GetSortState().descending);

    // The same call on the same column acts as a second header click: v2 turns descending (1, 3,
    // 2), and v1 copies both the order and the descending state.
    SortWithTwin(v2, &v1, ColTitle, true);
    EXPECT_EQ(NamesOf(v2), Names({"1.mp3", "3.mp3", "2.mp3"}));
    EXPECT_EQ(NamesOf(v1), NamesOf(v2));
    EXPECT_TRUE(v2.GetSortState().descending);
    EXPECT_TRUE(v1.GetSortState().descending) << "both headers show the same arrow";
}
