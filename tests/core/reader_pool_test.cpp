// Reading rows in the pool of reader processes: the rows arrive exactly as one sequential read
// in this process gives them, whatever the number of readers; a stopped reading hands over a
// leading part of the list; and a file that crashes a reader, makes it run out of memory or
// keeps it too long gives its unreadable rows, is never opened by this process, and leaves
// the other files' rows as they were.

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/list/background_row_reader.h"
#include "core/list/reader_pool.h"
#include "core/list/row_builder.h"
#include "core/tags/unreadable_files.h"
#include "tags_test_support.h"

using namespace tagtest;

namespace
{
using PackedRows = std::vector<std::pair<MusicPage, std::string>>;

void AddAll(PackedRows& out, const RowBatch& batch)
{
    batch.ForEach([&out](MusicPage page, std::string_view packed) { out.emplace_back(page, std::string(packed)); });
}

// Every row of the pool (or of a BackgroundRowReader), in the order TakeRows hands them over.
template <class Reader>
PackedRows TakeAll(Reader& pool)
{
    PackedRows rows;
    RowBatch batch;
    while (pool.TakeRows(batch, 1000))
        AddAll(rows, batch);
    EXPECT_TRUE(batch.empty());
    EXPECT_FALSE(pool.TakeRows(batch, 0)) << "the end stays the end";
    return rows;
}

// The rows of `paths` read one after the other in this process; the files named in
// `unreadable` give the rows of a file that could not be read, without being opened.
PackedRows ReadSequentially(const std::vector<wxString>& paths, const std::vector<std::string>& unreadable = {})
{
    RowBatch batch;
    const RowSink add = [&batch](MusicPage page, const RowCells& cells) { batch.Add(page, cells); };
    for (const wxString& path : paths)
    {
        const bool bad = std::any_of(unreadable.begin(), unreadable.end(),
                                     [&](const std::string& name) { return path.EndsWith(Wx("/" + name)); });
        if (bad)
            UnreadableFileRows(path, add);
        else
            ReadFileRows(path, add);
    }
    PackedRows rows;
    AddAll(rows, batch);
    return rows;
}

ReaderPoolSettings Settings(unsigned processes = 0)
{
    ReaderPoolSettings settings;
    settings.program = KESTREL_READER;
    settings.processes = processes;
    return settings;
}

std::vector<wxString> Fixtures(const std::vector<const char*>& names, size_t rounds = 1)
{
    std::vector<wxString> paths;
    for (size_t round = 0; round < rounds; ++round)
        for (const char* name : names)
            paths.push_back(Wx(FixturePath(name)));
    return paths;
}

// Fixtures of every kind, damaged ones included.
const std::vector<const char*> ordinaryFiles = {"id3v1v2.mp3", "tone.flac", "truncated.mp3", "tone.ogg", "id3v2.mp3",
                                                "garbage.m4a", "tone.m4a",  "notag.mp3",     "id3v1.mp3"};

std::vector<size_t> Indices(const std::vector<UnreadableFile>& files, bool overran)
{
    std::vector<size_t> indices;
    for (const UnreadableFile& file : files)
        if (file.overran == overran)
            indices.push_back(file.index);
    std::sort(indices.begin(), indices.end());
    return indices;
}

// Stops `reader` once its first rows have come: what it hands over is a leading part of `all`,
// the rows of `paths`, and its count of files handed over matches them.
template <class Reader>
void ExpectStopHandsOverALeadingPart(Reader& reader, const std::vector<wxString>& paths, const PackedRows& all)
{
    RowBatch first;
    while (first.empty())
        ASSERT_TRUE(reader.TakeRows(first, 1000));
    reader.Stop();
    PackedRows rows;
    AddAll(rows, first);
    const PackedRows rest = TakeAll(reader);
    rows.insert(rows.end(), rest.begin(), rest.end());

    EXPECT_LT(reader.GetFilesHandedOver(), paths.size());
    ASSERT_LE(rows.size(), all.size());
    EXPECT_TRUE(std::equal(rows.begin(), rows.end(), all.begin())) << "no gap, no reordering";
    const std::vector<wxString> handed(paths.begin(), paths.begin() + long(reader.GetFilesHandedOver()));
    EXPECT_EQ(rows.size(), ReadSequentially(handed).size()) << "the count matches the rows";
}
}  // namespace

