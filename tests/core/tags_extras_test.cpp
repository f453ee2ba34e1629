// Pictures and texts read for the advanced properties window, from fixture files whose tags
// mutagen wrote (tests/fixtures/make_picture_fixtures.sh), and the file facts beside them.

#include <string>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include "core/tags/base64_prefix.h"
#include "core/tags/file_facts.h"
#include "core/tags/tag_extras.h"
#include "core/tags/vorbis_comment_fields.h"
#include "ops_test_support.h"

namespace
{

// Joins the fixture root, a preprocessor string, with the pictures folder. Both parts go through
// FromUTF8 so that non-ASCII names survive.
wxString Picture(const char* name)
{
    return wxString::FromUTF8(KESTREL_FIXTURES "/pictures/") + wxString::FromUTF8(name);
}

// This is the reference picture that each extracted picture is compared with, byte for byte.
std::string PictureBytes(const char* name)
{
    return ReadBytes(Picture(name));
}

// label=text lines, for comparing a whole list at once.
std::vector<std::string> Lines(const std::vector<PropertyText>& texts)
{
    // The " (multiline)" suffix puts the flag into the compared text, and the vector keeps the
    // order. One comparison therefore checks labels, texts, flags and order together.
    std::vector<std::string> lines;
    for (const PropertyText& text : texts)
        lines.push_back(
            (text.label + wxS("=") + text.text + (text.multiline ? wxS(" (multiline)") : wxS(""))).utf8_string());
    return lines;
}

}  // namespace

// Decoding stops at the first character outside the standard alphabet, and '=' padding is
// optional, so "TWE" gives "Ma". A trailing group of 2 or 3 characters gives 1 or 2 bytes, so
// "TWFuTW=junk" gives "Man" and then "M" from "TW". For "+/+/", the values 62, 63, 62, 63 in six
// bits each join into 0xFB 0xFF 0xBF.
TEST(Base64Prefix, DecodesTheLeadingRunOnly)
{
    const struct
    {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"", ""},
        {"TWFu", "Man"},
        {"TWE=", "Ma"},
        {"TWE", "Ma"},
        {"TQ==", "M"},
        {"TQ", "M"},
        {"T", ""},  // a single leftover character gives nothing
        {"TWFu\nTWFu", "Man"},
        {"TWFuTW=junk", "ManM"},
        {"TWFu TWFu", "Man"},
        {"-_-_", ""},  // the URL-safe alphabet is not base64 here
        {"+/+/", std::string("\xfb\xff\xbf", 3)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecodeBase64Prefix(c.text), c.bytes);
    }
}

// The packet built here has the Vorbis comment header layout: type byte 3 and "vorbis", a vendor
// string, a field count, then that many fields. Of the four fields, the one without '=' is
// dropped. Keys are upper-cased, a value is split at the first '=' only, and a repeated key yields
// its first value.
TEST(VorbisCommentFields, ReadsFieldsAndStopsAtTheEnd)
{
    // Lengths and counts in the packet are 32-bit and least significant byte first.
    const auto le32 = [](uint32_t n) { return std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)}; };
    const auto field = [&](const std::string& text) { return le32(uint32_t(text.size())) + text; };
    const std::string head = std::string("\x03vorbis", 7) + field("vendor");
    const std::string packet = head + le32(4) + field("CoverArt=QUJD\nRA==") + field("no separator") +
                               field("COMMENT=a=b") + field("COMMENT=second");

    const std::vector<VorbisCommentField> fields = ParseVorbisCommentPacket(packet);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].key, "COVERART");
    EXPECT_EQ(fields[0].value, "QUJD\nRA==");
    ASSERT_NE(FirstVorbisField(fields, "COMMENT"), nullptr);
    EXPECT_EQ(*FirstVorbisField(fields, "COMMENT"), "a=b");
    EXPECT_EQ(FirstVorbisField(fields, "COVERARTMIME"), nullptr);

    // Lengths that run past the packet: the fields before them are kept, nothing is read
    // beyond the end.
    EXPECT_EQ(ParseVorbisCommentPacket(head + le32(2) + field("A=1") + le32(1000) + "B=2").size(), 1u);
    // A count of 0xFFFFFFFF with no fields after it yields nothing.
    EXPECT_TRUE(ParseVorbisCommentPacket(head + le32(0xFFFFFFFF)).empty());
    // Here the vendor length itself runs far past the packet, so the count is never reached.
    EXPECT_TRUE(ParseVorbisCommentPacket(std::string("\x03vorbis", 7) + le32(0xFFFFFFF0)).empty());
    // The type byte is 1, not 3, so a packet that is otherwise well formed is rejected.
    EXPECT_TRUE(ParseVorbisCommentPacket(std::string("\x01vorbis", 7) + field("x") + le32(0)).empty());
    EXPECT_TRUE(ParseVorbisCommentPacket("").empty());
}

