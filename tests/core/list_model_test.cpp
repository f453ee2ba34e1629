// The row model behind a music list: cells, folder colour bands, selection, reordering,
// and the twin rule of the two MP3 lists.

#include <gtest/gtest.h>

#include <vector>

#include "core/app/file_name_encoding.h"
#include "core/list/music_list_model.h"
#include "core/list/packed_row.h"
#include "core/list/twin_rows.h"

namespace
{

// Fills only the name, title, folder and length cells; every other cell stays empty.
RowCells Row(const wxString& folder, const wxString& name, const wxString& title = wxString())
{
    RowCells cells;
    cells[ColName] = name;
    cells[ColTitle] = title;
    cells[ColPath] = folder;
    cells[ColLength] = wxS("0:01");
    return cells;
}

MusicListModel ModelOf(const std::vector<RowCells>& rows)
{
    MusicListModel model;
    for (const RowCells& row : rows)
        model.AppendRow(row);
    return model;
}

std::vector<RowBand> BandsOf(const MusicListModel& model)
{
    std::vector<RowBand> bands;
    for (long row = 0; row < model.GetRowCount(); ++row)
        bands.push_back(model.GetBand(row));
    return bands;
}

std::vector<wxString> ColumnOf(const MusicListModel& model, int column)
{
    std::vector<wxString> cells;
    for (long row = 0; row < model.GetRowCount(); ++row)
        cells.push_back(model.GetCell(row, column));
    return cells;
}

// These shorthands let the band tables below read as patterns.
const RowBand W = RowBand::White;
const RowBand G = RowBand::Grey;
const RowBand B = RowBand::LightBlue;
const RowBand P = RowBand::PaleBlue;

}  // namespace

// A row of -1 or past the end, the column ColumnCount, and a full path for a missing row all give
// an empty string. SetCell returns false for a bad row or column, and GetFullPath joins the folder
// and the name with a slash.
TEST(ListModelCells, RoundTripAnyTextAndGiveEmptyOutOfRange)
{
    const wxString title = wxString::FromUTF8("Café – Ünïcödé 日本 🎵");
    MusicListModel model = ModelOf({Row(wxS("/m/A"), wxS("a.mp3"), title)});

    EXPECT_EQ(model.GetCell(0, ColTitle), title);
    EXPECT_EQ(model.GetRow(0)[ColName], wxS("a.mp3"));
    EXPECT_EQ(model.GetFullPath(0), wxS("/m/A/a.mp3"));
    EXPECT_EQ(model.GetCell(-1, ColTitle), wxString());
    EXPECT_EQ(model.GetCell(1, ColTitle), wxString());
    EXPECT_EQ(model.GetCell(0, ColumnCount), wxString());
    EXPECT_EQ(model.GetFullPath(5), wxString());

    EXPECT_TRUE(model.SetCell(0, ColArtist, wxS("Ärtist")));
    EXPECT_EQ(model.GetCell(0, ColArtist), wxS("Ärtist"));
    EXPECT_EQ(model.GetCell(0, ColTitle), title) << "other cells of the row are kept";
    EXPECT_FALSE(model.SetCell(1, ColArtist, wxS("x")));
    EXPECT_FALSE(model.SetCell(0, -1, wxS("x")));

    // Empty cells at both ends of the row survive packing.
    RowCells empty;
    // The empty row goes in at index 0, so a.mp3 moves to row 1.
    model.InsertRow(0, empty);
    EXPECT_EQ(model.GetRow(0), empty);
    EXPECT_EQ(model.GetCell(1, ColName), wxS("a.mp3"));
}

