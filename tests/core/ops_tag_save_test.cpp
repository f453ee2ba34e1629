/*
 * Checks three parts used when tags are saved. LeadingNumber reads a number from the start of a
 * text. TagEditFromFieldTexts turns the edit box texts into a TagEdit, where a field's own
 * placeholder means "leave alone". SaveTagEdit writes only the set fields into MP3, FLAC, Ogg and
 * M4A copies, stores numbers from their leading digits, and reports every file, failed or not,
 * with the tag on disk. Tag version 1 of an MP3 is its ID3v2 tag and 0 its ID3v1 tag.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/ops/leading_number.h"
#include "core/ops/tag_save.h"
#include "ops_test_support.h"

namespace
{

using F = TagField;

TEST(LeadingNumber, ValueOfTheLeadingDigits)
{
    // Leading blanks are skipped, and a sign counts only right before a digit ("- 5" gives 0). Too
    // many digits clamp to 2147483647, and a non-ASCII digit reads as 0.
    const std::pair<const wchar_t*, int> cases[] = {
        {L"2004", 2004}, {L"2004abc", 2004}, {L"abc", 0}, {L"", 0},    {L"3/12", 3},   {L"03", 3},
        {L"  7", 7},     {L"-5", -5},        {L"+8", 8},  {L"- 5", 0}, {L"12 14", 12}, {L"99999999999", 2147483647},
        {L"٣", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(LeadingNumber(text), value) << wxString(text).utf8_str().data();
}

TEST(TagEditFromFieldTexts, PlaceholdersAreLeftAlone)
{
    // The Tags order is title, artist, album, year, genre, track, so the last "<Artist>" sits in
    // the track field.
    const TagEdit edit = TagEditFromFieldTexts(Tags(L"<Title>", L"", L"New album", L"<Year>", L"<Genre>", L"<Artist>"));
    // An unset field tests false, which SaveTagEdit takes as "keep what the file has".
    EXPECT_FALSE(edit[F::Title]);
    EXPECT_EQ(edit[F::Artist], wxString()) << "an emptied field is written as empty";
    EXPECT_EQ(edit[F::Album], wxS("New album"));
    EXPECT_FALSE(edit[F::Year]);
    EXPECT_FALSE(edit[F::Genre]);
    EXPECT_EQ(edit[F::Track], wxS("<Artist>")) << "only a field's own placeholder counts";
}

struct SaveCase
{
    const char* fixture;
    int tagVersion;
    TagValues before;
};

TEST(SaveTagEdit, WritesOnlyTheChangedFieldIntoEveryFormat)
{
    const SaveCase cases[] = {
        {"id3v1v2.mp3", 1, Tags(L"Zoë's Song", L"Kestrel Ensemble", L"Übergang", L"2004", L"Rock", L"7")},
        {"id3v1v2.mp3", 0, Tags(L"V1 Title", L"V1 Artist", L"V1 Album", L"1999", L"Jazz", L"3")},
        {"tone.flac", 0, Tags(L"Flac Title", L"Flac Artist", L"Flac Album", L"2011", L"Ambient", L"5")},
        {"tone.ogg", 1, Tags(L"Ogg Title", L"Ogg Artist", L"Ogg Album", L"2012", L"Trance", L"9")},
        {"tone.m4a", 0, Tags(L"M4A Title", L"M4A Artist", L"M4A Album", L"2013", L"Funk", L"11")},
    };
    ScratchFolder scratch;
    for (const SaveCase& c : cases)
    {
        // The version prefix keeps the two id3v1v2.mp3 cases from sharing one file in the shared
        // scratch folder.
        const wxString path = scratch / wxString::Format(wxS("v%d-"), c.tagVersion) + wxString::FromUTF8(c.fixture);
        CopyFixture(c.fixture, path);
        // The other tag of the same file, read with version 1 - c.tagVersion. It is compared only
        // for MP3, as the check below shows.
        const TagValues otherBefore = TagsOf(path, 1 - c.tagVersion);
        ASSERT_EQ(TagsOf(path, c.tagVersion), c.before) << c.fixture;

        // Every field except the album holds its own placeholder, so only the album may change.
        TagEdit edit =
            TagEditFromFieldTexts(Tags(L"<Title>", L"<Artist>", L"Été à Paris", L"<Year>", L"<Genre>", L"<Track>"));
        const std::vector<TagWriteResult> results = SaveTagEdit({path}, c.tagVersion, edit);

        TagValues expected = c.before;
        expected[F::Album] = wxString(L"Été à Paris");
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0].ok) << c.fixture << ": " << results[0].message.utf8_str().data();
        EXPECT_EQ(results[0].values, expected) << c.fixture << ": " << Describe(results[0].values);
        EXPECT_EQ(TagsOf(path, c.tagVersion), expected) << c.fixture;
        if (wxString::FromUTF8(c.fixture).EndsWith(wxS(".mp3")))
        {
            EXPECT_EQ(TagsOf(path, 1 - c.tagVersion), otherBefore) << c.fixture << ": the other tag must not change";
        }
    }
}

TEST(SaveTagEdit, NumbersFromTheirLeadingDigits)
{
    // "0" and "-5" are stored as no value, so only a positive leading number is kept, and "3/12"
    // keeps only 3.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"2004abc", L"2004"}, {L"abc", L""}, {L"", L""},
                                                               {L"0", L""},           {L"-5", L""},  {L"3/12", L"3"}};
    ScratchFolder scratch;
    const wxString path = scratch / wxS("song.mp3");
    CopyFixture("id3v2.mp3", path);
    // All cases edit the same file in turn, so each result reflects the value just written and not
    // one left from an earlier case.
    for (const auto& [typed, stored] : cases)
    {
        TagEdit edit;
        edit[F::Year] = wxString(typed);
        edit[F::Track] = wxString(typed);
        const TagWriteResult result = SaveTagEdit({path}, 1, edit)[0];
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.values[F::Year], wxString(stored)) << wxString(typed).utf8_str().data();
        EXPECT_EQ(result.values[F::Track], wxString(stored)) << wxString(typed).utf8_str().data();
    }
}

TEST(SaveTagEdit, AFileThatCannotBeSavedIsReportedWithItsTagOnDisk)
{
    ScratchFolder scratch;
    const wxString locked = scratch / wxS("locked.mp3");
    const wxString fine = scratch / wxS("fine.mp3");
    const wxString missing = scratch / wxS("missing.mp3");
    const wxString text = scratch / wxS("notes.txt");
    CopyFixture("id3v2.mp3", locked);
    CopyFixture("id3v2.mp3", fine);
    WriteBytes(text, "not music");
    ::chmod(locked.fn_str(), 0444);
    const std::string lockedBytes = ReadBytes(locked);

    TagEdit edit;
    edit[F::Artist] = wxS("Someone Else");
    // The four paths are a read-only file, a writable file, a path with no file, and a text file.
    // Each gets its own result, in order.
    const std::vector<TagWriteResult> results = SaveTagEdit({locked, fine, missing, text}, 1, edit);

    ASSERT_EQ(results.size(), 4u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_FALSE(results[0].message.empty());
    // The locked file's result shows its unchanged artist, read from disk.
    EXPECT_EQ(results[0].values[F::Artist], wxS("Kestrel Ensemble"));
    EXPECT_EQ(ReadBytes(locked), lockedBytes);
    EXPECT_TRUE(results[1].ok);
    EXPECT_EQ(results[1].values[F::Artist], wxS("Someone Else"));
    EXPECT_FALSE(results[2].ok);
    EXPECT_EQ(ReadBytes(missing), "<missing>");
    EXPECT_FALSE(results[3].ok);
    EXPECT_EQ(ReadBytes(text), "not music");
    // On every row, a message is present exactly when the row failed.
    for (const TagWriteResult& r : results)
        EXPECT_EQ(r.message.empty(), r.ok) << r.path.utf8_str().data();
}

}  // namespace