// The stated type is compared without regard to case, and "jpg" is taken as JPEG. Any other type,
// or an empty one, gives Unknown.
TEST(PictureFormat, FromTheStatedType)
{
    EXPECT_EQ(PictureFormatOfMime(wxS("image/jpeg")), PictureFormat::Jpeg);
    EXPECT_EQ(PictureFormatOfMime(wxS("IMAGE/JPG")), PictureFormat::Jpeg);
    EXPECT_EQ(PictureFormatOfMime(wxS("image/png")), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOfMime(wxS("image/gif")), PictureFormat::Gif);
    EXPECT_EQ(PictureFormatOfMime(wxS("image/bmp")), PictureFormat::Bmp);
    EXPECT_EQ(PictureFormatOfMime(wxS("image/webp")), PictureFormat::Unknown);
    EXPECT_EQ(PictureFormatOfMime(wxS("")), PictureFormat::Unknown);
}

// Recognized leading signature bytes decide, even against the stated type. Otherwise the stated
// type decides, and with neither the result is Unknown. A PNG signature cut after 6 bytes is not
// recognized.
TEST(PictureFormat, FromTheBytesBeforeTheStatedType)
{
    using namespace std::string_literals;
    const struct
    {
        std::string bytes;
        const char* mimeType;
        PictureFormat format;
    } cases[] = {
        {"\xFF\xD8\xFF\xE0rest"s, "", PictureFormat::Jpeg},
        {"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"s, "", PictureFormat::Png},
        {"GIF89a..."s, "", PictureFormat::Gif},
        {"GIF87a..."s, "", PictureFormat::Gif},
        {"BM\x36\x01"s, "", PictureFormat::Bmp},
        {"\xFF\xD8\xFF\xE0rest"s, "image/png", PictureFormat::Jpeg},  // a wrongly stated type
        {"\x89PNG\r\n"s, "", PictureFormat::Unknown},                    // cut short
        {"RIFF....WEBP"s, "image/gif", PictureFormat::Gif},               // bytes unknown: as stated
        {""s, "", PictureFormat::Unknown},
    };
    // The message shows the byte count rather than the bytes, which are mostly unprintable.
    for (const auto& c : cases)
        EXPECT_EQ(PictureFormatOf(EmbeddedPicture{c.bytes, wxString::FromUTF8(c.mimeType)}), c.format)
            << c.mimeType << " " << c.bytes.size() << " bytes";
}

// A picture whose longer side exceeds 500 is scaled so that side is 500, keeping the ratio:
// 800x400 scaled by 0.625 gives 500x250. Smaller pictures are unchanged. The short side never
// drops below 1, so 5000x3 gives 500x1, not 500x0.
TEST(PictureFormat, LargePicturesFitWithinTheLimit)
{
    const struct
    {
        PictureSize size, shown;
    } cases[] = {
        {{800, 400}, {500, 250}},   {{400, 800}, {250, 500}}, {{500, 500}, {500, 500}}, {{24, 16}, {24, 16}},
        {{1000, 1000}, {500, 500}}, {{5000, 3}, {500, 1}},    {{501, 1}, {500, 1}},
    };
    for (const auto& c : cases)
    {
        const PictureSize shown = FitPictureWithin(c.size, 500);
        EXPECT_EQ(shown.width, c.shown.width) << c.size.width << "x" << c.size.height;
        EXPECT_EQ(shown.height, c.shown.height) << c.size.width << "x" << c.size.height;
    }
}