TEST(ReaderPool, HandsOverTheSequentialRowsInOrderWithAnyNumberOfReaders)
{
    const std::vector<wxString> paths = Fixtures(ordinaryFiles, 40);
    const PackedRows expected = ReadSequentially(paths);
    ASSERT_EQ(expected.size(), 40u * 14u);  // the five MP3s give two rows each
    for (unsigned processes : {1u, 2u, 4u, 0u})
    {
        ReaderPool pool(paths, Settings(processes));
        EXPECT_EQ(TakeAll(pool), expected) << processes << " readers";
        EXPECT_EQ(pool.GetFilesHandedOver(), paths.size());
        EXPECT_EQ(pool.GetFilesRead(), paths.size());
        EXPECT_TRUE(pool.GetUnreadableFiles().empty());
    }
}

TEST(ReaderPool, StoppedReadingHandsOverALeadingPartAndEnds)
{
    const std::vector<wxString> paths = Fixtures(ordinaryFiles, 300);
    const PackedRows all = ReadSequentially(paths);  // before the readers start
    ReaderPool pool(paths, Settings(2));
    ExpectStopHandsOverALeadingPart(pool, paths, all);
}

TEST(BackgroundRowReader, HandsOverThePoolsRowsInOrder)
{
    const std::vector<wxString> paths = Fixtures(ordinaryFiles, 40);
    BackgroundRowReader reader(paths, Settings(2));
    EXPECT_EQ(TakeAll(reader), ReadSequentially(paths));
    EXPECT_EQ(reader.GetFilesHandedOver(), paths.size());
    EXPECT_EQ(reader.GetFilesRead(), paths.size());
}

TEST(BackgroundRowReader, StoppedReadingHandsOverALeadingPartAndEnds)
{
    // More files than the pool's test: this reading goes on while the test's thread is away.
    const std::vector<wxString> paths = Fixtures(ordinaryFiles, 900);
    const PackedRows all = ReadSequentially(paths);  // before the readers start
    BackgroundRowReader reader(paths, Settings(2));
    ExpectStopHandsOverALeadingPart(reader, paths, all);
}

TEST(ReaderPool, PathsAddedWhileTheReadersReadAreHandedOverInTheOrderGivenAtTheEnd)
{
    // As a folder walk feeds the pool: files added one by one, the readers fed between them,
    // and the hand-over order known only at the end. A file that crashes a reader is among them.
    std::vector<const char*> names = ordinaryFiles;
    names.insert(names.begin() + 3, "nested_chap.mp3");
    const std::vector<wxString> paths = Fixtures(names, 20);
    std::vector<size_t> order;
    for (size_t index = paths.size(); index-- > 0;)
        order.push_back(index);
    std::vector<wxString> ordered;
    for (size_t index : order)
        ordered.push_back(paths[index]);
    const PackedRows expected = ReadSequentially(ordered, {"nested_chap.mp3"});
    for (unsigned processes : {1u, 2u})
    {
        ReaderPool pool(Settings(processes));
        pool.Start();
        RowBatch early;
        for (const wxString& path : paths)
        {
            pool.AddPath(path);
            pool.Feed();
            EXPECT_TRUE(pool.TakeRows(early, 0));
            EXPECT_TRUE(early.empty()) << "no row before the order is known";
        }
        pool.EndOfPaths(order);
        EXPECT_EQ(TakeAll(pool), expected) << processes << " readers";
        EXPECT_EQ(pool.GetFilesHandedOver(), paths.size());
        EXPECT_EQ(pool.GetUnreadableFiles().size(), 20u);
        EXPECT_EQ(pool.GetPath(pool.GetUnreadableFiles()[0].index), paths[3]);
    }
    ClearUnreadable(paths[3]);
}

TEST(BackgroundRowReader, RowsLeftWaitingComeInOrderAndNotAllInOneBatch)
{
    // The caller looks away while the whole list is read, as the window does during a walk's
    // end: the rows wait in the pool rather than piling up in one batch, and all come after.
    const std::vector<wxString> paths = Fixtures(ordinaryFiles, 1200);
    const PackedRows all = ReadSequentially(paths);
    BackgroundRowReader reader(paths, Settings(2));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    RowBatch first;
    ASSERT_TRUE(reader.TakeRows(first, 1000));
    EXPECT_LT(first.size(), all.size());
    PackedRows rows;
    AddAll(rows, first);
    const PackedRows rest = TakeAll(reader);
    rows.insert(rows.end(), rest.begin(), rest.end());
    EXPECT_EQ(rows, all);
}

