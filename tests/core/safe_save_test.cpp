// Saving tags: every field reaches the disk, nothing else changes, and a save that cannot
// be completed leaves the file exactly as it was.

#include <csignal>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/resource.h>

#include <gtest/gtest.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include "audio_payload.h"
#include "core/tags/music_file.h"
#include "core/tags/same_size_overwrite.h"
#include "support/mounted_file_system.h"
#include "tags_test_support.h"

using namespace tagtest;

namespace
{
// For an MP3, version 0 opens the ID3v1 tag and version 1 the ID3v2 tag, as the cases below pair
// them with Latin-1 and Unicode values. Other formats are opened with 0 here.
std::unique_ptr<MusicFormat> Open(const std::string& path, int version)
{
    return MusicFile(Wx(path)).OpenFormat(version);
}

struct StoredFile
{
    const char* fixture;
    // The fixture is copied under this name, so the same fixture bytes can be saved as another
    // format, or under a name that the tests then list in the folder.
    const char* name;  // the extension decides the format
    int version;
};

// One file per format; the MP3 once per tag.
const StoredFile everyFormat[] = {
    {"id3v1v2.mp3", "song.mp3", 0}, {"id3v1v2.mp3", "song.mp3", 1}, {"tone.flac", "tone.flac", 0},
    {"tone.ogg", "tone.ogg", 0},    {"tone.m4a", "tone.m4a", 0},
};

// Saves that must grow the file: by the 128 bytes of a new ID3v1 tag, or by a title far
// larger than any tag's padding.
struct GrowingSave
{
    StoredFile file;
    // The number of bytes the save adds. The tests below pick their limits at half of this, so
    // that the copy fits but the grown tag does not.
    size_t growth;
};

// 3 MiB of 'x', which fits easily on the 8 MiB disks below but leaves them without room for a
// second, grown copy.
constexpr size_t hugeTitleBytes = 3 * 1024 * 1024;

// The first case adds an ID3v1 tag to a file that has none. ID3v1 cuts the huge title to 30
// characters, so the file grows by exactly the tag's 128 bytes. In the other cases the growth is
// about the title itself.
const GrowingSave growingSaves[] = {
    {{"id3v2.mp3", "song.mp3", 0}, 128},
    {{"id3v1v2.mp3", "song.mp3", 1}, hugeTitleBytes},
    {{"tone.flac", "tone.flac", 0}, hugeTitleBytes},
    {{"tone.ogg", "tone.ogg", 0}, hugeTitleBytes},
    {{"tone.m4a", "tone.m4a", 0}, hugeTitleBytes},
};

std::string Describe(const StoredFile& f)
{
    return std::string(f.name) + " version " + std::to_string(f.version);
}

// Sets the title and saves; 1 when Save claimed success, 0 when it reported failure.
int SetTitleAndSave(const std::string& path, int version, const wxString& title)
{
    // The codes 2 and 3 differ from 0 and 1, so that a test expecting a clean success (1) or a
    // reported failure (0) fails on a file that cannot be opened or on a silent failure.
    std::unique_ptr<MusicFormat> format = Open(path, version);
    if (!format)
        return 2;
    format->SetTitle(title);
    const bool saved = format->Save();
    // A failed save must say why.
    if (!saved && format->SaveError().empty())
        return 3;
    return saved ? 1 : 0;
}

// In a child whose files may not grow past `limit` bytes: the write fails as on a full disk,
// but without the test needing a file system of its own.
int SetTitleAndSaveWithSizeLimit(const std::string& path, int version, const wxString& title, rlim_t limit)
{
    // The size limit is set inside the callback that RunInChild runs, so it binds only that
    // process and not the test that goes on to read the file.
    return RunInChild([&] {
        // By default SIGXFSZ ends a process that writes past RLIMIT_FSIZE. Ignored, the write
        // instead fails with EFBIG, which Save has to see and report.
        std::signal(SIGXFSZ, SIG_IGN);
        // The soft and the hard limit are both set, so the child cannot raise its own limit again.
        const struct rlimit r = {limit, limit};
        // 4 tells a refused limit apart from every result of SetTitleAndSave.
        if (setrlimit(RLIMIT_FSIZE, &r) != 0)
            return 4;
        return SetTitleAndSave(path, version, title);
    });
}

// A title far larger than any tag's padding, so that writing it must grow the file.
wxString HugeTitle(size_t bytes)
{
    // Each 'x' is one byte in UTF-8 and in Latin-1, so `bytes` is also the size of the text in
    // either encoding.
    return wxString(wxS('x'), bytes);
}

// The reason given when a test is skipped because the process may not mount its own tmpfs or
// overlay.
constexpr const char* mountRefused = "mounting a file system is not permitted here";

struct FieldValues
{
    const char* title;
    const char* artist;
    const char* album;
    const char* genre;
    int track;
    int year;
};
}  // namespace

