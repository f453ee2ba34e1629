// `kestrel-cli list` run as its own process, as scripts run it: the lines it prints, their
// escaping, and its answers to bad invocations.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tags/music_file.h"
#include "tags_test_support.h"

using namespace tagtest;

namespace
{
// Joins the cells with tabs and ends the line with a newline, the shape of one printed row; {"a",
// "", "b"} goes "a", then "a\t", then "a\t\tb", and returns "a\t\tb\n".
std::string Line(const std::vector<std::string>& cells)
{
    std::string line;
    for (const std::string& cell : cells)
        line += (line.empty() ? "" : "\t") + cell;
    return line + "\n";
}

// A library with names and a tag that need escaping, hidden and nested folders, a broken
// file and a file that is no music.
class Library
{
public:
    // Every fixture is copied under a name that exercises one listing rule: a name in a hidden
    // folder, one in a nested folder, names with a backslash, a newline and a tab, an unreadable
    // MP4, and a text file that must not be listed. The Ogg title is then saved with a newline, a
    // tab and a backslash, so that the expected output also shows escaping inside a tag cell. A
    // failed save is reported through the test's expectation rather than being thrown.
    Library()
    {
        mkdir((m_dir / ".hidden").c_str(), 0755);
        mkdir((m_dir / "sub").c_str(), 0755);
        CopyFixture("id3v1v2.mp3", m_dir / "Song.MP3");
        CopyFixture("notag.mp3", m_dir / ".hidden/deep.mp3");
        CopyFixture("tone.flac", m_dir / "back\\slash.flac");
        CopyFixture("tone.m4a", m_dir / "new\nline.m4a");
        CopyFixture("garbage.m4a", m_dir / "sub/garbage.m4a");
        CopyFixture("tone.ogg", m_dir / "Café\tTab.ogg");
        WriteFile(m_dir / "notes.txt", "not music");
        std::unique_ptr<MusicFormat> ogg = MusicFile(Wx(m_dir / "Café\tTab.ogg")).OpenFormat();
        ogg->SetTitle(wxString::FromUTF8("Line1\nLine2\tTab\\Back"));
        EXPECT_TRUE(ogg->Save()) << Utf8(ogg->SaveError());
    }

    const std::string& Root() const { return m_dir.Path(); }

private:
    // The folder is created when the Library is built, and Root returns its path.
    ScratchDir m_dir;
};
}  // namespace

// The expected output is every MP3 file on the V2 page, then every MP3 file again on the V1 page,
// then the Flac, Ogg and MP4 pages. An untagged file still gets a row with empty tag cells, the
// unreadable MP4 gets "?" as its length, notes.txt gets no row, and the last cell is the file's
// folder, not its full path.
TEST(CliList, PrintsEveryPageInOrderWithEscapedCells)
{
    Library library;
    const std::string& root = library.Root();
    const CliRun run = RunCli({"list", root});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string hidden = root + "/.hidden";
    const std::string sub = root + "/sub";
    // These are C++ literals, so "back\\\\slash.flac" is the printed text back\\slash.flac: a
    // backslash is printed doubled, and a tab or a newline is printed as \t or \n, so that every
    // row stays on one line with its cell boundaries intact.
    EXPECT_EQ(run.out, Line({"MP3 ID3 V2", "deep.mp3", "", "", "", "", "", "", "0:02", hidden}) +
                           Line({"MP3 ID3 V2", "Song.MP3", "Zoë's Song", "Kestrel Ensemble", "Übergang", "2004", "Rock",
                                 "7", "0:02", root}) +
                           Line({"MP3 ID3 V1", "deep.mp3", "", "", "", "", "", "", "0:02", hidden}) +
                           Line({"MP3 ID3 V1", "Song.MP3", "V1 Title", "V1 Artist", "V1 Album", "1999", "Jazz", "3",
                                 "0:02", root}) +
                           Line({"Flac", "back\\\\slash.flac", "Flac Title", "Flac Artist", "Flac Album", "2011",
                                 "Ambient", "5", "0:02", root}) +
                           Line({"Ogg", "Café\\tTab.ogg", "Line1\\nLine2\\tTab\\\\Back", "Ogg Artist", "Ogg Album",
                                 "2012", "Trance", "9", "0:02", root}) +
                           Line({"MP4", "new\\nline.m4a", "M4A Title", "M4A Artist", "M4A Album", "2013", "Funk", "11",
                                 "0:02", root}) +
                           Line({"MP4", "garbage.m4a", "", "", "", "", "", "", "?", sub}));
}

// The name cell is cut out of each line between its first and second tabs. Without recursion,
// .hidden/deep.mp3 and sub/garbage.m4a are left out, and Song.MP3 appears twice because it is
// listed on both MP3 pages.
TEST(CliList, NoRecursiveListsOnlyTheFolderItsFiles)
{
    Library library;
    const CliRun run = RunCli({"list", "--no-recursive", library.Root()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> names;
    for (size_t start = 0, end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1)
    {
        const std::string line = run.out.substr(start, end - start);
        const size_t nameStart = line.find('\t') + 1;
        names.push_back(line.substr(nameStart, line.find('\t', nameStart) - nameStart));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Song.MP3", "Song.MP3", "back\\\\slash.flac", "Café\\tTab.ogg",
                                               "new\\nline.m4a"}));
}

