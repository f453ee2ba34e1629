// Auto track numbering: the numbers in list order, restarting per folder, written into one
// or both tags, with a failed file reported as it is on disk.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/ops/track_numbering.h"
#include "ops_test_support.h"

namespace
{

using F = TagField;

// Each number is followed by a space, so the expected strings end in a space, and an empty list
// gives "".
std::string Numbers(const std::vector<int>& numbers)
{
    std::string text;
    for (int n : numbers)
        text += std::to_string(n) + " ";
    return text;
}

// A change of folder between neighbouring rows restarts the count, compared as exact text. So A B
// A gives 1 1 1, "/m/a" differs from "/m/A", and "/m/A/" differs from "/m/A".
TEST(PlanTrackNumbers, CountsInOrderAndRestartsAtEachNewFolder)
{
    struct Case
    {
        std::vector<wxString> folders;
        int start;
        bool restart;
        const char* expected;
    };
    const std::vector<wxString> twoFolders = {wxS("/m/A"), wxS("/m/A"), wxS("/m/A"),
                                              wxS("/m/B"), wxS("/m/B"), wxS("/m/B")};
    const Case cases[] = {
        {twoFolders, 1, true, "1 2 3 1 2 3 "},
        {twoFolders, 1, false, "1 2 3 4 5 6 "},
        {twoFolders, 5, true, "5 6 7 5 6 7 "},
        {{wxS("/m/A"), wxS("/m/B"), wxS("/m/A")}, 1, true, "1 1 1 "},  // sorted by title: every row changes
        {{wxS("/m/a"), wxS("/m/A")}, 1, true, "1 1 "},                 // letter case counts
        {{wxS("/m/A"), wxS("/m/A/")}, 3, true, "3 3 "},                // exact text
        {{}, 1, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Numbers(PlanTrackNumbers(c.folders, c.start, c.restart)), c.expected);
}

class NumberTracksOnFiles : public ::testing::Test
{
protected:
    ScratchFolder m_scratch;
};

TEST_F(NumberTracksOnFiles, WritesBothMp3TagsPerFolderAndOneTagOfOtherFormats)
{
    const std::vector<wxString> paths = {m_scratch / wxS("A/1.mp3"), m_scratch / wxS("A/2.mp3"),
                                         m_scratch / wxS("A/3.flac"), m_scratch / wxS("B/1.mp3"),
                                         m_scratch / wxS("B/2.mp3")};
    for (const wxString& path : paths)
        CopyFixture(path.EndsWith(wxS(".flac")) ? "tone.flac" : "id3v1v2.mp3", path);
    // The first file's tags as read with 1 are kept here, so the end can check that numbering
    // changed the track alone.
    const TagValues v2Before = TagsOf(paths[0], 1);

    NumberingOptions options;
    options.start = 4;
    options.bothMp3Tags = true;
    options.firstVersion = 0;
    // With start 4, folder A counts 4 5 6 (the flac file counts too) and B restarts at 4 5. Each
    // mp3 gets one result per tag and the flac file gets one.
    const auto results = NumberTracks(paths, options);

    const wxString expected[] = {wxS("4"), wxS("5"), wxS("6"), wxS("4"), wxS("5")};
    ASSERT_EQ(results.size(), paths.size());
    for (size_t i = 0; i < paths.size(); ++i)
    {
        SCOPED_TRACE(paths[i].utf8_str().data());
        const bool mp3 = paths[i].EndsWith(wxS(".mp3"));
        ASSERT_EQ(results[i].size(), mp3 ? 2u : 1u);
        for (const TagWriteResult& result : results[i])
        {
            EXPECT_TRUE(result.ok) << result.message.utf8_str().data();
            EXPECT_EQ(result.values[F::Track], expected[i]);
        }
        EXPECT_EQ(TagsOf(paths[i], 0)[F::Track], expected[i]);
        if (mp3)
        {
            EXPECT_EQ(TagsOf(paths[i], 1)[F::Track], expected[i]);
        }
    }
    TagValues v2After = v2Before;
    v2After[F::Track] = wxS("4");
    EXPECT_EQ(TagsOf(paths[0], 1), v2After) << "only the track changes";
}

TEST_F(NumberTracksOnFiles, AFileThatCannotBeWrittenFailsAndShowsItsTagOnDisk)
{
    const wxString locked = m_scratch / wxS("locked.mp3");
    const wxString open = m_scratch / wxS("open.mp3");
    CopyFixture("id3v2.mp3", locked);
    CopyFixture("id3v2.mp3", open);
    ASSERT_EQ(::chmod(locked.fn_str(), 0444), 0);
    const std::string lockedBytes = ReadBytes(locked);

    NumberingOptions options;
    options.start = 9;
    // Both files share one folder, so the count runs 9 then 10. The locked file's result reports
    // the "7" its fixture still holds, and its bytes stay unchanged.
    const auto results = NumberTracks({locked, open}, options);

    ASSERT_EQ(results.size(), 2u);
    ASSERT_EQ(results[0].size(), 1u);
    EXPECT_FALSE(results[0][0].ok);
    EXPECT_FALSE(results[0][0].message.empty());
    EXPECT_EQ(results[0][0].values[F::Track], wxS("7")) << "the number the file still holds";
    EXPECT_EQ(ReadBytes(locked), lockedBytes);
    EXPECT_TRUE(results[1][0].ok);
    EXPECT_EQ(TagsOf(open, 1)[F::Track], wxS("10"));
}

}  // namespace
