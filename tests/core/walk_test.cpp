// The folder walk behind the scan and `kestrel-cli list`: which files it collects, in which
// order, and that links, hidden entries, unreadable folders, files that are no regular files,
// pseudo file systems and a cancel are handled.

#include <atomic>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/list/dir_walk.h"
#include "core/list/reader_pool.h"
#include "core/list/walk_into_pool.h"
#include "tags_test_support.h"

using namespace tagtest;

namespace
{
// A tree with every case the walk must handle; the music files are empty, as the walk only
// looks at names.
class MusicTree
{
public:
    MusicTree()
    {
        for (const char* folder : {".hiddenfolder", "sub", "sub/deeper", "locked"})
            mkdir((m_dir / folder).c_str(), 0755);
        for (const char* file : {"A.MP3", "b.flac", "c.Ogg", "d.m4p", "e.AAC", "f.m4a", "notes.txt", "README",
                                 ".hidden.mp3", ".mp3", "mp3", ".hiddenfolder/x.mp3", "sub/Z.mp3", "sub/a.mp3",
                                 "sub/cover.jpg", "sub/deeper/y.ogg", "locked/z.mp3"})
            WriteFile(m_dir / file, "");
        // Loops back to an ancestor and to the folder itself, a link to a sibling folder, and
        // a link to nothing.
        symlink("..", (m_dir / "sub/loop").c_str());
        symlink(".", (m_dir / "sub/self").c_str());
        symlink("sub/deeper", (m_dir / "alias").c_str());
        symlink("missing.mp3", (m_dir / "dangling.mp3").c_str());
        chmod((m_dir / "locked").c_str(), 0);
    }

    const std::string& Root() const { return m_dir.Path(); }

