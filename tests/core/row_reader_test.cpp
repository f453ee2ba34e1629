// Reading rows on worker threads: whatever the number of workers, the rows arrive exactly
// as one sequential read gives them, and a stopped reading hands over a leading part of
// the list and ends.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/list/background_row_reader.h"
#include "core/list/row_builder.h"
#include "tags_test_support.h"

using namespace tagtest;

namespace
{
using PackedRows = std::vector<std::pair<MusicPage, std::string>>;

void AddAll(PackedRows& out, const RowBatch& batch)
{
    batch.ForEach([&out](MusicPage page, std::string_view packed) { out.emplace_back(page, std::string(packed)); });
}

// Every row of the reader, in the order TakeRows hands them over.
PackedRows TakeAll(BackgroundRowReader& reader)
{
    PackedRows rows;
    RowBatch batch;
    while (reader.TakeRows(batch, 1000))
        AddAll(rows, batch);
    EXPECT_TRUE(batch.empty());
    EXPECT_FALSE(reader.TakeRows(batch, 0)) << "the end stays the end";
    return rows;
}

PackedRows ReadSequentially(const std::vector<wxString>& paths)
{
    RowBatch batch;
    for (const wxString& path : paths)
        ReadFileRows(path, [&batch](MusicPage page, const RowCells& cells) { batch.Add(page, cells); });
    PackedRows rows;
    AddAll(rows, batch);
    return rows;
}

// Fixtures of every kind, damaged ones included, repeated so the list spans many chunks.
std::vector<wxString> ManyPaths(size_t rounds)
{
    const char* const names[] = {"id3v1v2.mp3", "tone.flac", "truncated.mp3", "tone.ogg", "id3v2.mp3",
                                 "garbage.m4a", "tone.m4a",  "notag.mp3",     "id3v1.mp3"};
    std::vector<wxString> paths;
    for (size_t round = 0; round < rounds; ++round)
        for (const char* name : names)
            paths.push_back(Wx(FixturePath(name)));
    return paths;
}
}  // namespace

TEST(BackgroundRowReader, HandsOverTheSequentialRowsInOrderWithAnyNumberOfWorkers)
{
    const std::vector<wxString> paths = ManyPaths(15);
    const PackedRows expected = ReadSequentially(paths);
    ASSERT_EQ(expected.size(), 15u * 14u);  // the five MP3s give two rows each
    for (unsigned threads : {1u, 2u, 4u, 0u})
    {
        BackgroundRowReader reader(paths, threads);
        EXPECT_EQ(TakeAll(reader), expected) << threads << " workers";
        EXPECT_EQ(reader.GetFilesHandedOver(), paths.size());
        EXPECT_EQ(reader.GetFilesRead(), paths.size());
    }
}

TEST(BackgroundRowReader, StoppedReadingHandsOverALeadingPartAndEnds)
{
    const std::vector<wxString> paths = ManyPaths(300);
    const PackedRows all = ReadSequentially(paths);
    BackgroundRowReader reader(paths, 2);
    reader.Stop();
    const PackedRows rows = TakeAll(reader);

    EXPECT_LT(reader.GetFilesHandedOver(), paths.size());
    ASSERT_LE(rows.size(), all.size());
    EXPECT_TRUE(std::equal(rows.begin(), rows.end(), all.begin())) << "no gap, no reordering";
    const std::vector<wxString> handed(paths.begin(), paths.begin() + long(reader.GetFilesHandedOver()));
    EXPECT_EQ(rows.size(), ReadSequentially(handed).size()) << "the count matches the rows";
}

TEST(BackgroundRowReader, EmptyListEndsAtOnce)
{
    const std::vector<wxString> none;
    BackgroundRowReader reader(none);
    EXPECT_TRUE(TakeAll(reader).empty());
    EXPECT_EQ(reader.GetFilesHandedOver(), 0u);
}
