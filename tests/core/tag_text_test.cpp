// Tag text the formats hold only in part: ID3v1 takes Latin-1 and a genre number, and every
// format's text may reach beyond the Basic Multilingual Plane.

#include <memory>

#include <gtest/gtest.h>

#include "core/list/row_builder.h"
#include "core/ops/tag_copy.h"
#include "core/ops/tag_save.h"
#include "core/tags/genre_names.h"
#include "core/tags/latin1_text.h"
#include "core/tags/music_file.h"
#include "tags_test_support.h"

using namespace tagtest;

namespace
{
// The text of `field` the save reported, as stored.
std::string Reported(const TagWriteResult& result, TagField field)
{
    // The ok check does not stop the test, so a failed save still returns its reported text, and
    // the mismatch is shown beside the save's own message.
    EXPECT_TRUE(result.ok) << Utf8(result.message);
    return Utf8(result.values[field]);
}

// Each "\xF0..." run is one four-byte UTF-8 sequence, a code point beyond the Basic Multilingual
// Plane. The text therefore holds 17 code points: 5 in "Clef ", then 1, then 10 in " and note ",
// then 1.
const char* const beyondBmp = "Clef \xF0\x9D\x84\x9E and note \xF0\x9F\x8E\xB5";
}  // namespace

TEST(Latin1Text, TheClosestLatin1Form)
{
    const struct
    {
        const char* text;
        const char* latin1;  // as UTF-8
    } cases[] = {
        {"Don’t Stop", "Don't Stop"},
        {"“Quoted” ‘single’ „low‟", "\"Quoted\" 'single' \"low\""},
        {"A – B — C ‐ D", "A - B - C - D"},
        {"Wait…", "Wait..."},
        {"Café Ünïcödé ß ÿ", "Café Ünïcödé ß ÿ"},
        {"Dvořák Łódź Œuvre ŉ", "Dvorák Lódz OEuvre 'n"},
        {"Phở Ấn", "Pho An"},
        {"日本 €", "?? ?"},
        {"\xF0\x9F\x8E\xB5 x", "? x"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(ClosestLatin1(Wx(c.text))), c.latin1) << c.text;
}

TEST(Id3v1Text, SetAndTagCopyStoreTheClosestLatin1TextAndReportIt)
{
    ScratchDir dir;
    const std::string path = dir / "song.mp3";
    CopyFixture("id3v1v2.mp3", path);
    TagEdit edit;
    edit[TagField::Title] = Wx("Don’t Stop");
    edit[TagField::Artist] = Wx("Đorđe Łoś");
    // Version 0 is the file's ID3v1 tag, and front() is the result for the one path given. The
    // result reports what was stored, not what was asked for.
    const TagWriteResult set = SaveTagEdit({Wx(path)}, 0, edit).front();
    EXPECT_EQ(Reported(set, TagField::Title), "Don't Stop");
    EXPECT_EQ(Reported(set, TagField::Artist), "Dorde Los");
    const std::string bytes = ReadFile(path);
    // An ID3v1 tag is the file's last 128 bytes and starts with the 3 bytes "TAG". Its 30-byte
    // title therefore starts 125 bytes from the end.
    EXPECT_EQ(bytes.substr(bytes.size() - 125, 10), "Don't Stop");

    edit = TagEdit();
    edit[TagField::Album] = Wx("„Ünïcödé“ — 日本");
    // Version 1 writes the ID3v2 tag, which keeps the album whole; only the copy below converts
    // it.
    ASSERT_TRUE(SaveTagEdit({Wx(path)}, 1, edit).front().ok);
    TagCopyOptions options;
    // Every field is cleared first, so the album is the only field copied to ID3v1.
    options.copy.fill(false);
    options[TagField::Album] = true;
    const TagWriteResult copied = CopyTags({Wx(path)}, TagCopyDirection::V2ToV1, options).front();
    EXPECT_EQ(Reported(copied, TagField::Album), "\"Ünïcödé\" - ??");
    EXPECT_EQ(Utf8(MusicFile(Wx(path)).OpenFormat(0)->GetAlbum()), "\"Ünïcödé\" - ??");
}

TEST(Id3v1Genre, EveryGenreOfTheListIsStoredAsItsNumberAndReadBackByItsName)
{
    ScratchDir dir;
    const std::string path = dir / "genre.mp3";
    CopyFixture("id3v1.mp3", path);
    for (size_t number = 0; number < genreNames.size(); ++number)
    {
        SCOPED_TRACE(Utf8(genreNames[number]));
        TagEdit edit;
        edit[TagField::Genre] = genreNames[number];
        const TagWriteResult result = SaveTagEdit({Wx(path)}, 0, edit).front();
        EXPECT_EQ(Reported(result, TagField::Genre), Utf8(genreNames[number]));
        // The genre is the last byte of an ID3v1 tag, so the name's index in the list is the
        // number written.
        EXPECT_EQ(static_cast<unsigned char>(ReadFile(path).back()), number) << "the genre byte on disk";
    }
    // A name outside the list is looked up among the tag library's own spellings.
    TagEdit edit;
    edit[TagField::Genre] = wxS("Classic Rock");
    // What is read back is the stored number, so the name comes back in the list's spelling.
    EXPECT_EQ(Reported(SaveTagEdit({Wx(path)}, 0, edit).front(), TagField::Genre), "ClassicRock");
    edit[TagField::Genre] = wxS("No Such Genre");
    // A name found nowhere is reported as empty and stored as 255, the ID3v1 value for no genre.
    EXPECT_EQ(Reported(SaveTagEdit({Wx(path)}, 0, edit).front(), TagField::Genre), "");
    EXPECT_EQ(static_cast<unsigned char>(ReadFile(path).back()), 255u);
}

TEST(TextBeyondTheBasicPlane, IsReadWrittenAndListedWhole)
{
    const struct
    {
        const char* fixture;
        int version;
    } cases[] = {{"beyond-bmp.mp3", 1}, {"beyond-bmp.flac", 0}, {"beyond-bmp.ogg", 0}, {"beyond-bmp.m4a", 0}};
    ScratchDir dir;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        // Version 1 picks the ID3v2 tag of the MP3; the other formats have a single tag at version
        // 0.
        const std::unique_ptr<MusicFormat> stored = MusicFile(Wx(FixturePath(c.fixture))).OpenFormat(c.version);
        EXPECT_EQ(Utf8(stored->GetTitle()), beyondBmp);
        EXPECT_EQ(Utf8(stored->GetArtist()), beyondBmp);
        // If each four-byte sequence counted as two characters, the length would be 19.
        EXPECT_EQ(stored->GetTitle().length(), 17u) << "one character per code point";

        bool listed = false;
        ReadFileRows(Wx(FixturePath(c.fixture)), [&](MusicPage page, const RowCells& cells) {
            // The ID3v1 row can hold only Latin-1, so only the other pages must show the text
            // whole.
            if (page == PageMp3V1)
                return;
            listed = true;
            EXPECT_EQ(Utf8(cells[ColTitle]), beyondBmp);
        });
        // Without a listed page other than ID3v1, the title check above would never have run.
        EXPECT_TRUE(listed);

        const std::string path = dir / c.fixture;
        CopyFixture(c.fixture, path);
        TagEdit edit;
        edit[TagField::Album] = Wx(std::string("\xF0\x9F\x8E\xB6 ") + beyondBmp);
        const TagWriteResult result = SaveTagEdit({Wx(path)}, c.version, edit).front();
        EXPECT_EQ(Reported(result, TagField::Album), std::string("\xF0\x9F\x8E\xB6 ") + beyondBmp);
        // The title was not edited, yet it is reported and still whole, so saving the album keeps
        // the other fields' code points.
        EXPECT_EQ(Reported(result, TagField::Title), beyondBmp);
    }
}
