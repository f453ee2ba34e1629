// The save path under kill -9 and under concurrent saves, many times over: every format,
// each way a save can go (a copy beside the file, a rewrite in place under a journal, an
// overwrite of the tag's own bytes), killed at a random byte of its writes, or racing
// another save of the same file; and a real kestrel-cli killed from outside. No file may end
// up damaged and no update may be lost.
//
// KESTREL_STRESS_ITERATIONS sets the iterations per format (200 unless told).

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "audio_payload.h"
#include "core/list/dir_walk.h"
#include "core/tags/music_file.h"
#include "core/tags/save_journal.h"
#include "tags_test_support.h"
#include "write_observers.h"

using namespace tagtest;

namespace
{
int Iterations()
{
    const char* given = std::getenv("KESTREL_STRESS_ITERATIONS");
    return given && std::atoi(given) > 0 ? std::atoi(given) : 200;
}

struct Format
{
    const char* fixture;
    int version;
    const char* title;  // a title of the fixture's own length, which fits the tag's bytes
};

const Format formats[] = {
    {"id3v1v2.mp3", 1, "Zoe's Sung"},
    {"tone.flac", 0, "Flac Titl3"},
    {"tone.ogg", 0, "Ogg Titl3"},
    {"tone.m4a", 0, "M4A Titl3"},
};

std::string Name(const Format& format)
{
    return std::string(format.fixture) + " version " + std::to_string(format.version);
}

// How a save reaches the disk: which of the three ways it takes follows from the file.
enum class Way
{
    Copy,       // a growing tag in a file of one name
    InPlace,    // a growing tag in a file with a second hard link
    Overwrite,  // a title of the same length, where the format allows it
};

const Way ways[] = {Way::Copy, Way::InPlace, Way::Overwrite};

wxString TitleFor(const Format& format, Way way)
{
    return way == Way::Overwrite ? Wx(format.title) : wxString(wxS('k'), 20000);
}

// The arguments of the kestrel-cli set that stores `title` into the format's tag of `path`.
std::vector<std::string> SetTitleArgs(const Format& format, const wxString& title, const std::string& path)
{
    return {"set", "--tag", format.version == 1 ? "v2" : "v1", "--title", Utf8(title), path};
}

// Starts kestrel-cli with `args`, as a user's command would, and sends it SIGKILL from
// outside after `delay`, unless it ended before. -1 when the kill ended it, else its exit
// status.
int CliKilledAfter(const std::vector<std::string>& args, std::chrono::microseconds delay)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, 1) < 0 || dup2(null, 2) < 0)
            _exit(126);
        std::vector<char*> argv = {const_cast<char*>(KESTREL_CLI)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(KESTREL_CLI, argv.data());
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + delay;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFSIGNALED(status) ? -1 : WEXITSTATUS(status);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? -1 : WEXITSTATUS(status);
}

// One scratch folder with the file (and its second name for the rewrite in place).
struct Scene
{
    ScratchDir dir;
    std::string path;

    Scene(const Format& format, Way way) : path(dir / (std::string("song") + std::strrchr(format.fixture, '.')))
    {
        CopyFixture(format.fixture, path);
        if (way == Way::InPlace)
        {
            EXPECT_EQ(link(path.c_str(), (dir / "second-name").c_str()), 0);
        }
    }
};

int SaveTitle(const std::string& path, const Format& format, const wxString& title)
{
    std::unique_ptr<MusicFormat> tags = MusicFile(Wx(path)).OpenFormat(format.version);
    tags->SetTitle(title);
    return tags->Save() ? 1 : 0;
}

// What the save makes of the file when nothing stops it, and the count of its writes.
struct Reference
{
    std::string saved;
    size_t writes = 0;
};

Reference SaveUndisturbed(const Format& format, Way way)
{
    Scene scene(format, way);
    Reference reference;
    reference.writes = CountSaveWrites([&] { EXPECT_EQ(SaveTitle(scene.path, format, TitleFor(format, way)), 1); });
    reference.saved = ReadFile(scene.path);
    return reference;
}

