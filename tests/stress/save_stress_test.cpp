// The save path under kill -9 and under concurrent saves, many times over: every format,
// each way a save can go (a copy beside the file, a rewrite in place under a journal, an
// overwrite of the tag's own bytes), killed at a random byte of its writes, or racing
// another save of the same file. No file may end up damaged and no update may be lost.
//
// KESTREL_STRESS_ITERATIONS sets the iterations per format (200 unless told).

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>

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
        int damaged = 0;
        int old = 0;
        int saved = 0;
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
            // The next start: the command line now and then, the same function in this process
            // otherwise.
            if (i % 25 == 0)
                RunCli({"list", scene.dir.Path()});
            else
                RollBackInterruptedSaves();
            const std::string now = ReadFile(scene.path);
            if (now == original)
                ++old;
            else if (now == reference.saved)
                ++saved;
            else
                ++damaged;
            if (!Leftovers(scene).empty() ||
                !FolderNames(std::string(std::getenv("XDG_STATE_HOME")) + "/kestrel").empty())
                ++left;
        }
        std::printf("%s: %d saves killed at random bytes: %d old, %d new, %d damaged, %d left files behind\n",
                    Name(format).c_str(), Iterations(), old, saved, damaged, left);
        EXPECT_EQ(damaged, 0);
        EXPECT_EQ(left, 0);
    }
    EXPECT_GT(kills, Iterations()) << "most saves were really killed";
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