// Every format holds each of the four picture types, and Ogg holds them in the two forms the
// fixture names tell apart. Each case must give the reference bytes and the stated type.
TEST(TagExtras, PictureOfEveryFormatAndKind)
{
    const struct
    {
        const char* file;
        MusicPage page;
        const char* picture;
        const char* mime;
    } cases[] = {
        {"jpeg.mp3", PageMp3V2, "picture.jpg", "image/jpeg"},
        {"png.mp3", PageMp3V2, "picture.png", "image/png"},
        {"bmp.mp3", PageMp3V2, "picture.bmp", "image/bmp"},
        {"gif.mp3", PageMp3V2, "picture.gif", "image/gif"},
        {"jpeg-coverart.ogg", PageOgg, "picture.jpg", "image/jpeg"},
        {"png-coverart.ogg", PageOgg, "picture.png", "image/png"},
        {"bmp-coverart.ogg", PageOgg, "picture.bmp", "image/bmp"},
        {"gif-coverart.ogg", PageOgg, "picture.gif", "image/gif"},
        {"jpeg-block.ogg", PageOgg, "picture.jpg", "image/jpeg"},
        {"png-block.ogg", PageOgg, "picture.png", "image/png"},
        {"bmp-block.ogg", PageOgg, "picture.bmp", "image/bmp"},
        {"gif-block.ogg", PageOgg, "picture.gif", "image/gif"},
        {"jpeg.flac", PageFlac, "picture.jpg", "image/jpeg"},
        {"png.flac", PageFlac, "picture.png", "image/png"},
        {"bmp.flac", PageFlac, "picture.bmp", "image/bmp"},
        {"gif.flac", PageFlac, "picture.gif", "image/gif"},
        {"jpeg.m4a", PageMp4, "picture.jpg", "image/jpeg"},
        {"png.m4a", PageMp4, "picture.png", "image/png"},
        {"bmp.m4a", PageMp4, "picture.bmp", "image/bmp"},
        {"gif.m4a", PageMp4, "picture.gif", "image/gif"},
        // The text after the line break is not part of the picture.
        {"coverart-linebreak.ogg", PageOgg, "picture.jpg", "image/jpeg"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        const TagExtras extras = ReadTagExtras(Picture(c.file), c.page);
        // EXPECT_TRUE on == keeps gtest from printing two binary strings on a mismatch; only the
        // size read is shown.
        EXPECT_TRUE(extras.picture.bytes == PictureBytes(c.picture)) << extras.picture.bytes.size() << " bytes";
        EXPECT_EQ(extras.picture.mimeType, wxString::FromUTF8(c.mime));
    }
}

// Every case returns an empty picture rather than failing: a page that shows none, tags without
// one, broken or cut-short files, a missing path and an empty path.
TEST(TagExtras, NoPictureWhereThePageHasNone)
{
    const struct
    {
        wxString file;
        MusicPage page;
    } cases[] = {
        {Picture("jpeg.mp3"), PageMp3V1},  // the ID3v1 list shows no picture
        {Picture("coverart-nomime.ogg"), PageOgg},
        {Picture("texts.mp3"), PageMp3V2},
        {wxS(KESTREL_FIXTURES "/tone.ogg"), PageOgg},
        {wxS(KESTREL_FIXTURES "/garbage.ogg"), PageOgg},
        {wxS(KESTREL_FIXTURES "/garbage.flac"), PageFlac},
        {wxS(KESTREL_FIXTURES "/garbage.m4a"), PageMp4},
        {wxS(KESTREL_FIXTURES "/truncated.mp3"), PageMp3V2},
        {wxS(KESTREL_FIXTURES "/truncated.m4a"), PageMp4},
        {wxS("/nonexistent/x.mp3"), PageMp3V2},
        {wxString(), PageOgg},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file.utf8_string());
        const TagExtras extras = ReadTagExtras(c.file, c.page);
        EXPECT_TRUE(extras.picture.IsEmpty());
    }
    // A picture frame whose bytes are no picture is still read as it is; showing it fails.
    const TagExtras corrupt = ReadTagExtras(Picture("corrupt-picture.mp3"), PageMp3V2);
    EXPECT_EQ(corrupt.picture.bytes.size(), 1024u);
}

