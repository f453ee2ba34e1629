/*
 * Plans and runs organize tasks in scratch folders. BuildOrganizePlan turns tagged rows, a folder
 * pattern and a destination into a list of actions: folder creations, copies, moves, rows already
 * in place, and failed rows. RunOrganizePlan then carries out those actions with an observer and a
 * stop flag, and returns results per row and an error count. Most tests check the planned action
 * kinds first and the files on disk after the run. The tests cover clashing targets, rows that
 * fail at planning or at run time, folder cleanup, progress and stopping, the error-count text and
 * the quick-move folder check.
 */
#include <atomic>
#include <cerrno>
#include <cstdio>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/ops/organize_executor.h"
#include "core/ops/organize_plan.h"
#include "core/ops/quick_move.h"
#include "core/ops/task_errors.h"
#include "ops_test_support.h"

namespace
{

// A music file in the scratch "in" tree with the tags organize reads.
OrganizeRow PutFile(const ScratchFolder& scratch, const wxString& folder, const wxString& name, const wxString& artist,
                    const wxString& album, const std::string& bytes)
{
    // Writes the file under `folder` and returns a row whose source path is that folder plus
    // `name`. Year and genre are fixed, so only artist and album vary between tests.
    WriteBytes(scratch / folder + wxS("/") + name, bytes);
    return OrganizeRow{name, artist, album, wxS("1999"), wxS("Rock"), scratch / folder};
}

bool Exists(const wxString& path)
{
    struct stat st;
    return ::stat(path.fn_str(), &st) == 0;
}

std::vector<OrganizeActionKind> Kinds(const OrganizePlan& plan)
{
    std::vector<OrganizeActionKind> kinds;
    for (const OrganizeAction& a : plan.actions)
        kinds.push_back(a.kind);
    return kinds;
}

// Runs with a stop flag that is never set, so every action in the plan is carried out.
OrganizeOutcome RunPlan(const OrganizePlan& plan, bool removeEmptyFolders = true, const OrganizeObserver& observer = {})
{
    const std::atomic<bool> stop{false};
    return RunOrganizePlan(plan, removeEmptyFolders, observer, stop);
}

using K = OrganizeActionKind;

TEST(OrganizeRun, CopyCreatesEachFolderOnceAndKeepsTheSources)
{
    ScratchFolder scratch;
    const std::vector<OrganizeRow> rows = {PutFile(scratch, wxS("in"), wxS("01.mp3"), wxS("Queen"), wxS("Jazz"), "one"),
                                           PutFile(scratch, wxS("in"), wxS("02.mp3"), wxS("Queen"), wxS("Jazz"), "two"),
                                           PutFile(scratch, wxS("in"), wxS("03.mp3"), wxS("Queen"), wxS(""), "three")};
    const wxString out = scratch / wxS("out");
    wxFileName::Mkdir(out);
    // With "%1/%2", artist and album become two folder levels, so all three rows go under
    // out/Queen.
    const OrganizePlan plan = BuildOrganizePlan(rows, wxS("%1/%2"), out, OrganizeMode::Copy, wxS("_"));

    // A folder appears only once in the plan: out/Queen and out/Queen/Jazz come before the first
    // copy, and the second Jazz row adds no CreateFolder. The empty album of row three brings one
    // more folder just before its copy.
    EXPECT_EQ(Kinds(plan),
              (std::vector<K>{K::CreateFolder, K::CreateFolder, K::Copy, K::Copy, K::CreateFolder, K::Copy}));
    EXPECT_EQ(plan.actions[1].to, out + wxS("/Queen/Jazz"));
    // An empty album is filed under "Unknown album" and does not drop the level.
    EXPECT_EQ(plan.actions[4].to, out + wxS("/Queen/Unknown album"));
    EXPECT_EQ(plan.rowCount, 3u);

    const OrganizeOutcome outcome = RunPlan(plan);
    EXPECT_EQ(outcome.errorCount, 0);
    ASSERT_EQ(outcome.rows.size(), 3u);
    EXPECT_EQ(ReadBytes(out + wxS("/Queen/Jazz/01.mp3")), "one");
    EXPECT_EQ(ReadBytes(out + wxS("/Queen/Jazz/02.mp3")), "two");
    EXPECT_EQ(ReadBytes(out + wxS("/Queen/Unknown album/03.mp3")), "three");
    EXPECT_EQ(ReadBytes(rows[0].SourcePath()), "one");
}

TEST(OrganizeRun, MoveReplacesAnOldTargetAndRemovesOnlyTheEmptiedFolder)
{
    for (const bool removeEmpty : {true, false})
    {
        ScratchFolder scratch;
        const OrganizeRow row = PutFile(scratch, wxS("in/old/cd1"), wxS("01.mp3"), wxS("Queen"), wxS("Jazz"), "new");
        // Writing the old version first creates out/Queen/Jazz, so the plan holds a single Move
        // with no CreateFolder, and that Move replaces the old file.
        WriteBytes(scratch / wxS("out/Queen/Jazz/01.mp3"), "old version");

        const OrganizePlan plan =
            BuildOrganizePlan({row}, wxS("%1/%2"), scratch / wxS("out"), OrganizeMode::Move, wxS("_"));
        EXPECT_EQ(Kinds(plan), std::vector<K>{K::Move});
        const OrganizeOutcome outcome = RunPlan(plan, removeEmpty);

        EXPECT_EQ(outcome.errorCount, 0);
        EXPECT_EQ(ReadBytes(scratch / wxS("out/Queen/Jazz/01.mp3")), "new");
        EXPECT_FALSE(Exists(row.SourcePath()));
        // Folder cd1 held only the moved file, so it is emptied; it is removed only when
        // removeEmpty is true, and its parent is never removed.
        EXPECT_EQ(Exists(scratch / wxS("in/old/cd1")), !removeEmpty) << "removeEmpty " << removeEmpty;
        EXPECT_TRUE(Exists(scratch / wxS("in/old"))) << "the parent of the emptied folder stays";
    }
}

TEST(OrganizeRun, ASecondFileForTheSameTargetFailsAndStaysPut)
{
    for (const OrganizeMode mode : {OrganizeMode::Copy, OrganizeMode::Move})
    {
        ScratchFolder scratch;
        const std::vector<OrganizeRow> rows = {
            PutFile(scratch, wxS("a"), wxS("01.mp3"), wxS("Queen"), wxS("Jazz"), "first"),
            PutFile(scratch, wxS("b"), wxS("01.mp3"), wxS("Queen"), wxS("Jazz"), "second"),
            PutFile(scratch, wxS("c"), wxS("02.mp3"), wxS("Queen"), wxS("Jazz"), "third")};
        wxFileName::Mkdir(scratch / wxS("out"));
        const OrganizePlan plan = BuildOrganizePlan(rows, wxS("%1/%2"), scratch / wxS("out"), mode, wxS("_"));
        const K transfer = mode == OrganizeMode::Move ? K::Move : K::Copy;
        // Rows a and b share the target out/Queen/Jazz/01.mp3; the first row in list order claims
        // it and the second gets a Fail action, while row c still gets its transfer.
        EXPECT_EQ(Kinds(plan), (std::vector<K>{K::CreateFolder, K::CreateFolder, transfer, K::Fail, transfer}));

        const OrganizeOutcome outcome = RunPlan(plan);
        EXPECT_EQ(outcome.errorCount, 1);
        ASSERT_EQ(outcome.rows.size(), 3u);
        EXPECT_TRUE(outcome.rows[0].ok);
        EXPECT_FALSE(outcome.rows[1].ok);
        EXPECT_FALSE(outcome.rows[1].message.empty());
        EXPECT_TRUE(outcome.rows[2].ok);
        EXPECT_EQ(ReadBytes(scratch / wxS("out/Queen/Jazz/01.mp3")), "first");
        // Even in Move mode, the failed row keeps its source.
        EXPECT_EQ(ReadBytes(rows[1].SourcePath()), "second");
    }
}

TEST(OrganizeRun, AFileAlreadyAtItsTargetIsLeftIntact)
{
    for (const OrganizeMode mode : {OrganizeMode::Copy, OrganizeMode::Move})
    {
        ScratchFolder scratch;
        const OrganizeRow row = PutFile(scratch, wxS("Queen/Jazz"), wxS("01.mp3"), wxS("Queen"), wxS("Jazz"), "audio");
        // The doubled slash and the trailing slash in the pattern still resolve to Queen/Jazz
        // under the scratch root, which is the file's own folder, so the plan marks the row
        // InPlace and does not transfer it.
        const OrganizePlan plan = BuildOrganizePlan({row}, wxS("%1//%2/"), scratch.Path(), mode, wxS("_"));
        EXPECT_EQ(Kinds(plan), std::vector<K>{K::InPlace});
        const OrganizeOutcome outcome = RunPlan(plan);
        EXPECT_EQ(outcome.errorCount, 0);
        EXPECT_EQ(ReadBytes(row.SourcePath()), "audio");
    }
}

TEST(OrganizeRun, ATargetThatIsAnotherFileOfTheRunIsNotOverwritten)
{
    ScratchFolder scratch;
    // The second file already sits where the first one would go, and is itself being filed elsewhere.
    const std::vector<OrganizeRow> rows = {
        PutFile(scratch, wxS("in"), wxS("01.mp3"), wxS("Queen"), wxS("Jazz"), "first"),
        PutFile(scratch, wxS("out/Queen/Jazz"), wxS("01.mp3"), wxS("Queen"), wxS("Innuendo"), "second")};
    // Row 0 targets out/Queen/Jazz/01.mp3, where row 1 already sits as its source; row 0 fails
    // rather than overwrite it, and row 1 is still copied to Innuendo.
    const OrganizePlan plan = BuildOrganizePlan(rows, wxS("%1/%2"), scratch / wxS("out"), OrganizeMode::Copy, wxS("_"));
    const OrganizeOutcome outcome = RunPlan(plan);
    EXPECT_EQ(outcome.errorCount, 1);
    EXPECT_FALSE(outcome.rows[0].ok);
    EXPECT_EQ(ReadBytes(rows[1].SourcePath()), "second");
    EXPECT_EQ(ReadBytes(scratch / wxS("out/Queen/Innuendo/01.mp3")), "second");
}

TEST(OrganizeRun, RowsThatCannotBeFiledFailAndLoseNothing)
{
    ScratchFolder scratch;
    // The 300-character artist becomes a folder name for rows 0 and 1.
    const wxString tooLong(wxUniChar('x'), 300);  // longer than a folder name may be
    const std::vector<OrganizeRow> rows = {
        PutFile(scratch, wxS("in"), wxS("01.mp3"), tooLong, wxS("A"), "long one"),
        PutFile(scratch, wxS("in"), wxS("02.mp3"), tooLong, wxS("A"), "long two"),
        PutFile(scratch, wxS("in"), wxS("03.mp3"), wxS("Blocked"), wxS("A"), "blocked"),
        OrganizeRow{wxS("gone.mp3"), wxS("Queen"), wxS("A"), wxS(""), wxS(""), scratch / wxS("in")},
        PutFile(scratch, wxS("in"), wxS("05.mp3"), wxS("Queen"), wxS("A"), "fine")};
    // A file at out/Blocked makes the folder for row 2 impossible, and gone.mp3 was never written,
    // so only row 4 can be filed.
    WriteBytes(scratch / wxS("out/Blocked"), "a file where a folder should go");

    const OrganizePlan plan = BuildOrganizePlan(rows, wxS("%1/%2"), scratch / wxS("out"), OrganizeMode::Move, wxS("_"));
    const OrganizeOutcome outcome = RunPlan(plan);

    std::vector<bool> ok;
    for (const OrganizeRowResult& r : outcome.rows)
        ok.push_back(r.ok);
    // Rows 0 to 3 fail and only 05.mp3 is filed; in Move mode each failed row keeps its source
    // file.
    EXPECT_EQ(ok, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(outcome.errorCount, 4);
    EXPECT_EQ(TaskErrorMessage(outcome.errorCount), wxS("4 errors while performing task"));
    for (const OrganizeRowResult& r : outcome.rows)
        EXPECT_EQ(r.message.empty(), r.ok) << r.source.utf8_str().data();
    EXPECT_EQ(ReadBytes(rows[0].SourcePath()), "long one");
    EXPECT_EQ(ReadBytes(rows[1].SourcePath()), "long two");
    EXPECT_EQ(ReadBytes(rows[2].SourcePath()), "blocked");
    EXPECT_EQ(ReadBytes(scratch / wxS("out/Blocked")), "a file where a folder should go");
    EXPECT_EQ(ReadBytes(scratch / wxS("out/Queen/A/05.mp3")), "fine");
}

// Everything the plan can know before a byte is written fails its row there, so the dry run
// shows it and no folder is made for the row.
TEST(OrganizePlan, RowsThatCannotBeFiledFailBeforeAnythingIsWritten)
{
    const wxString longName(wxUniChar('x'), 300);  // more than a file system allows for one name
    const wxString longish(wxUniChar('y'), 250);   // a name that fits, but not 17 deep in one path
    // Each level is 250 bytes plus a slash, 16 × 251 = 4016. Adding one more /%2 level gives the
    // "folder path too long" case. The same 16 levels with an 84-character file name give the
    // "file path too long" case.
    const wxString deep = wxS("%2/%2/%2/%2/%2/%2/%2/%2/%2/%2/%2/%2/%2/%2/%2/%2");  // 16 levels: 4016 bytes
    const wxString longFile = wxString(wxUniChar('z'), 80) + wxS(".mp3");
    struct Case
    {
        const char* name;
        wxString pattern;
        wxString artist;
        wxString album;
        wxString file;
        bool sourceMissing;
    };
    const Case cases[] = {
        {"folder name too long", wxS("%1/%2"), longName, wxS("A"), wxS("01.mp3"), false},
        {"folder path too long", deep + wxS("/%2"), wxS("A"), longish, wxS("01.mp3"), false},
        {"file path too long", deep, wxS("A"), longish, longFile, false},
        {"a file where a folder goes", wxS("%1/%2"), wxS("Blocked"), wxS("A"), wxS("01.mp3"), false},
        {"the source is gone", wxS("%1/%2"), wxS("Queen"), wxS("A"), wxS("01.mp3"), true},
    };
    for (const Case& c : cases)
    {
        ScratchFolder scratch;
        WriteBytes(scratch / wxS("out/Blocked"), "a file where a folder should go");
        const OrganizeRow row = PutFile(scratch, wxS("in"), c.file, c.artist, c.album, "audio");
        if (c.sourceMissing)
            wxRemoveFile(row.SourcePath());
        // OrganizeSourceCheck::Look is passed so that the plan also checks whether the source
        // exists, which is what fails the "source is gone" case.
        const OrganizePlan plan = BuildOrganizePlan({row}, c.pattern, scratch / wxS("out"), OrganizeMode::Move,
                                                    wxS("_"), OrganizeSourceCheck::Look);
        EXPECT_EQ(Kinds(plan), std::vector<K>{K::Fail}) << c.name;
        EXPECT_FALSE(plan.actions.back().reason.empty()) << c.name;
        // A Fail action from planning also gives a failed row when the plan is run.
        EXPECT_FALSE(RunPlan(plan).rows.at(0).ok) << c.name;
        EXPECT_EQ(ReadBytes(scratch / wxS("out/Blocked")), "a file where a folder should go") << c.name;
    }
}

TEST(OrganizePlan, ATargetIsClaimedOnceWhetherAsAFileOrAsAFolder)
{
    // Two files of one name and folder; and, through an artist of blanks (an empty folder
    // level), a file whose target is the folder of another row, in either order.
    ScratchFolder scratch;
    const OrganizeRow twin = PutFile(scratch, wxS("a"), wxS("01.mp3"), wxS("Queen"), wxS("Jazz"), "first");
    const OrganizeRow twin2 = PutFile(scratch, wxS("b"), wxS("01.mp3"), wxS("Queen"), wxS("Jazz"), "second");
    const OrganizeRow holder = PutFile(scratch, wxS("c"), wxS("B.mp3"), wxS("A"), wxS("B.mp3"), "in a folder");
    // Artist "  " gives an empty folder level, so this row targets out/A/B.mp3. The holder row
    // (artist A, album B.mp3) needs out/A/B.mp3 as its folder, so the two rows claim one path.
    const OrganizeRow asFile = PutFile(scratch, wxS("d"), wxS("B.mp3"), wxS("  "), wxS("A"), "as the folder");
    const wxString out = scratch / wxS("out");
    wxFileName::Mkdir(out);
    const std::pair<std::vector<OrganizeRow>, std::vector<bool>> cases[] = {
        {{twin, twin2}, {true, false}},
        {{holder, asFile}, {true, false}},
        {{asFile, holder}, {true, false}},
    };
    for (const auto& [rows, planned] : cases)
    {
        const OrganizePlan plan = BuildOrganizePlan(rows, wxS("%1/%2"), out, OrganizeMode::Copy, wxS("_"));
        // Rows count as filed unless some action marked Fail names them. In each case the first
        // row in list order wins and the second fails.
        std::vector<bool> filed(rows.size(), true);
        for (const OrganizeAction& a : plan.actions)
            if (a.kind == K::Fail)
                filed[a.row] = false;
        EXPECT_EQ(filed, planned) << rows[0].SourcePath().utf8_str().data();
    }
}

TEST(OrganizeRun, AFailedRowLeavesNoFolderItCreated)
{
    ScratchFolder scratch;
    const wxString out = scratch / wxS("out");
    wxFileName::Mkdir(out + wxS("/Existing/Empty"), 0700, wxPATH_MKDIR_FULL);
    const std::vector<OrganizeRow> rows = {
        PutFile(scratch, wxS("in"), wxS("1.mp3"), wxS("Vanished"), wxS("A"), "removed after planning"),
        PutFile(scratch, wxS("in"), wxS("2.mp3"), wxS("Refused"), wxS("A"), "its move is refused"),
        PutFile(scratch, wxS("in"), wxS("3.mp3"), wxS("Kept"), wxS("A"), "filed"),
        PutFile(scratch, wxS("in"), wxS("4.mp3"), wxS("Kept"), wxS("B"), "removed after planning"),
        PutFile(scratch, wxS("in"), wxS("5.mp3"), wxS("Existing"), wxS("Empty"), "removed after planning"),
        PutFile(scratch, wxS("in"), wxS("6.mp3"), wxS("Vanished"), wxS("A"), "removed after planning"),
    };
    // The plan is built while all six sources exist, so it holds folder actions for them; four
    // sources are then removed before the run.
    const OrganizePlan plan = BuildOrganizePlan(rows, wxS("%1/%2"), out, OrganizeMode::Move, wxS("_"));
    for (const size_t gone : {0, 3, 4, 5})
        wxRemoveFile(rows[gone].SourcePath());
    const std::string refused(rows[1].SourcePath().fn_str());
    // The rename hook refuses only the source of row 1 with EACCES and renames every other path
    // for real.
    const FileSystemCalls calls{[&refused](const char* from, const char* to) {
        if (from == refused)
        {
            errno = EACCES;
            return -1;
        }
        return ::rename(from, to);
    }};
    const std::atomic<bool> stop{false};
    const OrganizeOutcome outcome = RunOrganizePlan(plan, true, {}, stop, calls);

    // The four removed sources and the refused move make five errors. Vanished and Refused folders
    // are taken away because no row was filed in them, as is Kept/B, while Kept/A stays with
    // 3.mp3.
    EXPECT_EQ(outcome.errorCount, 5);
    EXPECT_FALSE(Exists(out + wxS("/Vanished")));
    EXPECT_FALSE(Exists(out + wxS("/Refused")));
    EXPECT_EQ(ReadBytes(out + wxS("/Kept/A/3.mp3")), "filed");
    EXPECT_FALSE(Exists(out + wxS("/Kept/B")));
    EXPECT_TRUE(Exists(out + wxS("/Existing/Empty"))) << "a folder that was there before stays";
    EXPECT_EQ(ReadBytes(rows[1].SourcePath()), "its move is refused");
}

TEST(OrganizeRun, ProgressBeforeEachRowAndStopAfterTheCurrentRow)
{
    ScratchFolder scratch;
    std::vector<OrganizeRow> rows;
    for (const wxString name : {wxS("1.mp3"), wxS("2.mp3"), wxS("3.mp3")})
        rows.push_back(PutFile(scratch, wxS("in"), name, wxS("A"), wxS("B"), "x"));
    // Pattern "%1" puts all three rows in out/A.
    const OrganizePlan plan = BuildOrganizePlan(rows, wxS("%1"), scratch / wxS("out"), OrganizeMode::Copy, wxS("_"));

    std::vector<int> percents;
    std::atomic<bool> stop{false};
    OrganizeObserver observer{[&](int p) { percents.push_back(p); }, {}};
    EXPECT_EQ(RunOrganizePlan(plan, true, observer, stop).rows.size(), 3u);
    // Three rows report 0, 33 and 100, in that order.
    EXPECT_EQ(percents, (std::vector<int>{0, 33, 100}));

    ScratchFolder again;
    const OrganizePlan single = BuildOrganizePlan({rows[0]}, wxS("%1"), again.Path(), OrganizeMode::Copy, wxS("_"));
    percents.clear();
    RunOrganizePlan(single, true, observer, stop);
    // A plan with a single row reports only 100.
    EXPECT_EQ(percents, std::vector<int>{100});

    ScratchFolder stopped;
    const OrganizePlan three = BuildOrganizePlan(rows, wxS("%1"), stopped.Path(), OrganizeMode::Move, wxS("_"));
    // The observer keeps its progress callback, and rowDone now sets the stop flag after the first
    // row. The run ends after that row, so only 1.mp3 is moved and the other two sources stay.
    observer.rowDone = [&](const OrganizeRowResult&) { stop = true; };
    const OrganizeOutcome outcome = RunOrganizePlan(three, true, observer, stop);
    EXPECT_TRUE(outcome.stopped);
    ASSERT_EQ(outcome.rows.size(), 1u);
    EXPECT_TRUE(Exists(stopped / wxS("A/1.mp3")));
    EXPECT_TRUE(Exists(rows[1].SourcePath()));
    EXPECT_TRUE(Exists(rows[2].SourcePath()));
}

TEST(OrganizeRun, AMissingDestinationFailsEveryRow)
{
    ScratchFolder scratch;
    const OrganizeRow row = PutFile(scratch, wxS("in"), wxS("1.mp3"), wxS("A"), wxS("B"), "x");
    // The destination folder does not exist, so the row fails at planning and the run creates
    // nothing.
    const OrganizePlan plan =
        BuildOrganizePlan({row}, wxS("%1"), scratch / wxS("nowhere"), OrganizeMode::Move, wxS("_"));
    EXPECT_EQ(Kinds(plan), std::vector<K>{K::Fail});
    EXPECT_EQ(RunPlan(plan).errorCount, 1);
    EXPECT_FALSE(Exists(scratch / wxS("nowhere")));
    EXPECT_TRUE(Exists(row.SourcePath()));
}

TEST(OrganizeRun, EmptyPatternPlansNothing)
{
    ScratchFolder scratch;
    const OrganizeRow row = PutFile(scratch, wxS("in"), wxS("1.mp3"), wxS("A"), wxS("B"), "x");
    // With an empty pattern there are no actions at all, not a failed row, and the source is
    // untouched.
    const OrganizePlan plan = BuildOrganizePlan({row}, wxString(), scratch.Path(), OrganizeMode::Move, wxS("_"));
    EXPECT_TRUE(plan.actions.empty());
    EXPECT_TRUE(RunPlan(plan).rows.empty());
    EXPECT_TRUE(Exists(row.SourcePath()));
}

TEST(TaskErrorMessage, CountsAsText)
{
    // Zero errors give empty text; the count picks "error" for 1 and "errors" otherwise.
    const std::pair<int, const char*> cases[] = {{0, ""},
                                                 {1, "1 error while performing task"},
                                                 {2, "2 errors while performing task"},
                                                 {12, "12 errors while performing task"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(TaskErrorMessage(count), wxString::FromUTF8(text)) << count;
}

TEST(QuickMove, NeedsAnExistingRememberedFolder)
{
    ScratchFolder scratch;
    WriteBytes(scratch / wxS("file"), "x");
    // The checks cover an empty path, a path that was never made and a path that is a file; each
    // one fails with the same message.
    for (const wxString& bad : {wxString(), scratch / wxS("deleted"), scratch / wxS("file")})
    {
        const QuickMoveFolder found = CheckQuickMoveFolder(bad);
        EXPECT_FALSE(found.ok) << bad.utf8_str().data();
        EXPECT_EQ(found.message, wxS("No such directory. Please use 'Move to...' button."));
    }
    const QuickMoveFolder found = CheckQuickMoveFolder(scratch.Path());
    EXPECT_TRUE(found.ok);
    EXPECT_EQ(found.folder, scratch.Path());
}

}  // namespace
