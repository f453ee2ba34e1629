// Saves that cannot lose data: a save killed halfway is undone at the next start, two saves
// of one file take turns, a file another program writes meanwhile is left to it, working
// copies never show up as tracks, and a replaced file keeps its extended attributes.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <sys/resource.h>
#include <sys/xattr.h>

#include <gtest/gtest.h>
#include <taglib/fileref.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include "audio_payload.h"
#include "core/list/dir_walk.h"
#include "core/ops/tag_save.h"
#include "core/tags/file_lock.h"
#include "core/tags/music_file.h"
#include "core/tags/save_journal.h"
#include "core/tags/tag_fields.h"
#include "tags_test_support.h"
#include "write_observers.h"

using namespace tagtest;

namespace
{
// Sets one field and saves; 1 saved, 0 refused with a reason, 2 refused without one.
int SaveField(const std::string& path, int version, TagField field, const wxString& text, wxString* why = nullptr)
{
    std::unique_ptr<MusicFormat> format = MusicFile(Wx(path)).OpenFormat(version);
    switch (field)
    {
    case TagField::Title: format->SetTitle(text); break;
    case TagField::Artist: format->SetArtist(text); break;
    default: format->SetAlbum(text); break;
    }
    const bool saved = format->Save();
    if (why)
        *why = format->SaveError();
    return saved ? 1 : format->SaveError().empty() ? 2 : 0;
}

std::string StateFolder()
{
    return std::string(std::getenv("XDG_STATE_HOME")) + "/kestrel";
}

// The journals and working copies in the state folder.
std::vector<std::string> StateFiles()
{
    return FolderNames(StateFolder());
}

ino_t InodeOf(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A title that cannot fit any tag's padding, so that the file's audio has to move.
wxString GrowingTitle()
{
    return wxString(wxS('t'), 64 * 1024);
}
}  // namespace

TEST(SaveJournal, AnInPlaceSaveKilledHalfwayIsUndoneWhenTheCommandLineStarts)
{
    ScratchDir dir;
    const std::string path = dir / "song.mp3";
    const std::string link = dir / "link.mp3";
    const std::string original = CopyFixture("id3v1v2.mp3", path);
    ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
    // Measured on a twin with the same links, which takes the same path through the save.
    const std::string twin = dir / "twin.mp3";
    CopyFixture("id3v1v2.mp3", twin);
    ASSERT_EQ(::link(twin.c_str(), (dir / "twin-link.mp3").c_str()), 0);
    const size_t writes = CountSaveWrites([&] { SaveField(twin, 1, TagField::Title, GrowingTitle()); });
    ASSERT_GT(writes, 2 * original.size()) << "the journal and the moved audio";
    remove(twin.c_str());
    remove((dir / "twin-link.mp3").c_str());

    EXPECT_EQ(RunInChild([&] {
                  KillAfter(writes * 3 / 4);
                  return SaveField(path, 1, TagField::Title, GrowingTitle());
              }),
              -1);
    EXPECT_FALSE(SameBytes(ReadFile(path), original)) << "killed while writing into the file";
    ASSERT_EQ(StateFiles().size(), 2u) << "its journal and its working copy";

    const CliRun run = RunCli({"list", dir.Path()});
    EXPECT_EQ(run.err, "kestrel-cli: An interrupted save of " + path + " was undone.\n");
    EXPECT_TRUE(SameBytes(ReadFile(path), original));
    EXPECT_EQ(InodeOf(path), InodeOf(link));
    EXPECT_EQ(StateFiles(), std::vector<std::string>{});
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4) << "two rows for each of the two names";
}

// Four MP3 files whose tags a batch overwrites in place, under journals in one file of the
// state folder.
struct BatchOfFour
{
    BatchOfFour()
    {
        for (const char* name : {"song1.mp3", "song2.mp3", "song3.mp3", "song4.mp3"})
        {
            originals.push_back(CopyFixture("id3v1v2.mp3", dir / name));
            paths.push_back(Wx(dir / name));
        }
        edit[TagField::Title] = wxS("Kept size");
    }

    // The bytes one save of the batch writes, measured on a twin of the files.
    size_t MeasureOneSave()
    {
        const std::string twin = dir / "twin1.mp3";
        CopyFixture("id3v1v2.mp3", twin);
        const ino_t twinInode = InodeOf(twin);
        const size_t perSave = CountSaveWrites([&] { EXPECT_TRUE(SaveTagEdit({Wx(twin)}, 1, edit)[0].ok); });
        EXPECT_EQ(InodeOf(twin), twinInode) << "the tag was overwritten in place, under a journal";
        EXPECT_EQ(StateFiles(), std::vector<std::string>{});
        remove(twin.c_str());
        return perSave;
    }