TEST(TagSaving, EveryFieldWrittenReadsBackAfterReopeningAndTheAudioIsUntouched)
{
    // The Unicode values use multi-byte characters, a tab and a two-digit track number, so any
    // loss in encoding or escaping shows up as a mismatch.
    const FieldValues unicode = {"Žluťoučký kůň", "日本のアーティスト", "Album\twith tab", "ClassicRock", 12, 1987};
    // ID3v1 holds Latin-1 only, and a genre only as one of TagLib's own genre numbers.
    const FieldValues latin1 = {"Plain Title", "Plain Artist", "Plain Album", "Jazz", 4, 2001};
    const struct
    {
        const char* fixture;
        const char* name;
        int version;
        const FieldValues* values;
    } cases[] = {
        {"id3v1.mp3", "a.mp3", 0, &latin1},    {"notag.mp3", "b.mp3", 0, &latin1},
        {"notag.mp3", "c.mp3", 1, &unicode},   {"id3v2.mp3", "d.mp3", 1, &unicode},
        {"picture.mp3", "e.mp3", 1, &unicode}, {"tone.flac", "f.flac", 0, &unicode},
        {"tone.ogg", "g.ogg", 0, &unicode},    {"tone.m4a", "h.m4a", 0, &unicode},
    };
    ScratchDir dir;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.fixture) + " version " + std::to_string(c.version));
        const std::string path = dir / c.name;
        // CopyFixture returns the copied bytes, which are later used to check that the file
        // changed and that its audio did not.
        const std::string before = CopyFixture(c.fixture, path);
        const FieldValues& v = *c.values;
        {
            std::unique_ptr<MusicFormat> format = Open(path, c.version);
            format->SetTitle(wxString::FromUTF8(v.title));
            format->SetArtist(wxString::FromUTF8(v.artist));
            format->SetAlbum(wxString::FromUTF8(v.album));
            format->SetGenre(wxString::FromUTF8(v.genre));
            format->SetTrack(v.track);
            format->SetYear(v.year);
            // A successful save must also leave SaveError empty, so an error message left over
            // from an earlier step would fail the test.
            ASSERT_TRUE(format->Save()) << Utf8(format->SaveError());
            EXPECT_EQ(format->SaveError(), wxString());
        }
        const std::unique_ptr<MusicFormat> reread = Open(path, c.version);
        EXPECT_TRUE(reread->HasTag());
        EXPECT_EQ(Utf8(reread->GetTitle()), v.title);
        EXPECT_EQ(Utf8(reread->GetArtist()), v.artist);
        EXPECT_EQ(Utf8(reread->GetAlbum()), v.album);
        EXPECT_EQ(Utf8(reread->GetGenre()), v.genre);
        EXPECT_EQ(Utf8(reread->GetTrack()), std::to_string(v.track));
        EXPECT_EQ(Utf8(reread->GetYear()), std::to_string(v.year));
        // The length is still read as "0:02", which shows that the audio frames can still be
        // parsed after the tag was rewritten.
        EXPECT_EQ(Utf8(reread->GetLength()), "0:02");
        const std::string after = ReadFile(path);
        EXPECT_NE(after, before);
        // AudioPayload is chosen by the file's name, so one comparison covers every format's audio
        // bytes.
        EXPECT_TRUE(SameBytes(AudioPayload(c.name, after), AudioPayload(c.name, before)));
    }
    // The folder should hold just the copies, one per case, so any temporary file left by a save
    // raises the count.
    EXPECT_EQ(FolderNames(dir.Path()).size(), std::size(cases)) << "no temporary file is left behind";
}

// A track of 0 and a year of -5 must both leave their fields empty, both in the object that saved
// and after reopening the file, while the title is kept.
TEST(TagSaving, ZeroAndNegativeNumbersClearTheField)
{
    ScratchDir dir;
    for (const StoredFile& f : everyFormat)
    {
        SCOPED_TRACE(Describe(f));
        const std::string path = dir / f.name;
        CopyFixture(f.fixture, path);
        {
            std::unique_ptr<MusicFormat> format = Open(path, f.version);
            format->SetTrack(0);
            format->SetYear(-5);
            ASSERT_TRUE(format->Save()) << Utf8(format->SaveError());
            // After a save the object shows what is stored.
            EXPECT_EQ(format->GetTrack(), wxString());
            EXPECT_EQ(format->GetYear(), wxString());
        }
        const std::unique_ptr<MusicFormat> reread = Open(path, f.version);
        EXPECT_EQ(reread->GetTrack(), wxString());
        EXPECT_EQ(reread->GetYear(), wxString());
        EXPECT_FALSE(reread->GetTitle().empty()) << "the other fields stay";
    }
}

