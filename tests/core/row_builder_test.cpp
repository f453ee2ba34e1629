// Building list rows: the pages a file lands on, its nine cells, and agreement with the tag
// access objects the editor uses, so the lists never show what a save would not see.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/list/row_builder.h"
#include "core/tags/music_file.h"
#include "tags_test_support.h"

using namespace tagtest;

namespace
{
struct Row
{
    MusicPage page;
    RowCells cells;
};

std::vector<Row> RowsOf(const std::string& path)
{
    std::vector<Row> rows;
    ReadFileRows(Wx(path), [&rows](MusicPage page, const RowCells& cells) { rows.push_back({page, cells}); });
    return rows;
}

std::vector<std::string> Utf8Cells(const RowCells& cells)
{
    std::vector<std::string> out;
    for (const wxString& cell : cells)
        out.push_back(Utf8(cell));
    return out;
}

// The row of one tag version read through its own tag access object, as the editor reads
// the file back after a save.
RowCells CellsThroughFormat(const std::string& path, int version)
{
    const MusicFile file(Wx(path));
    return FormatRowCells(file, *file.OpenFormat(version));
}
}  // namespace

TEST(RowBuilder, Mp3GivesItsId3v2RowThenItsId3v1Row)
{
    ScratchDir dir;
    const std::string path = dir / "Both Tags.MP3";
    CopyFixture("id3v1v2.mp3", path);
    const std::vector<Row> rows = RowsOf(path);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].page, PageMp3V2);
    EXPECT_EQ(rows[1].page, PageMp3V1);
    EXPECT_EQ(Utf8Cells(rows[0].cells),
              (std::vector<std::string>{"Both Tags.MP3", "Zoë's Song", "Kestrel Ensemble", "Übergang", "2004", "Rock",
                                        "7", "0:02", dir.Path()}));
    EXPECT_EQ(Utf8Cells(rows[1].cells), (std::vector<std::string>{"Both Tags.MP3", "V1 Title", "V1 Artist", "V1 Album",
                                                                  "1999", "Jazz", "3", "0:02", dir.Path()}));
}

TEST(RowBuilder, EachFormatLandsOnItsPageAndOtherFilesOnNone)
{
    ScratchDir dir;
    const struct
    {
        const char* fixture;
        const char* name;
        std::vector<MusicPage> pages;
    } cases[] = {
        {"notag.mp3", "n.mp3", {PageMp3V2, PageMp3V1}},
        {"tone.flac", "t.FLAC", {PageFlac}},
        {"tone.ogg", "t.ogg", {PageOgg}},
        {"tone.m4a", "t.m4a", {PageMp4}},
        {"tone.m4a", "t.aac", {PageMp4}},
        {"tone.m4a", "t.M4P", {PageMp4}},
        {"tone.ogg", "t.txt", {}},
        {"tone.ogg", "mp3", {}},
    };
    for (const auto& c : cases)
    {
        const std::string path = dir / c.name;
        CopyFixture(c.fixture, path);
        std::vector<MusicPage> pages;
        for (const Row& row : RowsOf(path))
            pages.push_back(row.page);
        EXPECT_EQ(pages, c.pages) << c.name;
    }
}

TEST(RowBuilder, OneParseMp3RowsAgreeWithTheTagAccessObjectOfEachVersion)
{
    for (const char* fixture : {"id3v1.mp3", "id3v2.mp3", "id3v1v2.mp3", "notag.mp3", "picture.mp3", "truncated.mp3"})
    {
        SCOPED_TRACE(fixture);
        const std::string path = FixturePath(fixture);
        const std::vector<Row> rows = RowsOf(path);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(Utf8Cells(rows[0].cells), Utf8Cells(CellsThroughFormat(path, 1)));
        EXPECT_EQ(Utf8Cells(rows[1].cells), Utf8Cells(CellsThroughFormat(path, 0)));
    }
}

TEST(RowBuilder, UnreadableFilesStillGetARowWithEmptyTagCells)
{
    ScratchDir dir;
    WriteFile(dir / "empty.mp3", "");
    const std::string cases[] = {FixturePath("garbage.ogg"), FixturePath("garbage.m4a"), dir / "empty.mp3",
                                 dir / "vanished.flac"};
    for (const std::string& path : cases)
    {
        SCOPED_TRACE(path);
        const std::vector<Row> rows = RowsOf(path);
        ASSERT_FALSE(rows.empty());
        for (const Row& row : rows)
        {
            for (int column = ColTitle; column <= ColTrack; ++column)
                EXPECT_EQ(row.cells[column], wxString()) << "column " << column;
            EXPECT_EQ(row.cells[ColLength], wxS("?"));
            EXPECT_FALSE(row.cells[ColName].empty());
        }
    }
}