    // Where in a save of `name` to kill it: halfway through the write of its tag, the last
    // write of its save before the journal ends, counted back from the save's last byte.
    size_t HalfTheTag(const char* name) const
    {
        return 1 + TagLib::MPEG::File((dir / name).c_str(), false).ID3v2Tag()->header()->completeTagSize() / 2;
    }

    // Runs the batch in a child process killed halfway through the write of the third file's tag.
    void KillDuringTheThirdSave()
    {
        const size_t perSave = MeasureOneSave();
        const size_t killAt = 3 * perSave - HalfTheTag("song3.mp3");
        EXPECT_EQ(RunInChild([&] {
                      KillAfter(killAt);
                      SaveTagEdit(paths, 1, edit);
                      return 0;
                  }),
                  -1);
        EXPECT_FALSE(SameBytes(ReadFile(dir / "song3.mp3"), originals[2])) << "killed while writing into the file";
        EXPECT_EQ(StateFiles().size(), 1u) << "the journal of the third file, in the file the batch keeps for journals";
    }

    void ExpectTheFirstTwoSaved()
    {
        for (const char* saved : {"song1.mp3", "song2.mp3"})
            EXPECT_EQ(Utf8(MusicFile(Wx(dir / saved)).OpenFormat(1)->GetTitle()), "Kept size") << saved;
        EXPECT_TRUE(SameBytes(ReadFile(dir / "song4.mp3"), originals[3]));
    }

    ScratchDir dir;
    std::vector<wxString> paths;
    std::vector<std::string> originals;
    TagEdit edit;
};

// Killed during one save, the batch leaves that file's journal, which the next start rolls
// back, and a batch that ends leaves nothing behind.
TEST(SaveJournal, ABatchKilledDuringOneSaveHasThatSaveUndoneAndAFinishedOneLeavesNoJournal)
{
    BatchOfFour batch;
    batch.KillDuringTheThirdSave();
    const ScratchDir& dir = batch.dir;

    const CliRun run = RunCli({"list", dir.Path()});
    EXPECT_EQ(run.err, "kestrel-cli: An interrupted save of " + (dir / "song3.mp3") + " was undone.\n");
    EXPECT_TRUE(SameBytes(ReadFile(dir / "song3.mp3"), batch.originals[2]));
    batch.ExpectTheFirstTwoSaved();
    EXPECT_EQ(StateFiles(), std::vector<std::string>{});
}

// A process already running when the batch was killed (it saved before, so it knows the state
// folder) undoes the killed save before its own save of that file; a start after that finds
// nothing left to undo.
TEST(SaveJournal, ABatchKilledDuringOneSaveHasThatSaveUndoneByTheNextSaveOfThatFile)
{
    BatchOfFour batch;
    batch.KillDuringTheThirdSave();
    const ScratchDir& dir = batch.dir;

    TagEdit second;
    second[TagField::Artist] = wxS("Second");
    const std::vector<TagWriteResult> saved = SaveTagEdit({batch.paths[2]}, 1, second);
    ASSERT_TRUE(saved[0].ok) << Utf8(saved[0].message);
    EXPECT_EQ(StateFiles(), std::vector<std::string>{});

    const CliRun run = RunCli({"list", dir.Path()});
    EXPECT_EQ(run.err, "");
    const std::unique_ptr<MusicFormat> song3 = MusicFile(batch.paths[2]).OpenFormat(1);
    EXPECT_EQ(Utf8(song3->GetArtist()), "Second");
    EXPECT_EQ(Utf8(song3->GetTitle()), Utf8(MusicFile(Wx(FixturePath("id3v1v2.mp3"))).OpenFormat(1)->GetTitle()))
        << "the title of the killed save undone";
    batch.ExpectTheFirstTwoSaved();
}

// The state folder removed in the middle of a batch takes the batch's journal file with it:
// the next save makes the folder and a file again rather than journal into a file no one
// can find.
TEST(SaveJournal, ABatchWhoseStateFolderIsRemovedMeanwhileStillJournalsItsSaves)
{
    BatchOfFour batch;
    const size_t perSave = batch.MeasureOneSave();
    const size_t killAt = perSave - batch.HalfTheTag("song2.mp3");
    EXPECT_EQ(RunInChild([&] {
                  const JournalReuse oneJournalFile;
                  SaveTagEdit({batch.paths[0]}, 1, batch.edit);
                  std::filesystem::remove_all(StateFolder());
                  KillAfter(killAt);
                  SaveTagEdit({batch.paths[1]}, 1, batch.edit);
                  return 0;
              }),
              -1);
    EXPECT_FALSE(SameBytes(ReadFile(batch.dir / "song2.mp3"), batch.originals[1]))
        << "killed while writing into the file";

    const CliRun run = RunCli({"list", batch.dir.Path()});
    EXPECT_EQ(run.err, "kestrel-cli: An interrupted save of " + (batch.dir / "song2.mp3") + " was undone.\n");
    EXPECT_TRUE(SameBytes(ReadFile(batch.dir / "song2.mp3"), batch.originals[1]));
    EXPECT_EQ(Utf8(MusicFile(batch.paths[0]).OpenFormat(1)->GetTitle()), "Kept size");
    EXPECT_EQ(StateFiles(), std::vector<std::string>{});
}