    // The full paths of the given names under the root.
    std::vector<std::string> Paths(const std::vector<std::string>& names) const
    {
        std::vector<std::string> paths;
        for (const std::string& name : names)
            paths.push_back(m_dir / name);
        return paths;
    }

private:
    ScratchDir m_dir;
};

std::vector<std::string> Utf8All(const std::vector<wxString>& paths)
{
    std::vector<std::string> out;
    for (const wxString& path : paths)
        out.push_back(Utf8(path));
    return out;
}

std::vector<std::string> Collect(const std::string& root, bool recursive, const std::atomic<bool>* stop = nullptr)
{
    return Utf8All(CollectMusicFiles(Wx(root), recursive, stop));
}

// Ordinal order: "." before upper case before lower case; a folder's files by full path.
// "alias" leads to "sub/deeper", whose files are listed once, under the folder's own path.
const std::vector<std::string> readableMusic = {
    ".hidden.mp3", ".hiddenfolder/x.mp3", "A.MP3",     "b.flac",           "c.Ogg", "d.m4p", "e.AAC",
    "f.m4a",       "sub/Z.mp3",           "sub/a.mp3", "sub/deeper/y.ogg",
};
const std::vector<std::string> topLevelMusic = {".hidden.mp3", "A.MP3", "b.flac", "c.Ogg", "d.m4p", "e.AAC", "f.m4a"};

// The lines `produce` gives, produced in a child process (as "nobody" when `unprivileged`)
// that is ended after `deadlineSeconds`: a walk that never ends fails the test instead of
// hanging it. One line saying so when the child did not finish.
std::vector<std::string> LinesFromChild(const std::function<std::vector<std::string>()>& produce, bool unprivileged,
                                        unsigned deadlineSeconds = 60)
{
    int out[2];
    if (pipe(out) != 0)
        return {"(no pipe)"};
    const int status = RunInChild(
        [&] {
            close(out[0]);
            alarm(deadlineSeconds);
            std::string lines;
            for (const std::string& line : produce())
                lines += line + "\n";
            return write(out[1], lines.data(), lines.size()) == ssize_t(lines.size()) ? 0 : 1;
        },
        unprivileged);
    close(out[1]);
    std::string lines;
    char buffer[65536];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        lines.append(buffer, size_t(got));
    close(out[0]);
    if (status != 0)
        return {"(the walk did not end within " + std::to_string(deadlineSeconds) + " s)"};
    std::vector<std::string> result;
    for (size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1)
        result.push_back(lines.substr(start, end - start));
    return result;
}

std::vector<std::string> CollectInChild(const std::string& root, bool unprivileged)
{
    return LinesFromChild([&] { return Collect(root, true); }, unprivileged);
}

std::vector<std::string> WithLockedFile(std::vector<std::string> names)
{
    names.push_back("locked/z.mp3");
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

TEST(FolderWalk, CollectsMusicFilesOfTheWholeTreeInOrdinalOrder)
{
    MusicTree tree;
    // Root reads a folder whatever its permissions, so the locked folder is only locked for
    // other users (see the next test).
    const std::vector<std::string> expected = RunningAsRoot() ? WithLockedFile(readableMusic) : readableMusic;
    EXPECT_EQ(Collect(tree.Root(), true), tree.Paths(expected));
    EXPECT_EQ(Collect(tree.Root() + "/", true), tree.Paths(expected)) << "a trailing separator is not doubled";
}

TEST(FolderWalk, AWalkIntoTheReadersFindsWhatTheCollectionFindsAndHandsTheRowsOverInItsOrder)
{
    MusicTree tree;
    ReaderPoolSettings settings;
    settings.program = KESTREL_READER;
    const auto allRows = [](ReaderPool& pool) {
        std::vector<std::string> rows;
        RowBatch batch;
        while (pool.TakeRows(batch, 1000))
            batch.ForEach([&rows](MusicPage page, std::string_view packed) {
                rows.push_back(std::to_string(page) + " " + std::string(packed));
            });
        return rows;
    };
    for (bool recursive : {true, false})
    {
        ReaderPool walked(settings);
        walked.Start();
        std::deque<wxString> found;
        const std::vector<size_t> order = WalkIntoPool(Wx(tree.Root()), recursive, nullptr, found, walked);
        const std::vector<wxString> paths = TakeInOrder(found, order);
        EXPECT_EQ(Utf8All(paths), Collect(tree.Root(), recursive));
        ReaderPool collected(paths, settings);
        const std::vector<std::string> rows = allRows(walked);
        EXPECT_EQ(rows, allRows(collected)) << "recursive " << recursive;
        EXPECT_GE(rows.size(), paths.size());
    }
}

TEST(FolderWalk, SkipsFoldersItMayNotReadWithoutStopping)
{
    MusicTree tree;
    EXPECT_EQ(CollectInChild(tree.Root(), true), tree.Paths(readableMusic));
}

TEST(FolderWalk, NotRecursiveCollectsOnlyTheFolderItself)
{
    MusicTree tree;
    EXPECT_EQ(Collect(tree.Root(), false), tree.Paths(topLevelMusic));
}

TEST(FolderWalk, MissingFolderGivesNothing)
{
    ScratchDir dir;
    EXPECT_TRUE(Collect(dir / "gone", true).empty());
    WriteFile(dir / "file.mp3", "");
    EXPECT_TRUE(Collect(dir / "file.mp3", true).empty()) << "a file is no folder to walk";
}

TEST(FolderWalk, StopRequestedBeforeTheWalkEntersNoFolderAndLooksAtOneFile)
{
    MusicTree tree;
    const std::atomic<bool> stop(true);
    const std::vector<std::string> found = Collect(tree.Root(), true, &stop);
    ASSERT_LE(found.size(), 1u);
    for (const std::string& path : found)
        EXPECT_EQ(path.find('/', tree.Root().size() + 1), std::string::npos) << path << " is in a sub-folder";
}

namespace
{
// Stops the walk at the first file and counts what it was shown.
class StopAtFirstFile : public wxDirTraverser
{
public:
    wxDirTraverseResult OnFile(const wxString&) override
    {
        ++files;
        return wxDIR_STOP;
    }
    wxDirTraverseResult OnDir(const wxString&) override
    {
        ++folders;
        return wxDIR_CONTINUE;
    }
    int files = 0;
    int folders = 0;
};
}  // namespace

TEST(FolderWalk, StopFromAFileEndsTheWholeWalk)
{
    MusicTree tree;
    StopAtFirstFile sink;
    EXPECT_FALSE(WalkFolderTree(Wx(tree.Root()), sink));
    EXPECT_EQ(sink.files, 1);
    EXPECT_GE(sink.folders, 1) << "sub-folders come before the files of a folder";
}

TEST(FolderWalk, CollectsOnlyRegularFiles)
{
    // Opening a FIFO blocks until someone writes to it, and /dev/zero never ends: neither may
    // reach the tag reader, whatever its name.
    ScratchDir dir;
    WriteFile(dir / "real.mp3", "");
    ASSERT_EQ(mkfifo((dir / "pipe.mp3").c_str(), 0644), 0);
    ASSERT_EQ(symlink("/dev/zero", (dir / "zero.mp3").c_str()), 0);
    ASSERT_EQ(symlink("real.mp3", (dir / "link.mp3").c_str()), 0);
    EXPECT_EQ(Collect(dir.Path(), true), (std::vector<std::string>{dir / "link.mp3", dir / "real.mp3"}));
}

TEST(FolderWalk, WalksEachFolderOnceHoweverManyLinksLeadToIt)
{
    // A diamond of links: each level's "a" and "b" lead to the next level, so that the last
    // level can be reached by 2^16 paths. Only the first in walk order is listed.
    ScratchDir dir;
    constexpr int levels = 16;
    for (int level = 0; level <= levels; ++level)
        mkdir((dir / ("d" + std::to_string(level))).c_str(), 0755);
    for (int level = 0; level < levels; ++level)
        for (const char* name : {"a", "b"})
            symlink(("../d" + std::to_string(level + 1)).c_str(),
                    (dir / ("d" + std::to_string(level) + "/" + name)).c_str());
    WriteFile(dir / ("d" + std::to_string(levels) + "/x.mp3"), "");

    std::string expected = dir / "d0";
    for (int level = 0; level < levels; ++level)
        expected += "/a";
    EXPECT_EQ(CollectInChild(dir / "d0", false), std::vector<std::string>{expected + "/x.mp3"});

    // A folder reached both through a link and as itself is listed under its own path.
    EXPECT_EQ(CollectInChild(dir.Path(), false),
              std::vector<std::string>{dir / ("d" + std::to_string(levels) + "/x.mp3")});
}

namespace
{
// Records every folder and file the walk shows.
class RecordEverything : public wxDirTraverser
{
public:
    wxDirTraverseResult OnFile(const wxString& path) override
    {
        files.push_back(Utf8(path));
        return wxDIR_CONTINUE;
    }
    wxDirTraverseResult OnDir(const wxString& path) override
    {
        folders.push_back(Utf8(path));
        return wxDIR_CONTINUE;
    }
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

bool IsUnder(const std::string& path, const std::string& folder)
{
    return path.compare(0, folder.size() + 1, folder + "/") == 0;
}
}  // namespace

TEST(FolderWalk, StaysOutOfPseudoFileSystemsAndBelowTheFileSystemRoot)
{
    ScratchDir dir;
    mkdir((dir / "music").c_str(), 0755);
    WriteFile(dir / "music/song.mp3", "");
    for (const char* target : {"/proc", "/sys", "/dev"})
        ASSERT_EQ(symlink(target, (dir / ("music" + std::string(target))).c_str()), 0);
    ASSERT_EQ(symlink("/", (dir / "music/top").c_str()), 0);

    const std::vector<std::string> lines = LinesFromChild(
        [&] {
            RecordEverything sink;
            WalkFolderTree(Wx(dir / "music"), sink);
            std::vector<std::string> entries;
            for (const std::string& folder : sink.folders)
                entries.push_back("D " + folder);
            for (const std::string& file : sink.files)
                entries.push_back("F " + file);
            return entries;
        },
        false);
    const std::set<std::string> shown(lines.begin(), lines.end());
    EXPECT_EQ(shown.count("F " + dir / "music/song.mp3"), 1u);
    for (const std::string& entry : shown)
    {
        const std::string path = entry.substr(2);
        for (const char* pseudo : {"proc", "sys", "dev"})
            EXPECT_FALSE(IsUnder(path, dir / "music/" + pseudo)) << entry;
        // The root's own files are shown, as a scan of "/" shows them; none of its folders is entered.
        if (IsUnder(path, dir / "music/top"))
        {
            EXPECT_EQ(path.find('/', (dir / "music/top/").size()), std::string::npos) << entry;
        }
    }
}
