/*
 * Tests the per-field rules of DecideFieldCopy and then CopyTags on copies of fixture files, which
 * copies the chosen fields from one tag of an MP3 to the other in the given direction. Each file
 * gives one TagWriteResult whose values are what the destination tag holds after the write, read
 * back from disk. Every file case works in its own ScratchFolder, so a case never sees another
 * case's writes. The tests also check that the source tag is untouched and that files which cannot
 * be written keep their bytes.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/ops/ops_settings.h"
#include "core/ops/tag_copy.h"
#include "core/ops/tag_save.h"
#include "ops_test_support.h"

namespace
{

using F = TagField;

// Builds options with only the listed fields chosen. caseMode 1 is lower case, 2 is upper case and
// 3 is capitalize, as the rule cases below show.
TagCopyOptions Options(std::initializer_list<TagField> fields, bool skipBlankSource = false,
                       bool onlyBlankTargets = false, int caseMode = 0)
{
    TagCopyOptions options;
    for (TagField f : fields)
        options[f] = true;
    options.skipBlankSource = skipBlankSource;
    options.onlyBlankTargets = onlyBlankTargets;
    options.caseMode = caseMode;
    // The capitalize rule depends on this symbol set, so the helper uses the default from the
    // settings code.
    options.capitalizeSymbols = DefaultCapitalizeSymbols();
    return options;
}

struct RuleCase
{
    const char* name;
    TagField field;
    const wchar_t* source;
    const wchar_t* destination;
    TagCopyOptions options;
    bool write;
    // Only compared when write is true, so non-writing cases leave it empty.
    const wchar_t* text;
};

TEST(TagCopyRules, ReplacementBlankAndCaseOptions)
{
    // Named flags make the positional Options arguments readable in the table below.
    const bool skip = true, onlyBlank = true;
    // Blank means an empty string here. The year and track cases show that the case mode leaves
    // numbers as typed, and that a blank year may still be written.
    const RuleCase cases[] = {
        {"field not chosen", F::Title, L"New", L"Old", Options({F::Artist}), false, L""},
        {"replace all", F::Title, L"New", L"Old", Options({F::Title}), true, L"New"},
        {"blank source copied when allowed", F::Album, L"", L"Old", Options({F::Album}), true, L""},
        {"blank source skipped", F::Album, L"", L"Old", Options({F::Album}, skip), false, L""},
        {"only blank: target has a value", F::Title, L"New", L"Old", Options({F::Title}, false, onlyBlank), false, L""},
        {"only blank: target is blank", F::Title, L"New", L"", Options({F::Title}, false, onlyBlank), true, L"New"},
        {"only blank and skip blank: both blank", F::Genre, L"", L"", Options({F::Genre}, skip, onlyBlank), false, L""},
        {"only blank, blank source onto blank", F::Genre, L"", L"", Options({F::Genre}, false, onlyBlank), true, L""},
        {"capitalize", F::Artist, L"the beatles", L"", Options({F::Artist}, false, false, 3), true, L"The Beatles"},
        {"lower", F::Genre, L"Hard ROCK", L"", Options({F::Genre}, false, false, 1), true, L"hard rock"},
        {"upper with accents", F::Album, L"Übergang", L"", Options({F::Album}, false, false, 2), true, L"ÜBERGANG"},
        {"case mode leaves year text alone", F::Year, L"1999b", L"", Options({F::Year}, false, false, 2), true,
         L"1999b"},
        {"blank year written as no year", F::Year, L"", L"2001", Options({F::Year}), true, L""},
        {"blank year skipped", F::Year, L"", L"2001", Options({F::Year}, skip), false, L""},
        {"track onto blank only", F::Track, L"7", L"3", Options({F::Track}, false, onlyBlank), false, L""},
        {"track", F::Track, L"7", L"3", Options({F::Track}), true, L"7"},
    };
    for (const RuleCase& c : cases)
    {
        const FieldCopy copy = DecideFieldCopy(c.field, c.source, c.destination, c.options);
        EXPECT_EQ(copy.write, c.write) << c.name;
        // When no write is decided, the text is left unchecked, because it carries no meaning for
        // the caller.
        if (c.write)
        {
            EXPECT_EQ(copy.text, wxString(c.text)) << c.name;
        }
    }
}

struct FileCase
{
    const char* name;
    const char* fixture;
    TagCopyDirection direction;
    TagCopyOptions options;
    TagValues expected;  // the destination tag afterwards
};

TEST(TagCopy, WritesTheChosenFieldsAndReportsWhatTheDestinationHolds)
{
    // By the cases below, V2ToV1 reads the ID3v2 tag and writes the ID3v1 tag, and V1ToV2 does the
    // reverse.
    const auto v2ToV1 = TagCopyDirection::V2ToV1, v1ToV2 = TagCopyDirection::V1ToV2;
    // The ID3v1 tag of the id3v1v2 and id3v1 fixtures. A case expecting it unchanged shows that no
    // field was written.
    const TagValues v1 = Tags(L"V1 Title", L"V1 Artist", L"V1 Album", L"1999", L"Jazz", L"3");
    const FileCase cases[] = {
        {"title and artist, replace all", "id3v1v2.mp3", v2ToV1, Options({F::Title, F::Artist}),
         Tags(L"Zoë's Song", L"Kestrel Ensemble", L"V1 Album", L"1999", L"Jazz", L"3")},
        {"every field", "id3v1v2.mp3", v2ToV1, Options({F::Title, F::Artist, F::Album, F::Genre, F::Year, F::Track}),
         Tags(L"Zoë's Song", L"Kestrel Ensemble", L"Übergang", L"2004", L"Rock", L"7")},
        {"only blank fields: the destination keeps its own", "id3v1v2.mp3", v2ToV1,
         Options({F::Title, F::Year}, false, true), v1},
        {"only blank fields: a missing tag is blank", "id3v2.mp3", v2ToV1, Options({F::Title, F::Year}, false, true),
         Tags(L"Zoë's Song", L"", L"", L"2004", L"", L"")},
        {"blank source copied clears the field", "id3v1.mp3", v2ToV1, Options({F::Album, F::Year}),
         Tags(L"V1 Title", L"V1 Artist", L"", L"", L"Jazz", L"3")},
        {"blank source skipped", "id3v1.mp3", v2ToV1, Options({F::Album, F::Year}, true), v1},
        {"case change", "id3v1v2.mp3", v2ToV1, Options({F::Artist, F::Album}, false, false, 2),
         Tags(L"V1 Title", L"KESTREL ENSEMBLE", L"ÜBERGANG", L"1999", L"Jazz", L"3")},
        {"the other direction", "id3v1v2.mp3", v1ToV2, Options({F::Title, F::Track}),
         Tags(L"V1 Title", L"Kestrel Ensemble", L"Übergang", L"2004", L"Rock", L"3")},
    };
    for (const FileCase& c : cases)
    {
        ScratchFolder scratch;
        const wxString path = scratch / wxS("song.mp3");
        CopyFixture(c.fixture, path);
        const int sourceVersion = SourceTagVersion(c.direction);
        // Read before the copy so that, after the copy, the source tag can be compared
        // byte-for-value with its old state.
        const TagValues sourceBefore = TagsOf(path, sourceVersion);

        const std::vector<TagWriteResult> results = CopyTags({path}, c.direction, c.options);

        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0].ok) << c.name << ": " << results[0].message.utf8_str().data();
        // The reported values must match both the expected tag and, on the next line, a fresh read
        // from disk.
        EXPECT_EQ(results[0].values, c.expected) << c.name << ": " << Describe(results[0].values);
        EXPECT_EQ(TagsOf(path, DestinationTagVersion(c.direction)), c.expected) << c.name;
        EXPECT_EQ(TagsOf(path, sourceVersion), sourceBefore) << c.name << ": the source tag must not change";
    }
}

// Sets a 42-character ID3v2 title, then copies it into ID3v1, which reads back only its first 30
// characters: "A title far longer than thirty".
TEST(TagCopy, ReadBackShowsWhatTheTagCanHold)
{
    ScratchFolder scratch;
    const wxString path = scratch / wxS("long.mp3");
    CopyFixture("id3v2.mp3", path);
    TagEdit edit;
    edit[F::Title] = wxS("A title far longer than thirty characters");
    // Tag version 1 is the ID3v2 tag of an MP3, as the save test's fixture values show.
    ASSERT_TRUE(SaveTagEdit({path}, 1, edit)[0].ok);

    const TagWriteResult result = CopyTags({path}, TagCopyDirection::V2ToV1, Options({F::Title}))[0];
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.values[F::Title], wxS("A title far longer than thirty"));
}

// A read-only file and a FLAC file fail without changing a byte, and the fine file after them in
// the same call is still written.
TEST(TagCopy, FilesThatCannotTakeTheCopyFailUnchanged)
{
    ScratchFolder scratch;
    const wxString readOnly = scratch / wxS("locked.mp3");
    const wxString flac = scratch / wxS("tone.flac");
    const wxString fine = scratch / wxS("fine.mp3");
    CopyFixture("id3v1v2.mp3", readOnly);
    CopyFixture("tone.flac", flac);
    CopyFixture("id3v1v2.mp3", fine);
    ::chmod(readOnly.fn_str(), 0444);
    // The bytes are taken after chmod, so the comparison covers only the copy attempt.
    const std::string lockedBytes = ReadBytes(readOnly), flacBytes = ReadBytes(flac);

    const std::vector<TagWriteResult> results =
        CopyTags({readOnly, flac, fine}, TagCopyDirection::V2ToV1, Options({F::Title}));

    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_FALSE(results[0].message.empty());
    // A failed row still reports the destination tag as it stands on disk, here the untouched
    // ID3v1 title.
    EXPECT_EQ(results[0].values[F::Title], wxS("V1 Title")) << "the row shows the tag still on disk";
    EXPECT_EQ(ReadBytes(readOnly), lockedBytes);
    EXPECT_FALSE(results[1].ok);
    EXPECT_EQ(ReadBytes(flac), flacBytes);
    EXPECT_TRUE(results[2].ok);
    EXPECT_EQ(results[2].values[F::Title], wxS("Zoë's Song"));
}

// With no field chosen, the call succeeds, reports the ID3v1 values, and leaves the file byte for
// byte as it was.
TEST(TagCopy, NoFieldChosenLeavesTheFileAsItWas)
{
    ScratchFolder scratch;
    const wxString path = scratch / wxS("song.mp3");
    CopyFixture("id3v1v2.mp3", path);
    const std::string before = ReadBytes(path);
    const TagWriteResult result = CopyTags({path}, TagCopyDirection::V2ToV1, Options({}))[0];
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.values, Tags(L"V1 Title", L"V1 Artist", L"V1 Album", L"1999", L"Jazz", L"3"));
    EXPECT_EQ(ReadBytes(path), before);
}

}  // namespace