TEST(TagSaving, SavingOneId3VersionLeavesTheOtherByteIdentical)
{
    ScratchDir dir;
    const std::string both = dir / "both.mp3";
    const std::string original = CopyFixture("id3v1v2.mp3", both);
    // The size of id3v2.mp3 minus that of notag.mp3 is the length of the leading ID3v2 tag. An
    // ID3v1 save must leave that many leading bytes of both.mp3 as they were.
    const size_t v2Size = ReadFile(FixturePath("id3v2.mp3")).size() - ReadFile(FixturePath("notag.mp3")).size();

    ASSERT_EQ(SetTitleAndSave(both, 0, wxS("New V1")), 1);
    std::string now = ReadFile(both);
    EXPECT_TRUE(SameBytes(now.substr(0, v2Size), original.substr(0, v2Size))) << "ID3v2 tag after an ID3v1 save";
    EXPECT_EQ(Utf8(Open(both, 1)->GetTitle()), "Zoë's Song");

    // The ID3v1 tag is always the last 128 bytes. They are captured after the first save so that
    // they can be compared after the ID3v2 save.
    const std::string v1Tag = now.substr(now.size() - 128);
    ASSERT_EQ(SetTitleAndSave(both, 1, wxS("New V2")), 1);
    now = ReadFile(both);
    EXPECT_TRUE(SameBytes(now.substr(now.size() - 128), v1Tag)) << "ID3v1 tag after an ID3v2 save";
    EXPECT_EQ(Utf8(Open(both, 0)->GetTitle()), "New V1");
    // The artist still comes from the fixture, so the ID3v2 save rewrote neither field of the
    // ID3v1 tag.
    EXPECT_EQ(Utf8(Open(both, 0)->GetArtist()), "V1 Artist");
    EXPECT_TRUE(SameBytes(Mp3Audio(now), Mp3Audio(original)));
}

TEST(TagSaving, AddingAnId3v1TagToAnId3v2OnlyFileKeepsTheId3v2Tag)
{
    ScratchDir dir;
    const std::string path = dir / "v2only.mp3";
    const std::string original = CopyFixture("id3v2.mp3", path);
    ASSERT_FALSE(Open(path, 0)->HasTag());

    ASSERT_EQ(SetTitleAndSave(path, 0, wxS("Only V1")), 1);
    const std::string now = ReadFile(path);
    // Exactly 128 bytes are appended and everything before them matches the original, so the new
    // tag is only added at the end.
    EXPECT_EQ(now.size(), original.size() + 128);
    EXPECT_TRUE(SameBytes(now.substr(0, original.size()), original));
    EXPECT_TRUE(Open(path, 0)->HasTag());
    EXPECT_EQ(Utf8(Open(path, 0)->GetTitle()), "Only V1");
    EXPECT_EQ(Open(path, 0)->GetArtist(), wxString()) << "nothing is copied over from ID3v2";
}

TEST(TagSaving, NothingReachesTheDiskWithoutBothAChangeAndASave)
{
    ScratchDir dir;
    for (const StoredFile& f : everyFormat)
    {
        SCOPED_TRACE(Describe(f));
        const std::string path = dir / f.name;
        const std::string original = CopyFixture(f.fixture, path);
        // Saving an unchanged tag reports success and leaves the bytes as they were. After that, a
        // setter without a save changes memory only.
        EXPECT_TRUE(Open(path, f.version)->Save()) << "the file already holds this tag";
        EXPECT_TRUE(SameBytes(ReadFile(path), original));
        {
            std::unique_ptr<MusicFormat> format = Open(path, f.version);
            format->SetTitle(wxS("Never saved"));
            EXPECT_EQ(format->GetTitle(), wxS("Never saved")) << "the setter changes the tag in memory";
        }
        EXPECT_TRUE(SameBytes(ReadFile(path), original));
    }
}

TEST(TagSaving, ReadOnlyFileIsLeftAloneAndSaveSaysSo)
{
    ScratchDir dir;
    for (const StoredFile& f : everyFormat)
    {
        SCOPED_TRACE(Describe(f));
        const std::string path = dir / f.name;
        const std::string original = CopyFixture(f.fixture, path);
        // With mode 0444 the save must fail with a reason (result 0), and it must change neither
        // the bytes nor the mode, nor leave a temporary file.
        ASSERT_EQ(chmod(path.c_str(), 0444), 0);
        EXPECT_EQ(SetTitleAndSave(path, f.version, wxS("Forbidden")), 0);
        EXPECT_TRUE(SameBytes(ReadFile(path), original));
        struct stat info;
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0444u);
        EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{f.name});
        // Write access is restored before the removal, so that the next format starts from a fresh
        // copy.
        chmod(path.c_str(), 0644);
        remove(path.c_str());
    }
}