TEST(CliList, RelativeFolderGivesAbsolutePathCells)
{
    Library library;
    const std::string parent = library.Root().substr(0, library.Root().rfind('/'));
    // For a root of /tmp/x/lib, parent is /tmp/x and relative is lib/./sub/, so the CLI must
    // resolve both the dot and the trailing slash to print /tmp/x/lib/sub as the folder cell.
    const std::string relative = library.Root().substr(parent.size() + 1) + "/./sub/";
    // The lambda's result is the status checked below: 3 if the chdir fails, 1 if the run fails or
    // the absolute folder cell is missing, 0 otherwise.
    const int status = RunInChild([&] {
        if (chdir(parent.c_str()) != 0)
            return 3;
        const CliRun run = RunCli({"list", relative});
        return run.status == 0 && run.out.find("\t" + library.Root() + "/sub\n") != std::string::npos ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

TEST(CliList, BadInvocationsSayWhyOnOneLineAndExitWith2)
{
    ScratchDir dir;
    // The cases are: no arguments, an unknown command, list with no folder, a folder that does not
    // exist, an unknown option, and two folders.
    const std::vector<std::string> cases[] = {
        {},
        {"frobnicate"},
        {"list"},
        {"list", dir / "missing"},
        {"list", "--bogus", dir.Path()},
        {"list", dir.Path(), dir.Path()},
    };
    for (const std::vector<std::string>& args : cases)
    {
        std::string shown;
        for (const std::string& arg : args)
            shown += " " + arg;
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        ASSERT_FALSE(run.err.empty()) << shown;
        // If the first newline is the last character, stderr holds exactly one line; a message
        // with no newline makes find return npos and fails this check.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": " << run.err;
    }
}

TEST(CliList, HelpDescribesTheCommands)
{
    const CliRun global = RunCli({"--help"});
    EXPECT_EQ(global.status, 0);
    EXPECT_NE(global.out.find("list"), std::string::npos);
    const CliRun list = RunCli({"list", "--help"});
    EXPECT_EQ(list.status, 0);
    // rfind with a start position of 0 only matches at the beginning, so this checks that the help
    // starts with the usage line.
    EXPECT_EQ(list.out.rfind("Usage: kestrel-cli list [--no-recursive] FOLDER", 0), 0u) << list.out;
}

// A file that stops the reader still gets a row on each of its pages, with empty cells and "?" as
// its length, and the run still exits 0. Each such file is named once on stderr, not once per
// page, and b.m4a comes before c.mp3. a.mp3 has no V1 tag, so its V1 row is empty but still shows
// a length.
TEST(CliList, FilesThatCrashTheTagReaderAreListedUnreadableAndNamedOnStderr)
{
    // Nested MP4 atoms and nested ID3v2 chapter frames overflow TagLib's stack.
    ScratchDir dir;
    CopyFixture("id3v2.mp3", dir / "a.mp3");
    CopyFixture("nested_moov.m4a", dir / "b.m4a");
    CopyFixture("nested_chap.mp3", dir / "c.mp3");
    CopyFixture("tone.ogg", dir / "d.ogg");
    const CliRun run = RunCli({"list", dir.Path()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string& root = dir.Path();
    EXPECT_EQ(
        run.out,
        Line({"MP3 ID3 V2", "a.mp3", "Zoë's Song", "Kestrel Ensemble", "Übergang", "2004", "Rock", "7", "0:02", root}) +
            Line({"MP3 ID3 V2", "c.mp3", "", "", "", "", "", "", "?", root}) +
            Line({"MP3 ID3 V1", "a.mp3", "", "", "", "", "", "", "0:02", root}) +
            Line({"MP3 ID3 V1", "c.mp3", "", "", "", "", "", "", "?", root}) +
            Line({"Ogg", "d.ogg", "Ogg Title", "Ogg Artist", "Ogg Album", "2012", "Trance", "9", "0:02", root}) +
            Line({"MP4", "b.m4a", "", "", "", "", "", "", "?", root}));
    EXPECT_EQ(run.err, "kestrel-cli list: cannot read the tags of " + dir / "b.m4a" +
                           ": the reader stopped on it\n"
                           "kestrel-cli list: cannot read the tags of " +
                           dir / "c.mp3" + ": the reader stopped on it\n");
}

// A fifo and a symlink to /dev/zero both carry a music extension; neither must be listed, and
// listing must still find real.mp3. Setting a tag on them must end with status 1, with the pipe's
// "failed" line first and the zero file also reported as failed.
TEST(CliList, FifosAndDevicesNamedLikeMusicNeitherHangListNorSet)
{
    ScratchDir dir;
    CopyFixture("id3v2.mp3", dir / "real.mp3");
    ASSERT_EQ(mkfifo((dir / "pipe.mp3").c_str(), 0644), 0);
    ASSERT_EQ(symlink("/dev/zero", (dir / "zero.mp3").c_str()), 0);
    const CliRun list = RunCli({"list", dir.Path()});
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out.find("pipe.mp3"), std::string::npos) << list.out;
    EXPECT_EQ(list.out.find("zero.mp3"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("real.mp3"), std::string::npos) << list.out;

    const CliRun set = RunCli({"set", "--title", "T", dir / "pipe.mp3", dir / "zero.mp3"});
    EXPECT_EQ(set.status, 1) << "-1: it hung";
    EXPECT_EQ(set.out.rfind("failed\t" + dir / "pipe.mp3", 0), 0u) << set.out;
    EXPECT_NE(set.out.find("failed\t" + dir / "zero.mp3"), std::string::npos) << set.out;
}
