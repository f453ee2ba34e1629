// Reading tags: the factory, every field of every format, broken files, the length text and
// the genre table.

#include <memory>
#include <typeinfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/tags/format_length.h"
#include "core/tags/genre_names.h"
#include "core/tags/music_file.h"
#include "core/tags/music_format_flac.h"
#include "core/tags/music_format_id3v1.h"
#include "core/tags/music_format_id3v2.h"
#include "core/tags/music_format_mp4.h"
#include "core/tags/music_format_ogg.h"
#include "core/tags/unreadable_files.h"
#include "tags_test_support.h"

using namespace tagtest;

namespace
{
// The version picks which tag of the file is opened; for MP3, 0 is ID3v1 and 1 is ID3v2, as the
// tests below show.
std::unique_ptr<MusicFormat> OpenFixture(const std::string& name, int version)
{
    return MusicFile(Wx(FixturePath(name))).OpenFormat(version);
}
}  // namespace

// Under an hour the text is m:ss, and from 3600 on it is h:mm:ss, with the parts after the first
// padded to two digits. For example, 3725 s is 1 h 2 min 5 s, giving "1:02:05". A negative count
// shows as "0:00".
TEST(FormatLength, WholeSecondsAsMinutesOrHours)
{
    const struct
    {
        int seconds;
        const char* text;
    } cases[] = {{0, "0:00"},     {5, "0:05"},       {59, "0:59"},      {60, "1:00"},        {187, "3:07"},
                 {3599, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"}, {36000, "10:00:00"}, {-4, "0:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(FormatLength(c.seconds)), c.text) << c.seconds;
}

TEST(GenreNames, TheProgramsOwnSpellingOfTheId3v1Table)
{
    // With 126 names, the ID3v1 genre numbers 0 to 125 index the list directly.
    ASSERT_EQ(genreNames.size(), 126u);
    const struct
    {
        size_t number;
        const char* name;
    } spotChecks[] = {{0, "Blues"},        {1, "ClassicRock"},  {14, "R&B"},         {22, "Death Metal"},
                      {62, "Pop/Funk"},    {67, "Psychadelic"}, {78, "Rock & Roll"}, {93, "PsychedelicRock"},
                      {124, "Euro-House"}, {125, "DanceHall"}};
    for (const auto& c : spotChecks)
        EXPECT_EQ(Utf8(genreNames[c.number]), c.name) << c.number;
    // Every pair is compared, since a repeated name would make the number found for it ambiguous
    // when a genre is stored by name.
    for (size_t i = 0; i < genreNames.size(); ++i)
        for (size_t j = i + 1; j < genreNames.size(); ++j)
            EXPECT_NE(genreNames[i], genreNames[j]) << i << " and " << j;
}

// The extension is the lower-cased text after the last dot. It is empty when there is no dot, or
// when the only dot opens or ends the name. The directory has no trailing slash and is empty for a
// file at the root, so joining directory, "/" and name rebuilds the path.
TEST(MusicFile, SplitsThePathAsTheListsShowIt)
{
    const struct
    {
        const char* path;
        const char* extension;
        const char* fileName;
        const char* directory;
    } cases[] = {
        {"/music/Artist/Song.mp3", "mp3", "Song.mp3", "/music/Artist"},
        {"/music/LOUD.MP3", "mp3", "LOUD.MP3", "/music"},
        {"/music/Mixed.Flac", "flac", "Mixed.Flac", "/music"},
        {"/music/archive.tar.gz", "gz", "archive.tar.gz", "/music"},
        {"/music/.hidden", "", ".hidden", "/music"},
        {"/music/README", "", "README", "/music"},
        {"/music/dot.", "", "dot.", "/music"},
        {"/top.ogg", "ogg", "top.ogg", ""},
        {"/music/Café – 日本.m4a", "m4a", "Café – 日本.m4a", "/music"},
    };
    for (const auto& c : cases)
    {
        const MusicFile file(wxString::FromUTF8(c.path));
        EXPECT_EQ(Utf8(file.GetExtension()), c.extension) << c.path;
        EXPECT_EQ(Utf8(file.GetFileName()), c.fileName) << c.path;
        EXPECT_EQ(Utf8(file.GetDirectory()), c.directory) << c.path;
        EXPECT_EQ(Utf8(file.GetDirectory() + wxS("/") + file.GetFileName()), c.path) << c.path;
    }
}

// Each case copies a fixture under a new name, so the lower-cased extension of that name picks the
// class, not the content: tone.ogg copied as tone.wav opens nothing. For MP3, only versions 0 and
// 1 open anything, while Ogg and MP4 open at version 1 as well as 0.
TEST(MusicFile, OpenFormatChoosesTheClassByLowerCaseExtension)
{
    ScratchDir dir;
    const struct
    {
        const char* fixture;
        const char* name;
        int version;
        const std::type_info* type;  // null: no format
    } cases[] = {
        {"id3v1v2.mp3", "LOUD.MP3", 0, &typeid(MusicFormatID3V1)},
        {"id3v1v2.mp3", "LOUD.MP3", 1, &typeid(MusicFormatID3V2)},
        {"id3v1v2.mp3", "song.mp3", 2, nullptr},
        {"id3v1v2.mp3", "song.mp3", -1, nullptr},
        {"tone.ogg", "tone.ogg", 1, &typeid(MusicFormatOGG)},
        {"tone.ogg", "TONE.OGG", 0, &typeid(MusicFormatOGG)},
        {"tone.flac", "tone.Flac", 0, &typeid(MusicFormatFLAC)},
        {"tone.m4a", "tone.m4a", 0, &typeid(MusicFormatMP4)},
        {"tone.m4a", "tone.AAC", 1, &typeid(MusicFormatMP4)},
        {"tone.m4a", "tone.m4p", 0, &typeid(MusicFormatMP4)},
        {"tone.ogg", "tone.wav", 0, nullptr},
        {"tone.ogg", "tone", 0, nullptr},
    };
    for (const auto& c : cases)
    {
        const std::string path = dir / c.name;
        CopyFixture(c.fixture, path);
        const std::unique_ptr<MusicFormat> format = MusicFile(Wx(path)).OpenFormat(c.version);
        if (!c.type)
        {
            EXPECT_EQ(format, nullptr) << c.name << " version " << c.version;
            continue;
        }
        ASSERT_NE(format, nullptr) << c.name << " version " << c.version;
        EXPECT_EQ(typeid(*format), *c.type) << c.name;
        // HasTag shows that the file was also read, not just matched by its name.
        EXPECT_TRUE(format->HasTag()) << c.name << ": the file was opened and read";
    }
}

// A plain MusicFormat ignores its setters, reads every field as empty and the length as "?", and
// refuses to save while still giving a reason.
TEST(MusicFormat, BaseClassBehavesAsAFileWithoutTags)
{
    MusicFormat format;
    format.SetTitle(wxS("ignored"));
    format.SetTrack(4);
    EXPECT_FALSE(format.HasTag());
    EXPECT_EQ(format.GetTitle(), wxString());
    EXPECT_EQ(format.GetTrack(), wxString());
    EXPECT_EQ(format.GetLength(), wxS("?"));
    EXPECT_FALSE(format.Save());
    EXPECT_FALSE(format.SaveError().empty());
}

// Each MP3 tag is read on its own. A file holding one tag reads as tagless at the other version,
// with every field empty.
TEST(TagReading, EveryFieldOfEveryFormat)
{
    const struct
    {
        const char* fixture;
        int version;
        bool hasTag;
        const char* title;
        const char* artist;
        const char* album;
        const char* year;
        const char* genre;
        const char* track;
    } cases[] = {
        {"id3v1.mp3", 0, true, "V1 Title", "V1 Artist", "V1 Album", "1999", "Jazz", "3"},
        {"id3v1.mp3", 1, false, "", "", "", "", "", ""},
        {"id3v2.mp3", 1, true, "Zoë's Song", "Kestrel Ensemble", "Übergang", "2004", "Rock", "7"},
        {"id3v2.mp3", 0, false, "", "", "", "", "", ""},
        {"id3v1v2.mp3", 0, true, "V1 Title", "V1 Artist", "V1 Album", "1999", "Jazz", "3"},
        {"id3v1v2.mp3", 1, true, "Zoë's Song", "Kestrel Ensemble", "Übergang", "2004", "Rock", "7"},
        {"notag.mp3", 0, false, "", "", "", "", "", ""},
        {"notag.mp3", 1, false, "", "", "", "", "", ""},
        {"picture.mp3", 1, true, "With Cover", "Kestrel Ensemble", "", "", "", ""},
        {"tone.flac", 0, true, "Flac Title", "Flac Artist", "Flac Album", "2011", "Ambient", "5"},
        {"tone.ogg", 0, true, "Ogg Title", "Ogg Artist", "Ogg Album", "2012", "Trance", "9"},
        {"tone.m4a", 0, true, "M4A Title", "M4A Artist", "M4A Album", "2013", "Funk", "11"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.fixture) + " version " + std::to_string(c.version));
        const std::unique_ptr<MusicFormat> format = OpenFixture(c.fixture, c.version);
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->HasTag(), c.hasTag);
        EXPECT_EQ(Utf8(format->GetTitle()), c.title);
        EXPECT_EQ(Utf8(format->GetArtist()), c.artist);
        EXPECT_EQ(Utf8(format->GetAlbum()), c.album);
        EXPECT_EQ(Utf8(format->GetYear()), c.year);
        EXPECT_EQ(Utf8(format->GetGenre()), c.genre);
        EXPECT_EQ(Utf8(format->GetTrack()), c.track);
        // Every fixture holds 2 s of audio, whatever its tags.
        EXPECT_EQ(Utf8(format->GetLength()), "0:02");
    }
}