// Each format yields its own labels in a fixed order: six from the ID3v2 fixture, four from Ogg,
// two from FLAC. Lyrics spanning two lines carry the multiline flag, and the ID3v1 page yields no
// texts.
TEST(TagExtras, TextsOfEachFormat)
{
    EXPECT_EQ(
        Lines(ReadTagExtras(Picture("texts.mp3"), PageMp3V2).texts),
        (std::vector<std::string>{"Comment=A quiet comment", "Composer=Zoë Composer", "Encoded by=Kestrel Encoder",
                                  "Copyright=2024 Kestrel", "Lyrics=First line\nSecond line (multiline)", "BPM=120"}));
    EXPECT_EQ(Lines(ReadTagExtras(Picture("texts.ogg"), PageOgg).texts),
              (std::vector<std::string>{"Comment=A quiet comment", "Composer=Zoë Composer",
                                        "Lyrics=First line\nSecond line (multiline)", "BPM=120"}));
    EXPECT_EQ(Lines(ReadTagExtras(Picture("texts.flac"), PageFlac).texts),
              (std::vector<std::string>{"Comment=A quiet comment", "Composer=Zoë Composer"}));
    EXPECT_TRUE(ReadTagExtras(Picture("texts.mp3"), PageMp3V1).texts.empty());
}

TEST(FileFacts, SizeTimesAndWhatCannotBeRead)
{
    ScratchFolder folder;
    const wxString path = folder / wxS("song.mp3");
    WriteBytes(path, std::string(2048, 'x'));
    // utimensat takes the access time first and the modification time second. Giving them
    // different values shows that each label reads its own time.
    const struct timespec times[2] = {{1700000000, 0}, {1600000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.fn_str(), times, 0), 0);

    const std::vector<PropertyText> facts = ReadFileFacts(path);
    std::map<wxString, wxString> byLabel;
    for (const PropertyText& fact : facts)
        byLabel[fact.label] = fact.text;
    // 2048 bytes divided by 1024, shown with one decimal, gives "2.0 KB".
    EXPECT_EQ(byLabel[wxS("Size")], wxS("2.0 KB"));
    EXPECT_EQ(byLabel[wxS("Last access")], FileTimeText(wxDateTime(time_t(1700000000))));
    EXPECT_EQ(byLabel[wxS("Last modification")], FileTimeText(wxDateTime(time_t(1600000000))));
    // Only the presence of Creation is checked, not its value.
    EXPECT_TRUE(byLabel.count(wxS("Creation")));

    // A missing file still lists every label, and each one except Type reads "Not available".
    for (const PropertyText& fact : ReadFileFacts(folder / wxS("missing.mp3")))
    {
        if (fact.label != wxS("Type"))
        {
            EXPECT_EQ(fact.text, wxS("Not available")) << fact.label;
        }
    }
}

TEST(FileFacts, TimeWithoutLeadingZeros)
{
    // The text is month/day/year, then "at" and the time. No part is zero-padded, so 4:05:06 shows
    // as 4:5:6, while two-digit values are unchanged.
    EXPECT_EQ(FileTimeText(wxDateTime(7, wxDateTime::Mar, 2009, 4, 5, 6)), wxS("3/7/2009 at 4:5:6"));
    EXPECT_EQ(FileTimeText(wxDateTime(31, wxDateTime::Dec, 1999, 23, 59, 58)), wxS("12/31/1999 at 23:59:58"));
}