// What a folder holds besides the file and its second name, once scanned.
std::vector<std::string> Leftovers(const Scene& scene)
{
    CollectMusicFiles(Wx(scene.dir.Path()), true);
    std::vector<std::string> left;
    for (const std::string& name : FolderNames(scene.dir.Path()))
        if (scene.dir / name != scene.path && name != "second-name")
            left.push_back(name);
    return left;
}
// What the next start does first: puts back what a killed save left halfway. By the command
// line's start when asked, by the same function in this process otherwise.
void StartAgain(const Scene& scene, bool commandLine)
{
    if (commandLine)
        RunCli({"list", scene.dir.Path()});
    else
        RollBackInterruptedSaves();
}

// What killed saves left: the file as it was, as the save makes it, or anything else.
struct Outcomes
{
    int old = 0;
    int saved = 0;
    int damaged = 0;

    void Count(const std::string& now, const std::string& original, const std::string& savedBytes)
    {
        if (now == original)
            ++old;
        else if (now == savedBytes)
            ++saved;
        else
            ++damaged;
    }
};
}  // namespace

TEST(SaveStress, ASaveKilledAtAnyByteLeavesTheFileOldOrNewAndNothingBehind)
{
    std::mt19937 random(20261214);
    int kills = 0;
    for (const Format& format : formats)
    {
        SCOPED_TRACE(Name(format));
        const std::string original = ReadFile(FixturePath(format.fixture));
        Reference references[3];
        for (Way way : ways)
            references[int(way)] = SaveUndisturbed(format, way);
        Outcomes outcomes;
        int left = 0;
        for (int i = 0; i < Iterations(); ++i)
        {
            const Way way = ways[i % 3];
            const Reference& reference = references[int(way)];
            Scene scene(format, way);
            const size_t killAt =
                std::uniform_int_distribution<size_t>(0, reference.writes + reference.writes / 10)(random);
            const int status = RunInChild([&] {
                KillAfter(killAt);
                return SaveTitle(scene.path, format, TitleFor(format, way));
            });
            kills += status == -1 ? 1 : 0;
            StartAgain(scene, i % 25 == 0);
            outcomes.Count(ReadFile(scene.path), original, reference.saved);
            if (!Leftovers(scene).empty() ||
                !FolderNames(std::string(std::getenv("XDG_STATE_HOME")) + "/kestrel").empty())
                ++left;
        }
        std::printf("%s: %d saves killed at random bytes: %d old, %d new, %d damaged, %d left files behind\n",
                    Name(format).c_str(), Iterations(), outcomes.old, outcomes.saved, outcomes.damaged, left);
        EXPECT_EQ(outcomes.damaged, 0);
        EXPECT_EQ(left, 0);
    }
    EXPECT_GT(kills, Iterations()) << "most saves were really killed";
}