// Empty, garbage, cut-short and missing files still give a format object, so the caller gets a
// blank entry of length "?" rather than null.
TEST(TagReading, BrokenAndMissingFilesReadAsNoTagAndUnknownLength)
{
    ScratchDir dir;
    WriteFile(dir / "empty.mp3", "");
    WriteFile(dir / "empty.flac", "");
    const struct
    {
        std::string path;
        int version;
    } cases[] = {
        {FixturePath("garbage.ogg"), 0},   {FixturePath("garbage.flac"), 0}, {FixturePath("garbage.m4a"), 0},
        {FixturePath("truncated.m4a"), 0}, {dir / "empty.mp3", 0},           {dir / "empty.mp3", 1},
        {dir / "empty.flac", 0},           {dir / "missing.ogg", 0},         {dir / "missing.mp3", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path + " version " + std::to_string(c.version));
        const std::unique_ptr<MusicFormat> format = MusicFile(Wx(c.path)).OpenFormat(c.version);
        ASSERT_NE(format, nullptr);
        EXPECT_FALSE(format->HasTag());
        for (const wxString& field : {format->GetTitle(), format->GetArtist(), format->GetAlbum(), format->GetYear(),
                                      format->GetGenre(), format->GetTrack()})
            EXPECT_EQ(field, wxString());
        EXPECT_EQ(format->GetLength(), wxS("?"));
    }
}