TEST(SaveJournal, AnInPlaceSaveStreamsTheFileInsteadOfHoldingIt)
{
    ScratchDir dir;
    const std::string path = dir / "long.mp3";
    const std::string link = dir / "link.mp3";
    // 32 MB of the fixture's audio frames behind its tags.
    const std::string fixture = ReadFile(FixturePath("id3v2.mp3"));
    const std::string frames = Mp3Audio(fixture);
    std::string bytes = fixture.substr(0, fixture.size() - frames.size());
    while (bytes.size() < 32u << 20)
        bytes += frames;
    ASSERT_TRUE(WriteFile(path, bytes));
    ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);

    const int growthMb = RunInChild([&] {
        struct rusage before;
        getrusage(RUSAGE_SELF, &before);
        if (SaveField(path, 1, TagField::Title, GrowingTitle()) != 1)
            return 255;
        struct rusage after;
        getrusage(RUSAGE_SELF, &after);
        return int((after.ru_maxrss - before.ru_maxrss) / 1024);
    });
    EXPECT_LT(growthMb, 16) << "megabytes of peak memory for a 32 MB file";
    EXPECT_EQ(Utf8(MusicFile(Wx(link)).OpenFormat(1)->GetTitle()), Utf8(GrowingTitle()));
    EXPECT_TRUE(SameBytes(Mp3Audio(ReadFile(link)), Mp3Audio(bytes)));
}

TEST(SaveLock, ASaveWaitsForTheOneInProgressAndKeepsItsChange)
{
    ScratchDir dir;
    const std::string path = dir / "song.ogg";
    CopyFixture("tone.ogg", path);
    // This process is the first save: it holds the lock and has read the tag.
    auto first = std::make_unique<FileLock>();
    ASSERT_EQ(first->Acquire(path), 0);

    std::fflush(nullptr);
    const pid_t second = fork();
    if (second == 0)
    {
        // The lock belongs to the descriptor this process inherited; only the parent holds it.
        first.reset();
        _exit(SaveField(path, 0, TagField::Artist, wxS("Second")));
    }
    // Waits until the second save is queued behind the lock, as /proc/locks shows it.
    const std::string waiting = "-> FLOCK  ADVISORY  WRITE " + std::to_string(second) + " ";
    bool queued = false;
    for (int tries = 0; tries < 2000 && !queued; ++tries)
    {
        queued = ReadFile("/proc/locks").find(waiting) != std::string::npos;
        if (!queued)
            usleep(5000);
    }
    EXPECT_TRUE(queued) << "the second save went ahead while the first held the lock";
    // The first save goes on as if it had taken the lock itself; its own lock is the one
    // the second save waits for, so the object saves around it through TagLib directly.
    {
        TagLib::FileRef ref(path.c_str());
        ref.tag()->setTitle("First");
        ASSERT_TRUE(ref.save());
    }
    first.reset();
    int status = 0;
    ASSERT_EQ(waitpid(second, &status, 0), second);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::unique_ptr<MusicFormat> now = MusicFile(Wx(path)).OpenFormat();
    EXPECT_EQ(Utf8(now->GetTitle()), "First");
    EXPECT_EQ(Utf8(now->GetArtist()), "Second");
}

TEST(SaveLock, AFileAnotherProgramWritesDuringTheSaveIsLeftToIt)
{
    const struct
    {
        const char* how;
        bool hardLinked;
        bool sameLength;  // a title of the same length is overwritten in its own bytes
    } cases[] = {{"copy", false, false}, {"in place", true, false}, {"overwrite", false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.how);
        ScratchDir dir;
        const std::string path = dir / "song.mp3";
        const std::string original = CopyFixture("id3v1v2.mp3", path);
        if (c.hardLinked)
        {
            ASSERT_EQ(::link(path.c_str(), (dir / "link.mp3").c_str()), 0);
        }
        const std::string appended(100 * 1024, 'a');
        const std::string appendedFile = dir / "appended";
        ASSERT_TRUE(WriteFile(appendedFile, appended));
        static std::string appendTo;
        static std::string appendFrom;
        appendTo = path;
        appendFrom = appendedFile;
        const int result = RunInChild([&] {
            // Another program, which takes no lock, appends to the file as the save starts writing.
            saveio::SetWriteObserver([](size_t&) {
                saveio::SetWriteObserver(nullptr);
                std::ofstream(appendTo, std::ios::app | std::ios::binary) << ReadFile(appendFrom);
            });
            wxString why;
            const wxString title = c.sameLength ? wxS("Zoe's Sung") : GrowingTitle();
            if (SaveField(path, 1, TagField::Title, title, &why) != 0)
                return 1;
            return why == wxS("The file changed while it was being saved.") ? 0 : 2;
        });
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(SameBytes(ReadFile(path), original + appended));
    }
}

