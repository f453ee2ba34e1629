// A save keeps the ID3v2 version a file already has: a title-only save of a 2.3 tag writes
// 2.3 and changes no other frame, whatever path the save takes.

#include <memory>

#include <gtest/gtest.h>

#include "audio_payload.h"
#include "core/ops/tag_copy.h"
#include "core/ops/tag_save.h"
#include "core/tags/music_file.h"
#include "id3v2_raw.h"
#include "tags_test_support.h"

using namespace tagtest;

namespace
{
// Opens the tag numbered 1, which the tests below treat as the ID3v2 tag; SaveTitle saves to that
// same number, and 0 is the V1 tag in the copy test.
std::unique_ptr<MusicFormat> OpenV2(const std::string& path)
{
    return MusicFile(Wx(path)).OpenFormat(1);
}

std::string TitleOf(const std::string& path)
{
    return Utf8(OpenV2(path)->GetTitle());
}

// Saves only the title, through the app's save path, for one file, and returns that file's result,
// which is the only entry.
bool SaveTitle(const std::string& path, const std::string& title)
{
    TagEdit edit;
    edit[TagField::Title] = Wx(title);
    return SaveTagEdit({Wx(path)}, 1, edit).front().ok;
}

// Every frame but the title's, as its content: a text's closing terminator, which some
// writers add and TagLib does not, is not part of it.
std::multimap<std::string, std::string> OtherFrames(const RawId3v2& tag)
{
    std::multimap<std::string, std::string> frames;
    // Binding by value copies each frame, so the resize below trims the copy and leaves the tag
    // untouched.
    for (auto [id, data] : tag.frames)
    {
        if (id == "TIT2")
            continue;
        // For text frames and COMM, the first byte names the encoding; encodings 1 and 2 end with
        // two NUL bytes, the others with one. The closing bytes are dropped only when all of them
        // are NUL and something is left: "\x00abc\x00" becomes "\x00abc".
        if (!data.empty() && (id[0] == 'T' || id == "COMM"))
        {
            const size_t terminator = data[0] == 1 || data[0] == 2 ? 2 : 1;
            if (data.size() > terminator && data.find_first_not_of('\0', data.size() - terminator) == std::string::npos)
                data.resize(data.size() - terminator);
        }
        frames.emplace(id, data);
    }
    return frames;
}
}  // namespace

// Each fixture is copied, its other fields are recorded, and its title is saved. The test then
// checks the version, the untouched frames for 2.3 and 2.4, the title encoding for 2.3, the title
// and the other fields read back, and the audio bytes as our own parser cuts them out. A 2.2 tag
// and a file with no tag both end up as 2.4.
TEST(Id3v2Version, ATitleSaveKeepsTheVersionAndEveryOtherFrame)
{
    // Beyond Latin-1 and beyond the Basic Multilingual Plane: UTF-16 in 2.3, UTF-8 in 2.4.
    const std::string title = "Neu ☃ \xF0\x9D\x84\x9E";
    const struct
    {
        const char* fixture;
        int versionAfter;
        bool framesKept;  // 2.2 frames are converted, so only their values can stay
    } cases[] = {
        {"id3v23.mp3", 3, true},
        {"id3v24.mp3", 4, true},
        {"id3v22.mp3", 4, false},
        {"notag.mp3", 4, false},
    };
    ScratchDir dir;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        const std::string path = dir / c.fixture;
        const std::string before = CopyFixture(c.fixture, path);
        const std::unique_ptr<MusicFormat> old = OpenV2(path);
        const wxString oldArtist = old->GetArtist(), oldAlbum = old->GetAlbum(), oldYear = old->GetYear(),
                       oldTrack = old->GetTrack(), oldGenre = old->GetGenre();

        ASSERT_TRUE(SaveTitle(path, title));
        const std::string after = ReadFile(path);
        const RawId3v2 raw = ReadRawId3v2(after);
        EXPECT_EQ(raw.version, c.versionAfter);
        if (c.framesKept)
        {
            EXPECT_EQ(OtherFrames(raw), OtherFrames(ReadRawId3v2(before)));
        }
        if (c.versionAfter == 3)
        {
            // The encoding byte 1 is followed by the little-endian byte order mark FF FE.
            EXPECT_EQ(raw.frames.find("TIT2")->second.substr(0, 3), std::string("\x01\xff\xfe", 3))
                << "UTF-16 with its byte order mark";
        }
        EXPECT_EQ(TitleOf(path), title);
        const std::unique_ptr<MusicFormat> now = OpenV2(path);
        EXPECT_EQ(now->GetArtist(), oldArtist);
        EXPECT_EQ(now->GetAlbum(), oldAlbum);
        EXPECT_EQ(now->GetYear(), oldYear);
        EXPECT_EQ(now->GetTrack(), oldTrack);
        EXPECT_EQ(now->GetGenre(), oldGenre);
        EXPECT_TRUE(SameBytes(Mp3Audio(after), Mp3Audio(before)));
    }
}