// As these cases show, rows alternate between the two shades of a scheme while the folder stays
// the same. A change of folder switches from white/grey to the blues, or back, and starts at the
// scheme's first shade, whatever shade the previous row had. Only the previous row's folder
// counts, and folders compare exactly: for /a, /b, /b, /c the bands are W, B, P, W.
TEST(ListModelBands, FollowTheFolderColumn)
{
    struct Case
    {
        const char* what;
        std::vector<const char*> folders;
        std::vector<RowBand> bands;
    };
    const Case cases[] = {
        {"one folder alternates white and grey", {"/a", "/a", "/a", "/a"}, {W, G, W, G}},
        {"a new folder switches scheme and starts it", {"/a", "/a", "/b", "/b", "/b"}, {W, G, B, P, B}},
        {"from grey a new folder starts blue", {"/a", "/a", "/b"}, {W, G, B}},
        {"from pale blue a new folder starts white", {"/a", "/b", "/b", "/c"}, {W, B, P, W}},
        {"a folder seen before still counts as new", {"/a", "/b", "/a"}, {W, B, W}},
        {"one row per folder", {"/a", "/b", "/c", "/d"}, {W, B, W, B}},
        {"folder names compare exactly", {"/a", "/A", "/a/"}, {W, B, W}},
    };
    for (const Case& c : cases)
    {
        MusicListModel model;
        for (const char* folder : c.folders)
            model.AppendRow(Row(wxString::FromUTF8(folder), wxS("f.mp3")));
        EXPECT_EQ(BandsOf(model), c.bands) << c.what;
    }
}

// Bands are recomputed after each step. Inserting /z gives /a /z /a /b /b /c, which is W B W B P
// W. Setting row 1 back to /a gives W G W B P W. Deleting rows 0 to 2 leaves /b /b /c, which is W
// G B. Reorder lists the old indices in their new order, so {2, 0, 1} gives /c /b /b, which is W B
// P.
TEST(ListModelBands, StayRightAfterInsertEditAndDelete)
{
    MusicListModel model = ModelOf({Row(wxS("/a"), wxS("1")), Row(wxS("/a"), wxS("2")), Row(wxS("/b"), wxS("3")),
                                    Row(wxS("/b"), wxS("4")), Row(wxS("/c"), wxS("5"))});
    ASSERT_EQ(BandsOf(model), (std::vector<RowBand>{W, G, B, P, W}));

    model.InsertRow(1, Row(wxS("/z"), wxS("new")));
    EXPECT_EQ(BandsOf(model), (std::vector<RowBand>{W, B, W, B, P, W}));

    model.SetCell(1, ColPath, wxS("/a"));
    EXPECT_EQ(BandsOf(model), (std::vector<RowBand>{W, G, W, B, P, W}));

    model.DeleteRows({0, 1, 2});
    EXPECT_EQ(ColumnOf(model, ColName), (std::vector<wxString>{wxS("3"), wxS("4"), wxS("5")}));
    EXPECT_EQ(BandsOf(model), (std::vector<RowBand>{W, G, B}));

    model.Reorder({2, 0, 1});
    EXPECT_EQ(BandsOf(model), (std::vector<RowBand>{W, B, P}));
}

// SetSelected returns true only when the state changes, and false when the row is out of range.
// GetNextSelected(-1) gives the first selected row, and it gives -1 when no selected row follows.
TEST(ListModelSelection, CountsAndWalksSelectedRows)
{
    MusicListModel model = ModelOf(
        {Row(wxS("/a"), wxS("0")), Row(wxS("/a"), wxS("1")), Row(wxS("/a"), wxS("2")), Row(wxS("/a"), wxS("3"))});
    EXPECT_EQ(model.GetNextSelected(-1), -1);

    EXPECT_TRUE(model.SetSelected(1, true));
    EXPECT_FALSE(model.SetSelected(1, true)) << "no change, no report";
    EXPECT_TRUE(model.SetSelected(3, true));
    EXPECT_FALSE(model.SetSelected(4, true)) << "out of range";
    EXPECT_EQ(model.GetSelectedCount(), 2);
    EXPECT_EQ(model.GetNextSelected(-1), 1);
    EXPECT_EQ(model.GetNextSelected(1), 3);
    EXPECT_EQ(model.GetNextSelected(3), -1);
    EXPECT_EQ(model.GetSelectedRows(), (std::vector<long>{1, 3}));

    // A row inserted above shifts the selected rows down with their contents.
    model.InsertRow(0, Row(wxS("/a"), wxS("new")));
    EXPECT_EQ(model.GetSelectedRows(), (std::vector<long>{2, 4}));
    EXPECT_FALSE(model.IsSelected(0));

    // Reordering carries each row's state with it.
    model.Reorder({4, 3, 2, 1, 0});
    EXPECT_EQ(model.GetSelectedRows(), (std::vector<long>{0, 2}));
    EXPECT_EQ(model.GetCell(0, ColName), wxS("3"));

    // Row 2 holds "1", one of the two selected rows, so one selected row remains.
    model.DeleteRows({2});
    EXPECT_EQ(model.GetSelectedCount(), 1);
    EXPECT_EQ(model.GetSelectedRows(), (std::vector<long>{0}));

    model.Clear();
    EXPECT_EQ(model.GetRowCount(), 0);
    EXPECT_EQ(model.GetSelectedCount(), 0);
}

