// The text dropped onto the folder tree, the copy planned from it and the copy itself.

#include <atomic>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/nav/drop_copy.h"
#include "core/nav/dropped_paths.h"
#include "ops_test_support.h"

namespace
{

// Plain std::string values let gtest print readable paths when a comparison fails.
std::vector<std::string> Utf8(const std::vector<wxString>& texts)
{
    std::vector<std::string> out;
    for (const wxString& text : texts)
        out.push_back(text.utf8_string());
    return out;
}

// Returns 0 when stat fails. The inode shows whether a file kept its identity rather than being
// rewritten.
ino_t InodeOf(const wxString& path)
{
    struct stat st;
    return ::stat(path.fn_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST(DroppedPaths, LinesPathsAndFileAddresses)
{
    // Text splits at LF or CR LF, and empty lines are dropped. A "file:" address with an empty or
    // "localhost" host, in any letter case, becomes a local path whose percent escapes decode as
    // UTF-8 bytes, %2f and %25 included. Escapes that are not two hex digits stay as text, and an
    // address decoding to a NUL byte is kept whole. Other hosts, other schemes and plain paths
    // pass through undecoded.
    const struct
    {
        const char* text;
        std::vector<std::string> paths;
    } cases[] = {
        {"/a/x.mp3\n/b/y.ogg", {"/a/x.mp3", "/b/y.ogg"}},
        // Empty lines and a final newline name nothing; spaces belong to the names.
        {"\n/a/x.mp3\n\n\n/b/My Song.mp3\n", {"/a/x.mp3", "/b/My Song.mp3"}},
        {"", {}},
        {"file:///home/me/My%20Song.mp3", {"/home/me/My Song.mp3"}},
        // UTF-8 escapes and a "text/uri-list" with CR LF line ends.
        {"file:///m/Caf%C3%A9%20%E2%80%93%20%E6%97%A5%E6%9C%AC.flac\r\nFILE://localhost/m/a%2fb.ogg\r\n",
         {"/m/Café – 日本.flac", "/m/a/b.ogg"}},
        // Not a local file address: taken as it is, and the copy of such a "path" fails.
        {"file://server/share/x.mp3", {"file://server/share/x.mp3"}},
        {"http://example.invalid/x.mp3", {"http://example.invalid/x.mp3"}},
        {"file:///a/100%25%zz%4", {"/a/100%%zz%4"}},
        {"file:///a/nul%00.mp3", {"file:///a/nul%00.mp3"}},
        // A plain path keeps its percent signs.
        {"/a/50%20off.mp3", {"/a/50%20off.mp3"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8(DroppedPaths(wxString::FromUTF8(c.text))), c.paths);
    }
}

TEST(DropCopyPlan, OneRowPerPathIntoTheFolder)
{
    ScratchFolder folder;
    WriteBytes(folder / wxS("dest/own.mp3"), "own");
    const wxString dest = folder / wxS("dest");
    // Each path gets one action whose row is its index. A file is copied to the folder under its
    // base name. A file already in the folder, even spelled with "//", is InPlace. A relative
    // path, or one ending in a slash and so naming no file, is Fail.
    const OrganizePlan plan = BuildDropCopyPlan(
        {wxS("/src/a.mp3"), dest + wxS("/own.mp3"), dest + wxS("//own.mp3"), wxS("relative.mp3"), wxS("/src/")}, dest);

    ASSERT_EQ(plan.rowCount, 5u);
    ASSERT_EQ(plan.actions.size(), 5u);
    EXPECT_EQ(plan.actions[0].kind, OrganizeActionKind::Copy);
    EXPECT_EQ(plan.actions[0].to, dest + wxS("/a.mp3"));
    // A file dropped onto its own folder, by any spelling of its path, is left alone.
    EXPECT_EQ(plan.actions[1].kind, OrganizeActionKind::InPlace);
    EXPECT_EQ(plan.actions[2].kind, OrganizeActionKind::InPlace);
    EXPECT_EQ(plan.actions[3].kind, OrganizeActionKind::Fail);
    EXPECT_EQ(plan.actions[4].kind, OrganizeActionKind::Fail);
    for (size_t i = 0; i < plan.actions.size(); ++i)
        EXPECT_EQ(plan.actions[i].row, i);
}

TEST(DropCopyPlan, ALinkedFolderIsTheSameFolder)
{
    ScratchFolder folder;
    WriteBytes(folder / wxS("real/x.mp3"), "x");
    ASSERT_EQ(::symlink((folder / wxS("real")).fn_str(), (folder / wxS("link")).fn_str()), 0);
    // A drop onto a link to the file's own folder is still InPlace, so folders are compared
    // through the link, not by spelling.
    const OrganizePlan plan = BuildDropCopyPlan({folder / wxS("real/x.mp3")}, folder / wxS("link"));
    ASSERT_EQ(plan.actions.size(), 1u);
    EXPECT_EQ(plan.actions[0].kind, OrganizeActionKind::InPlace);
}

TEST(DropCopyPercent, TruncatedShareStartedBeforeEachFile)
{
    // The percent counts the file about to start, truncated: 1 of 3 gives 33 and 2 of 3 gives 66.
    // A zero total gives 100 instead of dividing.
    EXPECT_EQ(DropCopyPercent(1, 3), 33);
    EXPECT_EQ(DropCopyPercent(2, 3), 66);
    EXPECT_EQ(DropCopyPercent(3, 3), 100);
    EXPECT_EQ(DropCopyPercent(1, 1), 100);
    EXPECT_EQ(DropCopyPercent(0, 0), 100);
}

TEST(DropCopyRun, CopiesReplacesSkipsItselfAndCountsFailures)
{
    ScratchFolder folder;
    const wxString dest = folder / wxS("dest");
    WriteBytes(folder / wxS("a/one.mp3"), "first file");
    WriteBytes(folder / wxS("b/My Song.mp3"), "second file");
    // The old copy is longer than the new file, so a copy that only overwrote the start would
    // leave a tail and fail the later check.
    WriteBytes(dest + wxS("/My Song.mp3"), "an older copy, longer than the new one");
    WriteBytes(dest + wxS("/mine.ogg"), "already here");
    const ino_t mineBefore = InodeOf(dest + wxS("/mine.ogg"));

    // Four names after the empty line is dropped: a plain path, a file address with %20, a missing
    // file, and a file already in the destination. The "/" operator binds tighter than "+", so
    // each join forms its own path first.
    const wxString text = folder / wxS("a/one.mp3") + wxS("\n\nfile://") + folder.Path() + wxS("/b/My%20Song.mp3\n") +
                          folder / wxS("a/missing.mp3") + wxS("\n") + dest + wxS("/mine.ogg\n");
    std::vector<int> percents;
    std::atomic<bool> cancel(false);
    const int errors = RunDropCopy(
        text, dest, [&](int percent) { percents.push_back(percent); }, cancel);

    // One progress call per file, 1 to 4 of 4, gives 25, 50, 75 and 100. Only the missing source
    // counts as an error, and copying it creates nothing, which ReadBytes shows as "<missing>".
    EXPECT_EQ(errors, 1);  // the missing file
    EXPECT_EQ(percents, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(ReadBytes(dest + wxS("/one.mp3")), "first file");
    EXPECT_EQ(ReadBytes(dest + wxS("/My Song.mp3")), "second file");
    EXPECT_EQ(ReadBytes(folder / wxS("a/one.mp3")), "first file");
    // Dropped onto its own folder: the very same file, untouched.
    EXPECT_EQ(ReadBytes(dest + wxS("/mine.ogg")), "already here");
    EXPECT_EQ(InodeOf(dest + wxS("/mine.ogg")), mineBefore);
    EXPECT_EQ(ReadBytes(dest + wxS("/missing.mp3")), "<missing>");
}

TEST(DropCopyRun, CancelStopsBeforeTheNextFile)
{
    ScratchFolder folder;
    WriteBytes(folder / wxS("a/1.mp3"), "1");
    WriteBytes(folder / wxS("a/2.mp3"), "2");
    ASSERT_TRUE(wxFileName::Mkdir(folder / wxS("b")));
    std::atomic<bool> cancel(false);
    // The progress callback sets cancel on its first call. The flag is read before the next file
    // starts, so 1.mp3 is copied whole, 2.mp3 never is, and stopping adds no error.
    const int errors = RunDropCopy(
        folder / wxS("a/1.mp3\n") + folder / wxS("a/2.mp3"), folder / wxS("b"), [&](int) { cancel = true; }, cancel);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(ReadBytes(folder / wxS("b/1.mp3")), "1");
    EXPECT_EQ(ReadBytes(folder / wxS("b/2.mp3")), "<missing>");
}