// Mode 0 takes every permission away. The child returns 0 only if the format reads as tagless,
// with the checked fields blank and length "?".
TEST(TagReading, FilesTheUserMayNotReadHaveNoTagAndUnknownLength)
{
    ScratchDir dir;
    const struct
    {
        const char* fixture;
        const char* name;
        int version;
    } cases[] = {{"id3v1v2.mp3", "a.mp3", 0},
                 {"id3v1v2.mp3", "b.mp3", 1},
                 {"tone.flac", "c.flac", 0},
                 {"tone.ogg", "d.ogg", 0},
                 {"tone.m4a", "e.m4a", 0}};
    for (const auto& c : cases)
    {
        const std::string path = dir / c.name;
        CopyFixture(c.fixture, path);
        ASSERT_EQ(chmod(path.c_str(), 0), 0);
        // Root reads any file, so the reading runs as a user the permissions apply to.
        const int status = RunInChild(
            [&] {
                const std::unique_ptr<MusicFormat> format = MusicFile(Wx(path)).OpenFormat(c.version);
                const bool blank = format->GetTitle().empty() && format->GetArtist().empty() &&
                                   format->GetYear().empty() && format->GetTrack().empty();
                return !format->HasTag() && blank && format->GetLength() == wxS("?") ? 0 : 1;
            },
            true);
        EXPECT_EQ(status, 0) << c.name;
    }
}

// Each open runs in a child so a hang cannot stop the test, and alarm(10) ends the child after ten
// seconds. The child returns 1 if anything was read and 2 if the save succeeded.
TEST(TagReading, OnlyRegularFilesAreOpenedOrSaved)
{
    // Opening a FIFO blocks until someone writes to it; /dev/zero never ends. Such files read
    // as unreadable at once and a save refuses them.
    ScratchDir dir;
    ASSERT_EQ(mkfifo((dir / "pipe.mp3").c_str(), 0644), 0);
    // The symlink's name is a plain .ogg name, yet it is refused too, because the file it leads to
    // is the FIFO.
    ASSERT_EQ(symlink("pipe.mp3", (dir / "pipe.ogg").c_str()), 0);
    for (const char* name : {"zero.mp3", "zero.m4a", "zero.flac"})
        ASSERT_EQ(symlink("/dev/zero", (dir / name).c_str()), 0);
    // A directory given an MP3 name is refused in the same way.
    ASSERT_EQ(mkdir((dir / "folder.mp3").c_str(), 0755), 0);
    const struct
    {
        const char* name;
        int version;
    } cases[] = {{"pipe.mp3", 0}, {"pipe.mp3", 1},  {"pipe.ogg", 0},  {"zero.mp3", 1},
                 {"zero.m4a", 0}, {"zero.flac", 0}, {"folder.mp3", 1}};
    for (const auto& c : cases)
    {
        const std::string path = dir / c.name;
        const int status = RunInChild([&] {
            alarm(10);
            const std::unique_ptr<MusicFormat> format = MusicFile(Wx(path)).OpenFormat(c.version);
            if (!format || format->HasTag() || !format->GetTitle().empty() || format->GetLength() != wxS("?"))
                return 1;
            format->SetTitle(wxS("Never written"));
            return format->Save() ? 2 : 0;
        });
        EXPECT_EQ(status, 0) << c.name << " version " << c.version << " (-1: it hung)";
    }
}