TEST(ReaderPool, EmptyListEndsAtOnce)
{
    const std::vector<wxString> none;
    ReaderPool pool(none, Settings());
    EXPECT_TRUE(TakeAll(pool).empty());
    EXPECT_EQ(pool.GetFilesHandedOver(), 0u);
}

TEST(ReaderPool, FilesThatCrashAReaderGiveUnreadableRowsAndTheReadingGoesOn)
{
    // Nested MP4 atoms and nested ID3v2 chapter frames overflow TagLib's stack. Each is met
    // several times, among ordinary files, so readers die and are replaced again and again.
    const std::vector<const char*> crashing = {"nested_moov.m4a", "nested_chap.mp3"};
    std::vector<const char*> names = ordinaryFiles;
    names.insert(names.begin() + 2, crashing[0]);
    names.insert(names.begin() + 6, crashing[1]);
    const std::vector<wxString> paths = Fixtures(names, 3);
    for (unsigned processes : {1u, 2u})
    {
        ReaderPool pool(paths, Settings(processes));
        EXPECT_EQ(TakeAll(pool), ReadSequentially(paths, {crashing[0], crashing[1]})) << processes << " readers";
        // Each reader starts knowing nothing, so every meeting takes one down.
        EXPECT_EQ(Indices(pool.GetUnreadableFiles(), false), (std::vector<size_t>{2, 6, 13, 17, 24, 28}));
        EXPECT_TRUE(IsMarkedUnreadable(paths[2]));
        EXPECT_TRUE(IsMarkedUnreadable(paths[6]));
        EXPECT_FALSE(IsMarkedUnreadable(paths[0]));
    }
    ClearUnreadable(paths[2]);
    ClearUnreadable(paths[6]);
}

TEST(ReaderPool, AFileThatNeedsMoreMemoryThanTheLimitIsUnreadable)
{
    // 130 KB of zlib data in an ID3v2 frame inflate to 128 MB, which TagLib holds in memory.
    const std::vector<wxString> paths = Fixtures({"id3v2.mp3", "zlib_bomb.mp3", "tone.ogg"});
    ReaderPoolSettings settings = Settings(1);
    settings.memoryLimitBytes = 64ull << 20;
    settings.fileTimeLimitMs = 120000;  // far beyond the time the inflation takes
    ReaderPool pool(paths, settings);
    EXPECT_EQ(TakeAll(pool), ReadSequentially(paths, {"zlib_bomb.mp3"}));
    EXPECT_EQ(Indices(pool.GetUnreadableFiles(), false), std::vector<size_t>{1});
    ClearUnreadable(paths[1]);
}

TEST(ReaderPool, AFileThatKeepsAReaderTooLongIsUnreadable)
{
    // Sixty-four compressed frames of NUL bytes that TagLib splits into millions of empty strings:
    // seconds of work in little memory.
    const std::vector<wxString> paths = Fixtures({"id3v2.mp3", "slow_text.mp3", "tone.ogg", "id3v1.mp3"});
    ReaderPoolSettings settings = Settings(1);
    settings.fileTimeLimitMs = 500;
    ReaderPool pool(paths, settings);
    EXPECT_EQ(TakeAll(pool), ReadSequentially(paths, {"slow_text.mp3"}));
    EXPECT_EQ(Indices(pool.GetUnreadableFiles(), true), std::vector<size_t>{1});
    EXPECT_TRUE(IsMarkedUnreadable(paths[1]));
    ClearUnreadable(paths[1]);
}

TEST(ReaderPool, WithoutAWorkingReaderProgramTheFilesAreReadInThisProcess)
{
    // A program that is missing, and one that ends without a word as a broken reader would.
    const std::vector<wxString> paths = Fixtures(ordinaryFiles, 2);
    for (const char* program : {"/nonexistent/kestrel-reader", "/bin/true"})
    {
        ReaderPoolSettings settings = Settings();
        settings.program = program;
        ReaderPool pool(paths, settings);
        EXPECT_EQ(TakeAll(pool), ReadSequentially(paths)) << program;
        EXPECT_TRUE(pool.GetUnreadableFiles().empty()) << program;
    }
}