// The first save lays the tag out as the writer renders it. Replacing only the first character
// keeps the byte length ("First save" becomes "Xirst save"), so the second save is expected to
// rewrite the file in place: same inode, same size, same version, same other frames.
TEST(Id3v2Version, ATitleThatFitsIsOverwrittenInPlaceInTheSameVersion)
{
    ScratchDir dir;
    for (const char* fixture : {"id3v23.mp3", "id3v24.mp3"})
    {
        SCOPED_TRACE(fixture);
        const std::string path = dir / fixture;
        CopyFixture(fixture, path);
        // Once saved, the tag is laid out as TagLib renders it, so a title of the same length
        // renders to exactly its bytes.
        ASSERT_TRUE(SaveTitle(path, "First save"));
        const std::string before = ReadFile(path);
        struct stat old;
        ASSERT_EQ(stat(path.c_str(), &old), 0);
        std::string title = TitleOf(path);
        title[0] = 'X';

        ASSERT_TRUE(SaveTitle(path, title));
        struct stat now;
        ASSERT_EQ(stat(path.c_str(), &now), 0);
        EXPECT_EQ(now.st_ino, old.st_ino) << "the tag's own bytes were overwritten";
        const std::string after = ReadFile(path);
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(ReadRawId3v2(after).version, ReadRawId3v2(before).version);
        EXPECT_EQ(OtherFrames(ReadRawId3v2(after)), OtherFrames(ReadRawId3v2(before)));
        EXPECT_EQ(TitleOf(path), title);
    }
}

// The title is first written to the V1 tag. The copy then moves only the title, because
// fill(false) turns every field off before the title is turned back on, and the existing 2.3 tag
// must stay 2.3.
TEST(Id3v2Version, TheTagCopyWritesTheVersionTheFileHas)
{
    ScratchDir dir;
    const std::string path = dir / "copy.mp3";
    CopyFixture("id3v23.mp3", path);
    TagEdit edit;
    edit[TagField::Title] = wxS("From V1");
    ASSERT_TRUE(SaveTagEdit({Wx(path)}, 0, edit).front().ok);
    TagCopyOptions options;
    options.copy.fill(false);
    options[TagField::Title] = true;

    ASSERT_TRUE(CopyTags({Wx(path)}, TagCopyDirection::V1ToV2, options).front().ok);
    EXPECT_EQ(ReadRawId3v2(ReadFile(path)).version, 3);
    EXPECT_EQ(TitleOf(path), "From V1");
}

TEST(Id3v2Version, TheCommandLineHelpSaysWhichVersionIsWritten)
{
    std::string help;
    // KESTREL_CLI is the path of the command line program; pclose returning 0 means it exited with
    // status 0.
    if (FILE* out = popen(KESTREL_CLI " set --help", "r"))
    {
        char buffer[4096];
        for (size_t got; (got = fread(buffer, 1, sizeof buffer, out)) > 0;)
            help.append(buffer, got);
        EXPECT_EQ(pclose(out), 0);
    }
    EXPECT_NE(help.find("written in the version it has, 2.3 or 2.4"), std::string::npos) << help;
}