TEST(SaveTemporaries, TheScanNeverListsThemAndRemovesTheOnesOfProcessesThatAreGone)
{
    ScratchDir dir;
    CopyFixture("notag.mp3", dir / "song.mp3");
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string stale = ".kestrel-" + std::to_string(gone) + "-Ab3dEf.mp3";
    const std::string live = ".kestrel-" + std::to_string(getpid()) + "-Gh1jKl.flac";
    const std::string notOurs = ".kestrel-notes.mp3";
    for (const std::string& name : {stale, live, notOurs})
        CopyFixture("notag.mp3", dir / name);

    EXPECT_EQ(CollectMusicFiles(Wx(dir.Path()), true),
              (std::vector<wxString>{Wx(dir / ".kestrel-notes.mp3"), Wx(dir / "song.mp3")}));
    EXPECT_EQ(FolderNames(dir.Path()), (std::vector<std::string>{live, notOurs, "song.mp3"}));
}

TEST(SaveTemporaries, TheCopyOfAKilledSaveGoesWhenTheFolderIsSavedIntoAgain)
{
    ScratchDir dir;
    const std::string path = dir / "song.flac";
    CopyFixture("tone.flac", path);
    CopyFixture("tone.flac", dir / "other.flac");
    const size_t writes = CountSaveWrites([&] { SaveField(dir / "other.flac", 0, TagField::Title, GrowingTitle()); });
    CopyFixture("tone.flac", dir / "other.flac");
    // Stopped at the rename, the last step, with the finished copy beside the file.
    EXPECT_EQ(RunInChild([&] {
                  KillAfter(writes - 1);
                  return SaveField(path, 0, TagField::Title, GrowingTitle());
              }),
              -1);
    ASSERT_EQ(FolderNames(dir.Path()).size(), 3u);

    ASSERT_EQ(RunInChild([&] { return SaveField(dir / "other.flac", 0, TagField::Title, wxS("Other")); }), 1);
    EXPECT_EQ(FolderNames(dir.Path()), (std::vector<std::string>{"other.flac", "song.flac"}));
}

TEST(SaveAttributes, AReplacedFileKeepsItsExtendedAttributesAndAcl)
{
    ScratchDir dir;
    const std::string path = dir / "song.m4a";
    CopyFixture("tone.m4a", path);
    // An access ACL in the kernel's form: owner rw, user 1234 r, group r, mask r, others r.
    const unsigned char acl[] = {2,    0, 0, 0,                                                  //
                                 1,    0, 6, 0, 0xff, 0xff, 0xff, 0xff, 2,    0,    4,    0,     //
                                 0xd2, 4, 0, 0, 4,    0,    4,    0,    0xff, 0xff, 0xff, 0xff,  //
                                 0x10, 0, 4, 0, 0xff, 0xff, 0xff, 0xff, 0x20, 0,    4,    0,    0xff, 0xff, 0xff, 0xff};
    if (setxattr(path.c_str(), "user.kestrel.rating", "5", 1, 0) != 0 ||
        setxattr(path.c_str(), "system.posix_acl_access", acl, sizeof acl, 0) != 0)
        GTEST_SKIP() << "no extended attributes or ACLs on " << dir.Path();
    const ino_t inode = InodeOf(path);

    ASSERT_EQ(SaveField(path, 0, TagField::Title, GrowingTitle()), 1);
    EXPECT_NE(InodeOf(path), inode) << "saved through a copy";
    char value[256];
    const ssize_t rating = getxattr(path.c_str(), "user.kestrel.rating", value, sizeof value);
    EXPECT_EQ(std::string(value, rating > 0 ? size_t(rating) : 0), "5");
    const ssize_t aclSize = getxattr(path.c_str(), "system.posix_acl_access", value, sizeof value);
    EXPECT_EQ(std::string(value, aclSize > 0 ? size_t(aclSize) : 0),
              std::string(reinterpret_cast<const char*>(acl), sizeof acl));
}