TEST(TagSaving, UnreadableFilesAreNotWritten)
{
    ScratchDir dir;
    const struct
    {
        const char* fixture;
        const char* name;
    } cases[] = {
        {"garbage.ogg", "g.ogg"}, {"garbage.flac", "g.flac"}, {"garbage.m4a", "g.m4a"}, {"truncated.m4a", "t.m4a"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = dir / c.name;
        const std::string original = CopyFixture(c.fixture, path);
        // Damaged files, including a truncated M4A, are opened but refused at save time, with a
        // reason and without a single byte written.
        EXPECT_EQ(SetTitleAndSave(path, 0, wxS("Nope")), 0);
        EXPECT_TRUE(SameBytes(ReadFile(path), original));
    }
    EXPECT_EQ(FolderNames(dir.Path()).size(), std::size(cases));
}

TEST(TagSaving, KeepsPermissionsOwnerAndSymbolicLinks)
{
    ScratchDir dir;
    const std::string real = dir / "real.flac";
    const std::string link = dir / "link.flac";
    CopyFixture("tone.flac", real);
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    // Only root may give a file another owner, so the owner check below covers a foreign owner
    // only when the test runs as root.
    if (RunningAsRoot())
    {
        ASSERT_EQ(chown(real.c_str(), 4321, 4322), 0);
    }
    struct stat before;
    ASSERT_EQ(stat(real.c_str(), &before), 0);
    ASSERT_EQ(symlink("real.flac", link.c_str()), 0);

    // The save goes through a symbolic link. Afterwards the link must still be a link, and the
    // real file must keep its mode, owner and group.
    ASSERT_EQ(SetTitleAndSave(link, 0, wxS("Through the link")), 1);

    struct stat linkInfo;
    ASSERT_EQ(lstat(link.c_str(), &linkInfo), 0);
    EXPECT_TRUE(S_ISLNK(linkInfo.st_mode)) << "the link stays a link";
    struct stat after;
    ASSERT_EQ(stat(real.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(Utf8(Open(real, 0)->GetTitle()), "Through the link");
    // Exactly the two names remain, so no copy or backup of the real file was left beside it.
    EXPECT_EQ(FolderNames(dir.Path()), (std::vector<std::string>{"link.flac", "real.flac"}));
}

TEST(TagSaving, HardLinkedFileIsRewrittenInPlaceSoEveryNameSeesTheNewTag)
{
    ScratchDir dir;
    const std::string first = dir / "first.ogg";
    const std::string second = dir / "second.ogg";
    const std::string original = CopyFixture("tone.ogg", first);
    // A second name for the same inode. If the save replaced the file instead of rewriting it, the
    // two names would part and the second would keep the old title.
    ASSERT_EQ(link(first.c_str(), second.c_str()), 0);

    ASSERT_EQ(SetTitleAndSave(first, 0, wxS("Shared")), 1);
    EXPECT_EQ(Utf8(Open(second, 0)->GetTitle()), "Shared");
    struct stat a, b;
    ASSERT_EQ(stat(first.c_str(), &a), 0);
    ASSERT_EQ(stat(second.c_str(), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_TRUE(SameBytes(OggAudio(ReadFile(second)), OggAudio(original)));
}

TEST(TagSaving, FailedWritesLeaveTheFileByteIdentical)
{
    ScratchDir dir;
    for (const GrowingSave& save : growingSaves)
    {
        const StoredFile& f = save.file;
        const std::string path = dir / f.name;
        const std::string original = CopyFixture(f.fixture, path);
        // Too small for the copy; then room for the copy but not for the grown tag.
        for (rlim_t limit : {rlim_t(original.size() / 2), rlim_t(original.size() + save.growth / 2)})
        {
            SCOPED_TRACE(Describe(f) + " with files limited to " + std::to_string(limit) + " bytes");
            EXPECT_EQ(SetTitleAndSaveWithSizeLimit(path, f.version, HugeTitle(hugeTitleBytes), limit), 0);
            EXPECT_TRUE(SameBytes(ReadFile(path), original));
            EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{f.name});
        }
        remove(path.c_str());
    }
}

TEST(TagSaving, WithoutRoomForACopyTheFileIsRewrittenInPlaceOrRestored)
{
    ScratchDir dir;
    const std::string path = dir / "locked-folder.mp3";
    const std::string original = CopyFixture("id3v2.mp3", path);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    // A folder its user may not add files to; root may, so the save runs as "nobody" then.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);

    const int failed = RunInChild(
        [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            // The limit is 1024 bytes above the original size, too little for a 64 KiB title, so
            // the in-place rewrite fails partway and has to be undone.
            const struct rlimit r = {original.size() + 1024, original.size() + 1024};
            setrlimit(RLIMIT_FSIZE, &r);
            return SetTitleAndSave(path, 1, HugeTitle(64 * 1024));
        },
        true);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(SameBytes(ReadFile(path), original)) << "a failed rewrite in place is undone";

    // A title that fits is written in place: the inode stays the same and the audio bytes are
    // unchanged.
    EXPECT_EQ(RunInChild([&] { return SetTitleAndSave(path, 1, wxS("In place")); }, true), 1);
    struct stat after;
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Utf8(Open(path, 1)->GetTitle()), "In place");
    EXPECT_TRUE(SameBytes(Mp3Audio(ReadFile(path)), Mp3Audio(original)));
    chmod(dir.Path().c_str(), 0755);
}

TEST(TagSaving, FullDiskLeavesTheFileByteIdentical)
{
    ScratchDir dir;
    for (const GrowingSave& save : growingSaves)
    {
        const StoredFile& f = save.file;
        // No room at all; then room for the copy but not for what the save adds.
        const size_t fills[] = {0, save.growth / 2};
        for (size_t leave : fills)
        {
            SCOPED_TRACE(Describe(f) + " leaving " + std::to_string(leave) + " bytes");
            // A fresh tmpfs is mounted for each fill, so each case starts from an empty disk.
            MountedFileSystem disk(dir / "disk", "tmpfs", "size=8m");
            if (!disk.Mounted())
                GTEST_SKIP() << mountRefused;
            const std::string path = dir / "disk/" + f.name;
            const std::string original = CopyFixture(f.fixture, path);
            disk.Fill(leave);
            EXPECT_EQ(SetTitleAndSave(path, f.version, HugeTitle(hugeTitleBytes)), 0);
            EXPECT_TRUE(SameBytes(ReadFile(path), original));
            // "filler" is the file that Fill writes to use up the space. Apart from it only the
            // song may remain.
            EXPECT_EQ(FolderNames(dir / "disk"), (std::vector<std::string>{"filler", f.name}));
        }
    }
}

namespace
{
// A new MP3 title, and whether TagLib's own in-place save of it keeps the file's size, which
// is when the save may overwrite the old tag in place instead of copying the file.
struct TitleSave
{
    const char* fixture;
    // When set, TagLib saves this title into each copy before the test, so the copy starts from a
    // tag laid out the way TagLib writes it.
    const char* firstTitle;  // saved by TagLib beforehand, into every copy; null for none
    int version;
    std::string title;
    // Whether TagLib's own save keeps the file's size. The tests check this value against TagLib's
    // result before relying on it.
    bool keepsSize;
};

// The cases that keep the size rewrite a tag of the same length or an ID3v1 tag, which is always
// 128 bytes. Those that change it shrink or grow the ID3v2 tag, or add a tag the file did not
// have.
const TitleSave titleSaves[] = {
    {"id3v1v2.mp3", nullptr, 1, "New V2", true},
    {"id3v1v2.mp3", nullptr, 0, "New V1", true},
    {"picture.mp3", nullptr, 1, "Covered", true},
    // ID3v1 cuts a title at 30 characters, so any title fits.
    {"id3v1.mp3", nullptr, 0, "A title far longer than thirty characters", true},
    // A tag as TagLib writes it, with its default padding, given texts of the same length.
    {"notag.mp3", "Interlude, take 1", 1, "Interlude, take 2", true},
    // Shrinking it leaves more padding than TagLib keeps, so TagLib cuts the padding.
    {"notag.mp3", "Interlude, take 1", 1, "Interlude", false},
    {"id3v1v2.mp3", nullptr, 1, std::string(64 * 1024, 'x'), false},
    {"id3v2.mp3", nullptr, 0, "New V1 tag", false},
    {"notag.mp3", nullptr, 1, "First V2 tag", false},
};

std::string Describe(const TitleSave& save)
{
    // Gives the title's size instead of the title, since one title is 64 KiB of 'x'.
    return std::string(save.fixture) + (save.firstTitle ? " retitled" : "") + " version " +
           std::to_string(save.version) + ", title of " + std::to_string(save.title.size()) + " bytes";
}

// What another program built on TagLib does: the title set and saved in place, an ID3v2 tag
// in the version it has (2.4 for a new one).
void TagLibSavesTitle(const std::string& path, int version, const std::string& title)
{
    TagLib::MPEG::File file(path.c_str(), true, TagLib::AudioProperties::Average);
    // An existing ID3v2.3 tag is kept at 2.3; any other, or a new one, is saved as 2.4.
    const TagLib::ID3v2::Version v2Version =
        file.hasID3v2Tag() && file.ID3v2Tag()->header()->majorVersion() == 3 ? TagLib::ID3v2::v3 : TagLib::ID3v2::v4;
    // The cast gives both branches of the conditional the common type TagLib::Tag*. The true
    // arguments create the tag when the file has none.
    TagLib::Tag* tag = version == 0 ? static_cast<TagLib::Tag*>(file.ID3v1Tag(true)) : file.ID3v2Tag(true);
    tag->setTitle(TagLib::String(title, TagLib::String::UTF8));
    // Only the tag being edited is saved. StripNone keeps the other tag, and DoNotDuplicate keeps
    // the edit from being copied into it.
    file.save(version == 0 ? TagLib::MPEG::File::ID3v1 : TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, v2Version,
              TagLib::File::DoNotDuplicate);
}

// The fixture of `save` at `path`, retitled first where the case says so; its bytes.
std::string PrepareCopy(const TitleSave& save, const std::string& path)
{
    CopyFixture(save.fixture, path);
    if (save.firstTitle)
        TagLibSavesTitle(path, 1, save.firstTitle);
    return ReadFile(path);
}

ino_t InodeOf(const std::string& path)
{
    struct stat info;
    // 0 when stat fails, so a missing file never matches a real inode.
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The bytes of the tag a save did not address: the ID3v1 tag after an ID3v2 save, the ID3v2
// tag after an ID3v1 save ("" for none).
std::string OtherTag(const std::string& mp3, int savedVersion)
{
    // An ID3v1 tag is recognised by "TAG" at the start of the last 128 bytes.
    const bool hasV1 = mp3.size() >= 128 && mp3.compare(mp3.size() - 128, 3, "TAG") == 0;
    if (savedVersion == 1)
        return hasV1 ? mp3.substr(mp3.size() - 128) : std::string();
    // After an ID3v1 save the other tag is what comes before the audio. For example, a 10000-byte
    // file with 8000 bytes of audio and an ID3v1 tag gives its first 1872 bytes.
    return mp3.substr(0, mp3.size() - Mp3Audio(mp3).size() - (hasV1 ? 128 : 0));
}

// One title save made through MusicFormat, and the same made by TagLib in a twin copy.
struct SavedBeside
{
    // The result code of SetTitleAndSave: 1 for success, 0 for a reported failure.
    int saved = 0;
    bool keptInode = false;
    std::string before;
    std::string ours;
    std::string twin;
};

// Both copies are prepared in the same way. The inode of ours is taken before the save, so
// keptInode shows whether the save wrote into the same file. Both are removed at the end, leaving
// the folder empty for the next case.
SavedBeside SaveBesideTagLib(const std::string& folder, const TitleSave& save)
{
    const std::string ours = folder + "/ours.mp3";
    const std::string twin = folder + "/twin.mp3";
    SavedBeside result;
    result.before = PrepareCopy(save, ours);
    PrepareCopy(save, twin);
    const ino_t inode = InodeOf(ours);
    result.saved = SetTitleAndSave(ours, save.version, Wx(save.title));
    result.keptInode = InodeOf(ours) == inode;
    TagLibSavesTitle(twin, save.version, save.title);
    result.ours = ReadFile(ours);
    result.twin = ReadFile(twin);
    remove(ours.c_str());
    remove(twin.c_str());
    return result;
}
}  // namespace

TEST(TagSaving, WritesWhatTagLibsInPlaceSaveWritesAndNothingElse)
{
    ScratchDir dir;
    for (const TitleSave& save : titleSaves)
    {
        SCOPED_TRACE(Describe(save));
        const SavedBeside result = SaveBesideTagLib(dir.Path(), save);
        ASSERT_EQ(result.saved, 1);
        // Our save must produce exactly TagLib's bytes, whether it overwrote in place or wrote a
        // copy.
        EXPECT_TRUE(SameBytes(result.ours, result.twin));
        // Checks the table against TagLib itself, so a wrong keepsSize fails here and not as a
        // puzzling inode mismatch later.
        EXPECT_EQ(result.twin.size() == result.before.size(), save.keepsSize) << "TagLib's own save";
        EXPECT_TRUE(SameBytes(Mp3Audio(result.ours), Mp3Audio(result.before)));
        EXPECT_TRUE(SameBytes(OtherTag(result.ours, save.version), OtherTag(result.before, save.version)));
    }
    EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{});
}

TEST(TagSaving, ATagThatKeepsItsSizeIsOverwrittenInPlaceAndAnyOtherIsSavedInACopy)
{
    ScratchDir dir;
    MountedFileSystem disk(dir / "disk", "tmpfs", "size=8m");
    if (!disk.Mounted())
        GTEST_SKIP() << mountRefused;
    for (const TitleSave& save : titleSaves)
    {
        SCOPED_TRACE(Describe(save));
        const SavedBeside result = SaveBesideTagLib(dir / "disk", save);
        ASSERT_EQ(result.saved, 1);
        // On tmpfs a save that keeps the size overwrites the file in place and keeps its inode.
        // Any other save produces a new inode.
        EXPECT_EQ(result.keptInode, save.keepsSize);
        EXPECT_TRUE(SameBytes(result.ours, result.twin));
    }
}

TEST(TagSaving, WhereAnOverwriteMayTakeNewSpaceEvenAFittingTagIsSavedInACopy)
{
    ScratchDir dir;
    // An overlay stands for the file systems not known to overwrite in place (btrfs, xfs,
    // network ones): its files may live anywhere below it.
    for (const char* layer : {"lower", "upper", "work"})
        mkdir((dir / layer).c_str(), 0755);
    MountedFileSystem disk(dir / "disk", "overlay",
                           "lowerdir=" + dir / "lower" + ",upperdir=" + dir / "upper" + ",workdir=" + dir / "work");
    if (!disk.Mounted())
        GTEST_SKIP() << mountRefused;
    for (const TitleSave& save : titleSaves)
    {
        // Only the saves that keep the size are checked here, since the others get a new inode on
        // any file system.
        if (!save.keepsSize)
            continue;
        SCOPED_TRACE(Describe(save));
        const SavedBeside result = SaveBesideTagLib(dir / "disk", save);
        ASSERT_EQ(result.saved, 1);
        EXPECT_FALSE(result.keptInode);
        EXPECT_TRUE(SameBytes(result.ours, result.twin));
    }
}

TEST(TagSaving, OnAFullDiskOnlyTheSavesThatKeepTheSizeSucceedAndTheOthersChangeNothing)
{
    ScratchDir dir;
    for (const TitleSave& save : titleSaves)
    {
        SCOPED_TRACE(Describe(save));
        // What TagLib's save would make of the file, made where there is room.
        const std::string twin = dir / "twin.mp3";
        PrepareCopy(save, twin);
        TagLibSavesTitle(twin, save.version, save.title);

        MountedFileSystem disk(dir / "disk", "tmpfs", "size=8m");
        if (!disk.Mounted())
            GTEST_SKIP() << mountRefused;
        const std::string path = disk / "song.mp3";
        const std::string before = PrepareCopy(save, path);
        disk.Fill(0);
        // With no free space only an in-place overwrite can succeed. The other saves must fail and
        // leave the file unchanged.
        EXPECT_EQ(SetTitleAndSave(path, save.version, Wx(save.title)), save.keepsSize ? 1 : 0);
        EXPECT_TRUE(SameBytes(ReadFile(path), save.keepsSize ? ReadFile(twin) : before));
        EXPECT_EQ(FolderNames(dir / "disk"), (std::vector<std::string>{"filler", "song.mp3"}));
    }
}

TEST(TagSaving, OnAFullDiskATagThatFailedToGrowCanStillBeSavedShorter)
{
    ScratchDir dir;
    MountedFileSystem disk(dir / "disk", "tmpfs", "size=8m");
    if (!disk.Mounted())
        GTEST_SKIP() << mountRefused;
    const std::string path = disk / "song.mp3";
    const std::string original = CopyFixture("id3v1v2.mp3", path);
    disk.Fill(0);

    std::unique_ptr<MusicFormat> format = Open(path, 1);
    format->SetTitle(HugeTitle(64 * 1024));
    // The 64 KiB title cannot fit on the full disk, so the save fails and the file is left
    // unchanged.
    ASSERT_FALSE(format->Save());
    EXPECT_TRUE(SameBytes(ReadFile(path), original));
    format->SetTitle(wxS("Short"));
    // The same object then saves a short title that fits in the old tag, so the failed save must
    // not have left it unable to save.
    ASSERT_TRUE(format->Save()) << Utf8(format->SaveError());
    EXPECT_EQ(Utf8(Open(path, 1)->GetTitle()), "Short");
    EXPECT_TRUE(SameBytes(Mp3Audio(ReadFile(path)), Mp3Audio(original)));
}

TEST(TagSaving, ATagThatChangedOnDiskSinceItWasReadGetsTheChangesAddedNotOverwritten)
{
    ScratchDir dir;
    const std::string path = dir / "song.mp3";
    const std::string original = CopyFixture("id3v1v2.mp3", path);
    // Three thousand bytes are far more than the fixture's padding, so the other program's save
    // has to grow the tag and move the audio.
    const std::string otherArtist(3000, 'a');

    std::unique_ptr<MusicFormat> format = Open(path, 1);
    format->SetTitle(wxS("Mine"));
    {
        // Another program grows the tag in the meantime.
        TagLib::MPEG::File other(path.c_str(), false);
        other.ID3v2Tag(true)->setArtist(TagLib::String(otherArtist, TagLib::String::UTF8));
        other.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v4, TagLib::File::DoNotDuplicate);
    }
    // The save has to merge the title set in memory into the tag as it now is on disk, keeping the
    // other program's artist and the fixture's album.
    ASSERT_TRUE(format->Save()) << Utf8(format->SaveError());

    const std::unique_ptr<MusicFormat> reread = Open(path, 1);
    EXPECT_EQ(Utf8(reread->GetTitle()), "Mine");
    EXPECT_EQ(Utf8(reread->GetArtist()), otherArtist);
    EXPECT_EQ(Utf8(reread->GetAlbum()), "Übergang");
    EXPECT_TRUE(SameBytes(Mp3Audio(ReadFile(path)), Mp3Audio(original)));
}

TEST(TagSaving, AfterASaveTheObjectShowsWhatTheFileHoldsNotWhatWasSet)
{
    ScratchDir dir;
    const std::string path = dir / "song.mp3";
    CopyFixture("id3v1.mp3", path);
    const std::unique_ptr<MusicFormat> format = Open(path, 0);
    format->SetTitle(wxS("A title far longer than thirty characters"));
    ASSERT_TRUE(format->Save()) << Utf8(format->SaveError());
    // ID3v1 keeps 30 characters. The object shows the cut title "A title far longer than thirty",
    // exactly 30 characters, as the file holds it.
    EXPECT_EQ(Utf8(format->GetTitle()), "A title far longer than thirty");
    EXPECT_EQ(Utf8(format->GetArtist()), "V1 Artist");
    EXPECT_EQ(Utf8(format->GetLength()), "0:02");
}

// Overwrites on a small tmpfs, a file system where they are allowed, of a 12 KiB file that
// starts "HEADER".
class SameSizeOverwrite : public ::testing::Test
{
protected:
    // The 1 MiB tmpfs is a file system on which in-place overwrites are allowed. Without one the
    // test is skipped.
    void SetUp() override
    {
        m_disk = std::make_unique<MountedFileSystem>(m_dir / "disk", "tmpfs", "size=1m");
        if (!m_disk->Mounted())
            GTEST_SKIP() << mountRefused;
        m_path = *m_disk / "file";
        m_before = WritePlainFile();
    }

    std::string WritePlainFile()
    {
        // 12288 bytes: "HEADER" followed by 'b' up to three 4096-byte blocks.
        std::string bytes = "HEADER";
        bytes.resize(3 * 4096, 'b');
        WriteFile(m_path, bytes);
        return bytes;
    }

    FileIdentity Identity() const
    {
        struct stat info;
        stat(m_path.c_str(), &info);
        return FileIdentity::Of(info);
    }

    // Expects "HEADER" at offset 0 of a file of the current size and writes 106 bytes, "HEADER"
    // followed by 100 'n'.
    TagOverwrite HeaderOverwrite() const
    {
        TagOverwrite overwrite;
        overwrite.offset = 0;
        overwrite.fileSize = static_cast<long long>(m_before.size());
        overwrite.expected = "HEADER";
        overwrite.bytes = "HEADER" + std::string(100, 'n');
        return overwrite;
    }

    ScratchDir m_dir;
    std::unique_ptr<MountedFileSystem> m_disk;
    std::string m_path;
    std::string m_before;
};

TEST_F(SameSizeOverwrite, WritesOnlyTheRegionIntoTheSameFile)
{
    const ino_t inode = InodeOf(m_path);
    TagOverwrite overwrite = HeaderOverwrite();
    // At offset 4096 the file holds only 'b', so "bbb" is what the check there must find.
    overwrite.offset = 4096;
    overwrite.expected = "bbb";
    int checks = 0;
    wxString error;

    // The check counts its calls and always agrees, so a written result must come with exactly one
    // call.
    EXPECT_EQ(OverwriteSameSize(
                  m_path, overwrite, Identity(), [&] { return ++checks > 0; }, error),
              OverwriteOutcome::Written);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(error, wxString());
    std::string expected = m_before;
    // Only the 106 bytes starting at 4096 differ from before, and the inode is kept.
    expected.replace(4096, overwrite.bytes.size(), overwrite.bytes);
    EXPECT_TRUE(SameBytes(ReadFile(m_path), expected));
    EXPECT_EQ(InodeOf(m_path), inode);
}

TEST_F(SameSizeOverwrite, LeavesAloneWhatItCannotOverwriteSafely)
{
    // Each case must be refused before anything is written or checked. A region past the end
    // starts at 12238 and its 106 bytes would reach 12344, beyond the 12288-byte file. The hole
    // case starts at 4000, so its bytes cross into the hole at 4096.
    const struct
    {
        const char* what;
        long long offset;      // -1: keep the header's
        long long sizeChange;  // added to the file's real size
        const char* expected;  // null: keep "HEADER"
        bool sparse;           // the region [4096, 8192) is a hole
    } cases[] = {
        {"another header on disk", -1, 0, "HEAVEN", false},
        {"a file of another size", -1, 1, nullptr, false},
        {"a region past the end", 3 * 4096 - 50, 0, "", false},
        {"a negative offset", -10, 0, "", false},
        {"a hole in the region", 4000, 0, "", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string before = WritePlainFile();
        if (c.sparse)
        {
            // Punched out of a written file, so the size stays and only the blocks go.
            const int fd = open(m_path.c_str(), O_RDWR);
            // The kernel requires KEEP_SIZE together with PUNCH_HOLE. The hole reads back as
            // zeros, so the expected bytes are read again afterwards.
            ASSERT_EQ(fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 4096, 4096), 0);
            close(fd);
            before = ReadFile(m_path);
        }
        TagOverwrite overwrite = HeaderOverwrite();
        if (c.offset != -1)
            overwrite.offset = c.offset;
        overwrite.fileSize += c.sizeChange;
        if (c.expected)
            overwrite.expected = c.expected;
        bool checked = false;
        wxString error;
        EXPECT_EQ(OverwriteSameSize(
                      m_path, overwrite, Identity(), [&] { return checked = true; }, error),
                  OverwriteOutcome::NotEligible);
        EXPECT_FALSE(checked);
        EXPECT_EQ(error, wxString());
        EXPECT_TRUE(SameBytes(ReadFile(m_path), before));
    }
}

TEST_F(SameSizeOverwrite, AFailedCheckPutsTheOldBytesBack)
{
    std::string seenByCheck;
    wxString error;
    // The check reads the file while the new bytes are in place, then reports failure, so the old
    // bytes have to be put back.
    const auto failingCheck = [&] {
        seenByCheck = ReadFile(m_path);
        return false;
    };

    EXPECT_EQ(OverwriteSameSize(m_path, HeaderOverwrite(), Identity(), failingCheck, error), OverwriteOutcome::Failed);
    EXPECT_EQ(seenByCheck.substr(0, 10), "HEADERnnnn") << "the check reads the new bytes";
    EXPECT_TRUE(SameBytes(ReadFile(m_path), m_before));
    // A failed outcome has to come with a reason in `error`.
    EXPECT_FALSE(error.empty());
}