// A marked file reads as tagless with unknown length and refuses saves; the byte comparison
// afterwards shows nothing was written. ClearUnreadable lifts the mark, and the real title reads
// again.
TEST(TagReading, FilesMarkedUnreadableAreNeverOpened)
{
    ScratchDir dir;
    const std::string path = dir / "song.mp3";
    const std::string bytes = CopyFixture("id3v1v2.mp3", path);
    ASSERT_TRUE(MarkUnreadable(Wx(path)));
    EXPECT_TRUE(IsMarkedUnreadable(Wx(path)));
    // Known by device and inode: a new name does not free it.
    const std::string renamed = dir / "renamed.mp3";
    ASSERT_EQ(rename(path.c_str(), renamed.c_str()), 0);
    for (int version : {0, 1})
    {
        const std::unique_ptr<MusicFormat> format = MusicFile(Wx(renamed)).OpenFormat(version);
        EXPECT_FALSE(format->HasTag()) << version;
        EXPECT_EQ(format->GetLength(), wxS("?")) << version;
        format->SetTitle(wxS("Never written"));
        EXPECT_FALSE(format->Save()) << version;
    }
    EXPECT_TRUE(SameBytes(ReadFile(renamed), bytes));

    ClearUnreadable(Wx(renamed));
    EXPECT_FALSE(IsMarkedUnreadable(Wx(renamed)));
    EXPECT_EQ(Utf8(MusicFile(Wx(renamed)).OpenFormat(1)->GetTitle()), "Zoë's Song");
}

// A mark is for the file as the reader met it: once written again (or deleted, and its inode
// given to a new file) it is opened as any other file.
TEST(TagReading, AMarkEndsWhenTheFileIsWrittenAgain)
{
    ScratchDir dir;
    const std::string path = dir / "song.mp3";
    CopyFixture("id3v1v2.mp3", path);
    // UTIME_OMIT leaves the access time as it is. Only the modification time changes, to
    // 1700000000 s and 5 ns, and that change alone ends the mark.
    const struct timespec later[2] = {{0, UTIME_OMIT}, {1700000000, 5}};
    ASSERT_TRUE(MarkUnreadable(Wx(path)));
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), later, 0), 0);
    EXPECT_FALSE(IsMarkedUnreadable(Wx(path)));
    EXPECT_EQ(Utf8(MusicFile(Wx(path)).OpenFormat(1)->GetTitle()), "Zoë's Song");

    // Another size under the same time is another file too.
    ASSERT_TRUE(MarkUnreadable(Wx(path)));
    struct stat marked;
    ASSERT_EQ(stat(path.c_str(), &marked), 0);
    // Growing the file by one byte and then restoring the marked modification time leaves size as
    // the only difference.
    ASSERT_EQ(truncate(path.c_str(), marked.st_size + 1), 0);
    const struct timespec sameTime[2] = {{0, UTIME_OMIT}, marked.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), sameTime, 0), 0);
    EXPECT_FALSE(IsMarkedUnreadable(Wx(path)));
}

// The ID3v2 tag sits at the start of the file, so its title survives the cut; the ID3v1 tag in the
// last bytes does not.
TEST(TagReading, Mp3CutInsideItsTagKeepsWhatWasReadableAndHasNoLength)
{
    const std::unique_ptr<MusicFormat> v2 = OpenFixture("truncated.mp3", 1);
    const std::unique_ptr<MusicFormat> v1 = OpenFixture("truncated.mp3", 0);
    ASSERT_NE(v2, nullptr);
    ASSERT_NE(v1, nullptr);
    EXPECT_TRUE(v2->HasTag());
    EXPECT_EQ(Utf8(v2->GetTitle()), "Zoë's Song");
    EXPECT_FALSE(v1->HasTag());
    // No audio frame is left, and a length of 0:00 would be a claim about audio that is not there.
    EXPECT_EQ(v2->GetLength(), wxS("?"));
    EXPECT_EQ(v1->GetLength(), wxS("?"));
}