// The same indices are removed from both models. The v1 titles show that each model keeps its own
// remaining rows, and both are recoloured: /a /a /c becomes W G B.
TEST(TwinRows, DeleteRemovesTheSameRowsFromBothAndRecolours)
{
    const std::vector<RowCells> files = {
        Row(wxS("/a"), wxS("0"), wxS("v2 zero")), Row(wxS("/a"), wxS("1"), wxS("v2 one")),
        Row(wxS("/b"), wxS("2"), wxS("v2 two")), Row(wxS("/c"), wxS("3"), wxS("v2 three")),
        Row(wxS("/c"), wxS("4"), wxS("v2 four"))};
    MusicListModel v2 = ModelOf(files);
    MusicListModel v1;
    for (RowCells row : files)
    {
        row[ColTitle].Replace(wxS("v2"), wxS("v1"));
        v1.AppendRow(row);
    }

    DeleteRowsWithTwin(v2, &v1, {2, 3});

    const std::vector<wxString> names = {wxS("0"), wxS("1"), wxS("4")};
    EXPECT_EQ(ColumnOf(v2, ColName), names);
    EXPECT_EQ(ColumnOf(v1, ColName), names);
    EXPECT_EQ(ColumnOf(v1, ColTitle), (std::vector<wxString>{wxS("v1 zero"), wxS("v1 one"), wxS("v1 four")}));
    EXPECT_EQ(BandsOf(v2), (std::vector<RowBand>{W, G, B}));
    EXPECT_EQ(BandsOf(v1), BandsOf(v2));
}

// The call sets the row in both models and returns whether anything changed, so repeating a
// selection gives false. A model with no twin is passed with nullptr and affects only itself.
TEST(TwinRows, SelectionIsSetInBoth)
{
    MusicListModel v2 = ModelOf({Row(wxS("/a"), wxS("0")), Row(wxS("/a"), wxS("1"))});
    MusicListModel v1 = ModelOf({Row(wxS("/a"), wxS("0")), Row(wxS("/a"), wxS("1"))});
    MusicListModel flac = ModelOf({Row(wxS("/a"), wxS("0.flac"))});

    EXPECT_TRUE(SetSelectedWithTwin(v1, &v2, 1, true));
    EXPECT_EQ(v2.GetSelectedRows(), (std::vector<long>{1}));
    EXPECT_EQ(v1.GetSelectedRows(), (std::vector<long>{1}));
    EXPECT_FALSE(SetSelectedWithTwin(v2, &v1, 1, true));
    EXPECT_TRUE(SetSelectedWithTwin(v2, &v1, 1, false));
    EXPECT_EQ(v1.GetSelectedCount(), 0);

    EXPECT_TRUE(SetSelectedWithTwin(flac, nullptr, 0, true));
    EXPECT_EQ(v2.GetSelectedCount(), 0);
}

// Marking row 7, which does not exist, must leave the model usable. A mark moves with its row when
// a row is inserted above it, the folder band stays underneath, and both Reorder and Recolour
// clear every mark.
TEST(ListModelBands, FailureMarksLastUntilTheNextRecolour)
{
    MusicListModel model = ModelOf({Row(wxS("/a"), wxS("0")), Row(wxS("/a"), wxS("1"))});
    model.MarkFailed(1);
    model.MarkFailed(7);
    EXPECT_TRUE(model.IsMarkedFailed(1));
    EXPECT_FALSE(model.IsMarkedFailed(0));

    model.InsertRow(0, Row(wxS("/a"), wxS("new")));
    EXPECT_TRUE(model.IsMarkedFailed(2)) << "the mark moves with its row";
    EXPECT_EQ(model.GetBand(2), RowBand::White) << "the folder band underneath is kept";

    model.Reorder({2, 1, 0});
    EXPECT_FALSE(model.IsMarkedFailed(0)) << "sorting recolours";
    model.MarkFailed(0);
    model.Recolour();
    EXPECT_FALSE(model.IsMarkedFailed(0));
}

