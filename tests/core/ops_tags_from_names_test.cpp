// Tags from file names: the values a name gives, the fields the options let through, and
// the apply pass on real files.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/ops/tags_from_names.h"
#include "ops_test_support.h"

namespace
{

using F = TagField;

// Same six-field order as Tags, but the strings are templates: %1, %2 and so on stand for the
// pieces the name splits into, and any other text is kept as written.
TagTemplates Templates(const wchar_t* title, const wchar_t* artist, const wchar_t* album, const wchar_t* year,
                       const wchar_t* genre, const wchar_t* track)
{
    return Tags(title, artist, album, year, genre, track);
}

TEST(GenerateTagsFromName, FillsEachFieldFromTheBaseName)
{
    // The base name 07_-_Queen - Bicycle Race.mp3 comes apart into 07, Queen and Bicycle Race, so
    // %1 is 07, %2 Queen and %3 Bicycle Race; the extension takes no part, as the expected title
    // shows.
    const NameSplitter splitter(SeparatorPattern(wxS("_-_: - ")));
    const TagValues values = GenerateTagsFromName(Templates(L"%3", L"%2", L"Best of %2", L"", L"Rock", L"%1"), splitter,
                                                  wxS("07_-_Queen - Bicycle Race.mp3"));
    // Tokens work inside literal text (Best of %2 gives Best of Queen), a template with no token
    // such as Rock is copied as it is, and an empty template leaves the year empty.
    EXPECT_EQ(values, Tags(L"Bicycle Race", L"Queen", L"Best of Queen", L"", L"Rock", L"07")) << Describe(values);
}

TEST(GeneratedTagEdit, TheOptionsChooseTheFieldsWritten)
{
    const TagValues generated = Tags(L"New title", L"New artist", L"", L"", L"Pop", L"3");
    const TagValues current = Tags(L"Old title", L"", L"Old album", L"1999", L"", L"");
    struct Case
    {
        bool onlyBlank;
        bool skipBlank;
        const char* written;  // the fields written, in title, artist, album, year, genre, track order
    };
    // Traced: the generated album and year are empty, so skip blank drops them and gives TA--GK;
    // with only blank, current already holds a title, album and year, so only artist, genre and
    // track are written whatever skip blank says.
    const Case cases[] = {
        {false, true, "TA--GK"},
        {false, false, "TAAYGK"},
        {true, true, "-A--GK"},
        {true, false, "-A--GK"},  // album and year hold values: kept
    };
    for (const Case& c : cases)
    {
        GenerateOptions options;
        options.onlyBlankFields = c.onlyBlank;
        options.skipBlankValues = c.skipBlank;
        const TagEdit edit = GeneratedTagEdit(generated, current, options);
        std::string written;
        // One letter per field in column order, with album repeating A and track shown as K; a
        // dash marks a field the edit leaves alone.
        const char letters[] = "TAAYGK";
        for (int field = 0; field < 6; ++field)
            written += edit.fields[field] ? letters[field] : '-';
        EXPECT_EQ(written, c.written) << "only blank " << c.onlyBlank << ", skip blank " << c.skipBlank;
        for (int field = 0; field < 6; ++field)
        {
            if (edit.fields[field])
            {
                EXPECT_EQ(*edit.fields[field], generated.text[field]);
            }
        }
    }
}

class GeneratedTagsOnFiles : public ::testing::Test
{
protected:
    // Each test gets its own folder; m_scratch / name builds a path inside it.
    ScratchFolder m_scratch;
};

TEST_F(GeneratedTagsOnFiles, TheApplyPassWritesCheckedRowsIntoTheirTags)
{
    const wxString both = m_scratch / wxS("Queen_-_Bicycle Race.mp3");
    const wxString flac = m_scratch / wxS("Band_-_Song.flac");
    const wxString unchecked = m_scratch / wxS("Left_-_Alone.mp3");
    CopyFixture("id3v1v2.mp3", both);
    CopyFixture("tone.flac", flac);
    CopyFixture("id3v1v2.mp3", unchecked);
    // Kept so the end of the test can show, byte for byte, that an unchecked row's file is not
    // touched.
    const std::string uncheckedBytes = ReadBytes(unchecked);
    const TagValues flacBefore = TagsOf(flac, 0);

    GenerateOptions options;
    options.bothMp3Tags = true;
    options.skipBlankValues = false;  // the empty year clears it
    // With both MP3 tags asked for, the version-1 tag comes first: results[0][0] matches tag 1 and
    // results[0][1] matches tag 0, as the checks below show.
    options.firstVersion = 1;
    const std::vector<GeneratedRow> rows = {
        {both, Tags(L"Bicycle Race", L"Queen", L"Jazz", L"", L"Rock", L"2")},
        {flac, Tags(L"Song", L"Band", L"Album", L"", L"Ambient", L"4")},
        {unchecked, Tags(L"Alone", L"Left", L"", L"", L"", L"")},
    };
    // The check flags line up with the rows; the third row is unchecked, so its result list is
    // empty.
    const auto results = ApplyGeneratedTags(rows, {true, true, false}, options);

    ASSERT_EQ(results.size(), 3u);
    ASSERT_EQ(results[0].size(), 2u) << "an MP3 gets both tags";
    EXPECT_TRUE(results[0][0].ok && results[0][1].ok);
    EXPECT_EQ(TagsOf(both, 1), Tags(L"Bicycle Race", L"Queen", L"Jazz", L"", L"Rock", L"2"))
        << Describe(TagsOf(both, 1));
    EXPECT_EQ(TagsOf(both, 0), Tags(L"Bicycle Race", L"Queen", L"Jazz", L"", L"Rock", L"2"))
        << Describe(TagsOf(both, 0));
    EXPECT_EQ(results[0][0].values, TagsOf(both, 1));
    EXPECT_EQ(results[0][1].values, TagsOf(both, 0));
    ASSERT_EQ(results[1].size(), 1u) << "one tag whatever the option says";
    EXPECT_EQ(TagsOf(flac, 0), Tags(L"Song", L"Band", L"Album", L"", L"Ambient", L"4"));
    // Without this, the equality above could hold only because the fixture already carried these
    // tags.
    EXPECT_FALSE(TagsOf(flac, 0) == flacBefore);
    EXPECT_TRUE(results[2].empty());
    EXPECT_EQ(ReadBytes(unchecked), uncheckedBytes);
}

TEST_F(GeneratedTagsOnFiles, OnlyBlankFieldsAreFilledAndAFailedSaveShowsTheDisk)
{
    const wxString path = m_scratch / wxS("a.mp3");
    const wxString locked = m_scratch / wxS("locked.mp3");
    CopyFixture("id3v2.mp3", path);
    CopyFixture("id3v2.mp3", locked);
    TagEdit noArtist;
    noArtist[F::Artist] = wxString();
    // Clears the artist in the version-1 tag of both copies, so the only-blank option has one
    // blank field to fill next to a title that must stay.
    for (const TagWriteResult& cleared : SaveTagEdit({path, locked}, 1, noArtist))
        ASSERT_TRUE(cleared.ok);
    const TagValues before = TagsOf(path, 1);
    // Mode 0444 makes the copy read-only after its artist was cleared, so the apply pass below
    // cannot save it.
    ASSERT_EQ(::chmod(locked.fn_str(), 0444), 0);
    const TagValues lockedBefore = TagsOf(locked, 1);

    GenerateOptions options;
    options.onlyBlankFields = true;
    // Other title must not land: the title already holds a value and onlyBlankFields is set.
    const TagValues generated = Tags(L"Other title", L"Filled artist", L"", L"", L"", L"");
    const auto results = ApplyGeneratedTags({{path, generated}, {locked, generated}}, {true, true}, options);

    // Everything else stays as the file had it; only the cleared artist takes the generated value.
    TagValues expected = before;
    expected[F::Artist] = wxS("Filled artist");
    EXPECT_EQ(TagsOf(path, 1), expected) << Describe(TagsOf(path, 1));
    ASSERT_EQ(results[1].size(), 1u);
    EXPECT_FALSE(results[1][0].ok);
    EXPECT_EQ(results[1][0].values, lockedBefore) << "what the file still holds, not the generated value";
}

// The plan of each write is what the write then does: the same outcome and the same fields,
// for a file that takes the tags, one that cannot be read and a read-only one; planning
// changes no byte.
TEST_F(GeneratedTagsOnFiles, ThePlanForeseesTheWriteWithoutTouchingTheFiles)
{
    const wxString good = m_scratch / wxS("good.mp3");
    const wxString unreadable = m_scratch / wxS("garbage.flac");
    const wxString locked = m_scratch / wxS("locked.mp3");
    CopyFixture("id3v1v2.mp3", good);
    CopyFixture("garbage.flac", unreadable);
    CopyFixture("id3v1v2.mp3", locked);
    ASSERT_EQ(::chmod(locked.fn_str(), 0444), 0);

    GenerateOptions options;
    options.bothMp3Tags = true;
    options.skipBlankValues = false;
    // The year 1987x is written as 1987, as the last line checks, and the empty album and track
    // are written too because skip blank is off.
    const TagValues generated = Tags(L"Title", L"Artist", L"", L"1987x", L"Rock", L"");
    for (const wxString& path : {good, unreadable, locked})
    {
        SCOPED_TRACE(path.utf8_str().data());
        const std::string bytes = ReadBytes(path);
        // Planning comes first and the bytes are compared right after it, so any write made while
        // planning would show before the real write changes the file.
        const std::vector<TagWriteResult> plans = PlanGeneratedTags(path, generated, options);
        EXPECT_EQ(ReadBytes(path), bytes) << "planning writes nothing";
        const std::vector<TagWriteResult> writes = WriteGeneratedTags(path, generated, options);
        ASSERT_EQ(plans.size(), writes.size());
        for (size_t i = 0; i < plans.size(); ++i)
        {
            EXPECT_EQ(plans[i].ok, writes[i].ok) << i << ": " << plans[i].message.utf8_str().data();
            EXPECT_EQ(plans[i].values, writes[i].values) << Describe(plans[i].values) << Describe(writes[i].values);
            // A result is ok exactly when its message is empty, for plans and writes alike, since
            // both are compared above.
            EXPECT_EQ(plans[i].ok, plans[i].message.empty());
        }
    }
    EXPECT_EQ(TagsOf(good, 1), Tags(L"Title", L"Artist", L"", L"1987", L"Rock", L""));
}

}  // namespace
