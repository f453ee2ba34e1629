// The folder walk behind the scan and `kestrel-cli list`: which files it collects, in which
// order, and that links, hidden entries, unreadable folders and a cancel are handled.

#include <atomic>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/list/dir_walk.h"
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
const std::vector<std::string> readableMusic = {
    ".hidden.mp3", ".hiddenfolder/x.mp3", "A.MP3",     "alias/y.ogg",      "b.flac", "c.Ogg", "d.m4p", "e.AAC",
    "f.m4a",       "sub/Z.mp3",           "sub/a.mp3", "sub/deeper/y.ogg",
};
const std::vector<std::string> topLevelMusic = {".hidden.mp3", "A.MP3", "b.flac", "c.Ogg", "d.m4p", "e.AAC", "f.m4a"};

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

TEST(FolderWalk, SkipsFoldersItMayNotReadWithoutStopping)
{
    MusicTree tree;
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const int status = RunInChild(
        [&] {
            close(out[0]);
            std::string lines;
            for (const std::string& path : Collect(tree.Root(), true))
                lines += path + "\n";
            return write(out[1], lines.data(), lines.size()) == ssize_t(lines.size()) ? 0 : 1;
        },
        true);
    close(out[1]);
    std::string lines;
    char buffer[4096];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        lines.append(buffer, size_t(got));
    close(out[0]);
    ASSERT_EQ(status, 0);
    std::string expected;
    for (const std::string& path : tree.Paths(readableMusic))
        expected += path + "\n";
    EXPECT_EQ(lines, expected);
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