// A lone surrogate is stored as U+FFFD, a NUL character is dropped, and characters beyond the
// Basic Multilingual Plane are kept; GetCellUtf8 returns the stored cell as UTF-8 bytes.
TEST(ListModelCells, TextThatIsNoCharacterIsStoredAsAReplacement)
{
    RowCells cells;
    cells[ColTitle] = wxString(L"a") + wxString(wchar_t(0xD800)) + wxString(L"b");
    cells[ColArtist] = wxString(L"x") + wxString(wchar_t(0)) + wxString(L"y");
    cells[ColAlbum] = wxString(L"\U0001F3B5\u00E9\u65E5");
    MusicListModel model;
    model.AppendRow(cells);
    EXPECT_EQ(model.GetCell(0, ColTitle), wxString(L"a\uFFFDb"));
    EXPECT_EQ(model.GetCell(0, ColArtist), wxS("xy"));
    EXPECT_EQ(model.GetCell(0, ColAlbum), cells[ColAlbum]);
    EXPECT_EQ(model.GetCellUtf8(0, ColAlbum), std::string_view("\xF0\x9F\x8E\xB5\xC3\xA9\xE6\x97\xA5"));
}

// A cell reads back as the toolkit's strict UTF-8 reads it, and a cell that is not UTF-8 (a
// file name's own bytes) as the file-name converter reads it.
TEST(ListModelCells, DecodeAsTheToolkitDoes)
{
    // These are valid and invalid UTF-8 byte strings, none of them empty.
    const char* const cases[] = {"plain",           "Caf\xC3\xA9",      "\xE6\x97\xA5\xF0\x9F\x8E\xB5", "\xEF\xBF\xBF",
                                 "Caf\xE9",         "\xC0\xAF",         "\xED\xA0\x80",                 "\xF4\x90\x80\x80",
                                 "\xE6\x97",        "\x80x",            "\xF0\x8F\xBF\xBF",             "a\xE0\x9F\xBF",
                                 "\xF5\x80\x80\x80", "\xC2\xC2\xA9",    "\xE2\x82\xAC!",                "\xF0\x9F\x8E"};
    for (const char* bytes : cases)
    {
        MusicListModel model;
        // A packed row is its cells joined by kPackedCellSeparator, so these bytes followed by
        // ColumnCount - 1 separators make a full row whose first cell, the name, is the only one
        // that is not empty.
        model.AppendPackedRow(std::string(bytes) + std::string(ColumnCount - 1, kPackedCellSeparator));
        const wxString asUtf8 = wxString::FromUTF8(bytes);
        // wxString::FromUTF8 returns an empty string for input it rejects. Since no case is empty,
        // an empty result means the bytes are not UTF-8, and the file-name converter's reading is
        // expected instead.
        const wxString expected = asUtf8.empty() ? wxString(bytes, LosslessFileNameConv()) : asUtf8;
        EXPECT_EQ(model.GetCell(0, ColName), expected) << bytes;
    }
}

// The name and the folder are set one after the other, and the row must equal the old row with
// only those two cells replaced.
TEST(ListModelCells, ACellSetAtEitherEndOfTheRowLeavesTheOthers)
{
    MusicListModel model = ModelOf({Row(wxS("/m/A"), wxS("a.mp3"), wxS("Title"))});
    const RowCells before = model.GetRow(0);
    ASSERT_TRUE(model.SetCell(0, ColName, wxString::FromUTF8("b\xC3\xA9.mp3")));
    ASSERT_TRUE(model.SetCell(0, ColPath, wxS("/m/B")));
    RowCells expected = before;
    expected[ColName] = wxString::FromUTF8("b\xC3\xA9.mp3");
    expected[ColPath] = wxS("/m/B");
    EXPECT_EQ(model.GetRow(0), expected);
}