// The same from outside: a real kestrel-cli set killed with SIGKILL at a random moment of its
// run, wherever it is (in TagLib's writes, a flush, the rename, the journal), with the file
// of one name or of two. Half the iterations of the loop above: each starts a program.
TEST(SaveStress, AKestrelCliKilledFromOutsideLeavesTheFileOldOrNew)
{
    using std::chrono::microseconds;
    std::mt19937 random(20261215);
    int kills = 0;
    int total = 0;
    for (const Format& format : formats)
    {
        SCOPED_TRACE(Name(format));
        const std::string original = ReadFile(FixturePath(format.fixture));
        // What an undisturbed run makes of the file, and how long it takes.
        Reference references[2];
        microseconds longest(0);
        for (Way way : {Way::Copy, Way::InPlace})
        {
            Scene scene(format, way);
            const auto start = std::chrono::steady_clock::now();
            ASSERT_EQ(CliKilledAfter(SetTitleArgs(format, TitleFor(format, way), scene.path), std::chrono::seconds(30)),
                      0);
            longest =
                std::max(longest, std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - start));
            references[int(way)].saved = ReadFile(scene.path);
        }
        Outcomes outcomes;
        const int iterations = std::max(1, Iterations() / 2);
        for (int i = 0; i < iterations; ++i)
        {
            const Way way = i % 2 == 0 ? Way::Copy : Way::InPlace;
            Scene scene(format, way);
            const microseconds delay(
                std::uniform_int_distribution<long>(0, longest.count() + longest.count() / 5)(random));
            kills += CliKilledAfter(SetTitleArgs(format, TitleFor(format, way), scene.path), delay) == -1 ? 1 : 0;
            ++total;
            StartAgain(scene, i % 5 == 0);
            outcomes.Count(ReadFile(scene.path), original, references[int(way)].saved);
            EXPECT_EQ(Leftovers(scene), std::vector<std::string>{});
            EXPECT_EQ(FolderNames(std::string(std::getenv("XDG_STATE_HOME")) + "/kestrel"), std::vector<std::string>{});
        }
        std::printf("%s: %d kestrel-cli set killed from outside: %d old, %d new, %d damaged\n", Name(format).c_str(),
                    iterations, outcomes.old, outcomes.saved, outcomes.damaged);
        EXPECT_EQ(outcomes.damaged, 0);
    }
    std::printf("%d of %d runs were killed before they ended\n", kills, total);
    EXPECT_GT(kills, 0);
}

TEST(SaveStress, TwoSavesOfOneFileAtOnceBothLand)
{
    for (const Format& format : formats)
    {
        SCOPED_TRACE(Name(format));
        const std::string audio = AudioPayload(format.fixture, ReadFile(FixturePath(format.fixture)));
        int lost = 0;
        int damaged = 0;
        int failed = 0;
        for (int i = 0; i < Iterations(); ++i)
        {
            // Half of the files have a second name, so that both saves rewrite them in place.
            Scene scene(format, i % 2 == 0 ? Way::Copy : Way::InPlace);
            const std::string title = "Title " + std::to_string(i);
            const std::string artist = "Artist " + std::to_string(i);
            const std::string tag = format.version == 1 ? "v2" : "v1";
            // As two scripts would: two kestrel-cli set at once, one every few rounds, and
            // two processes of this test otherwise (the same save path, started faster).
            std::vector<std::function<int()>> saves;
            if (i % 10 == 0)
            {
                saves.push_back([&] { return RunCli({"set", "--tag", tag, "--title", title, scene.path}).status; });
                saves.push_back([&] { return RunCli({"set", "--tag", tag, "--artist", artist, scene.path}).status; });
            }
            else
            {
                saves.push_back([&] { return SaveTitle(scene.path, format, Wx(title)) == 1 ? 0 : 1; });
                saves.push_back([&] {
                    std::unique_ptr<MusicFormat> tags = MusicFile(Wx(scene.path)).OpenFormat(format.version);
                    tags->SetArtist(Wx(artist));
                    return tags->Save() ? 0 : 1;
                });
            }
            std::vector<pid_t> children;
            std::fflush(nullptr);
            for (const auto& save : saves)
            {
                const pid_t child = fork();
                if (child == 0)
                    _exit(save());
                children.push_back(child);
            }
            for (pid_t child : children)
            {
                int status = 0;
                waitpid(child, &status, 0);
                failed += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
            }
            const std::unique_ptr<MusicFormat> now = MusicFile(Wx(scene.path)).OpenFormat(format.version);
            if (Utf8(now->GetTitle()) != title || Utf8(now->GetArtist()) != artist)
                ++lost;
            if (AudioPayload(format.fixture, ReadFile(scene.path)) != audio)
                ++damaged;
        }
        std::printf("%s: %d pairs of concurrent saves: %d failed saves, %d lost updates, %d damaged files\n",
                    Name(format).c_str(), Iterations(), failed, lost, damaged);
        EXPECT_EQ(failed, 0);
        EXPECT_EQ(lost, 0);
        EXPECT_EQ(damaged, 0);
    }
}
