// Building list rows: the pages a file lands on, its nine cells, and agreement with the tag
// access objects the editor uses, so the lists never show what a save would not see.

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include "core/list/row_builder.h"
#include "core/tags/music_file.h"
#include "tags_test_support.h"

using namespace tagtest;

namespace
{
// One report of ReadFileRows, kept as a value so the tests can compare pages and cells after the
// read has returned.
struct Row
{
    MusicPage page;
    RowCells cells;
};

// Collects the rows in the order the callback delivers them; a file that gets no row gives an
// empty vector rather than a failure.
std::vector<Row> RowsOf(const std::string& path)
{
    std::vector<Row> rows;
    ReadFileRows(Wx(path), [&rows](MusicPage page, const RowCells& cells) { rows.push_back({page, cells}); });
    return rows;
}

// Turns the cells into UTF-8 strings so that gtest compares them as std::string and prints
// readable text when a comparison fails.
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
    // Version 1 matches the first row of every file and version 0 the second (ID3v1) row of an
    // MP3, as the agreement test below pairs them.
    const MusicFile file(Wx(path));
    return FormatRowCells(file, *file.OpenFormat(version));
}
}  // namespace

// The fixture holds different texts in its two tags, so the expected cells show which tag fed
// which row. The upper-case ".MP3" name shows that the extension is matched without regard to
// case. The cells are the file name as given, then the title, artist, album, year, genre, track
// and length, then the folder.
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

// The page follows the name, not the contents: Ogg data named "t.txt" gets no row, and neither
// does a file named just "mp3" with no dot. M4A data named ".aac" or ".M4P" lands on the MP4 page,
// and an MP3 without tags still gets both MP3 rows.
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

// The rows are read over a stream of their own (block_read_stream.h); they must show exactly
// what the tag access objects, reading through TagLib's file stream, show.
TEST(RowBuilder, RowsAgreeWithTheTagAccessObjectsOfEveryFormat)
{
    ScratchDir dir;
    // An MP3 larger than the stream's blocks, whose leading tag spans several of them.
    const std::string large = dir / "large.mp3";
    // The frame is 200000 bytes. Removing TIT2 and then setting the title adds a new title frame
    // behind the picture, so the title can only be read by crossing the stream's blocks.
    CopyFixture("id3v1v2.mp3", large);
    {
        // The false tells TagLib not to read audio properties, which an edit of the tag does not
        // need.
        TagLib::MPEG::File file(large.c_str(), false);
        auto* picture = new TagLib::ID3v2::AttachedPictureFrame;
        picture->setPicture(TagLib::ByteVector(200000, 'p'));
        file.ID3v2Tag()->removeFrames("TIT2");
        file.ID3v2Tag()->addFrame(picture);
        file.ID3v2Tag()->setTitle("After the picture");  // a new frame, after the picture
        // StripNone keeps the fixture's ID3v1 tag, so this file still gives two rows.
        ASSERT_TRUE(file.save(TagLib::MPEG::File::AllTags, TagLib::File::StripNone));
    }
    ASSERT_GT(ReadFile(large).size(), 200000u);
    const std::string aac = dir / "tone.aac";
    CopyFixture("tone.m4a", aac);
    const std::string paths[] = {
        FixturePath("id3v1.mp3"),          FixturePath("id3v2.mp3"),     FixturePath("id3v1v2.mp3"),
        FixturePath("notag.mp3"),          FixturePath("picture.mp3"),   FixturePath("truncated.mp3"),
        FixturePath("ape-past-end.mp3"),   FixturePath("footer-flag.mp3"), large,
        FixturePath("tone.flac"),          FixturePath("tone.ogg"),      FixturePath("tone.m4a"),
        aac,                               FixturePath("truncated.m4a"), FixturePath("cut-page.ogg"),
        FixturePath("block-past-end.flac"), FixturePath("free-past-end.m4a"), FixturePath("latin1-comment.ogg"),
        FixturePath("garbage.flac"),       FixturePath("garbage.ogg"),   FixturePath("garbage.m4a"),
    };
    for (const std::string& path : paths)
    {
        SCOPED_TRACE(path);
        const std::vector<Row> rows = RowsOf(path);
        // Each path in the list that ends in lower-case ".mp3" is an MP3 fixture or the large
        // copy, so this suffix test is enough to know the file gives two rows.
        const bool mp3 = path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
        ASSERT_EQ(rows.size(), mp3 ? 2u : 1u);
        EXPECT_EQ(Utf8Cells(rows[0].cells), Utf8Cells(CellsThroughFormat(path, 1)));
        if (mp3)
        {
            EXPECT_EQ(Utf8Cells(rows[1].cells), Utf8Cells(CellsThroughFormat(path, 0)));
        }
    }
    // Shows that the agreement above was reached with the title frame read from behind the
    // picture, and not with an empty title on both sides.
    EXPECT_EQ(Utf8(RowsOf(large)[0].cells[ColTitle]), "After the picture");
}

TEST(RowBuilder, UnreadableFilesStillGetARowWithEmptyTagCells)
{
    ScratchDir dir;
    WriteFile(dir / "empty.mp3", "");
    // "vanished.flac" is never created, so it covers a file that is missing entirely, alongside an
    // empty file and files with damaged contents.
    const std::string cases[] = {FixturePath("garbage.ogg"), FixturePath("garbage.m4a"), dir / "empty.mp3",
                                 dir / "vanished.flac"};
    for (const std::string& path : cases)
    {
        SCOPED_TRACE(path);
        const std::vector<Row> rows = RowsOf(path);
        ASSERT_FALSE(rows.empty());
        for (const Row& row : rows)
        {
            // The loop relies on the tag columns running without a gap from ColTitle to ColTrack.
            // The length shows "?" and the name is still filled, so the file stays visible in the
            // list.
            for (int column = ColTitle; column <= ColTrack; ++column)
                EXPECT_EQ(row.cells[column], wxString()) << "column " << column;
            EXPECT_EQ(row.cells[ColLength], wxS("?"));
            EXPECT_FALSE(row.cells[ColName].empty());
        }
    }
}
