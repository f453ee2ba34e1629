// Rename by pattern on real files: the apply pass never replaces a file, reports each row,
// and leaves unchecked rows alone; the dry run predicts the same outcomes.

#include <cerrno>

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "core/ops/no_replace_rename.h"
#include "core/ops/rename_plan.h"
#include "ops_test_support.h"

namespace
{

std::string Utf8(const wxString& s)
{
    return s.utf8_str().data();
}

class RenameApply : public ::testing::Test
{
protected:
    // A file whose content is its own name, so that a replaced file shows.
    wxString MakeFile(const wxString& name)
    {
        const wxString path = m_folder / name;
        WriteBytes(path, Utf8(name));
        return path;
    }

    RenameEntry Entry(const wxString& oldName, const wxString& newName) const
    {
        return RenameEntry{oldName, newName, m_folder / oldName, m_folder / newName, false};
    }

    RenameEntry EntryIn(const wxString& folder, const wxString& oldName, const wxString& newName) const
    {
        const wxString path = m_folder / folder + wxS("/");
        return RenameEntry{oldName, newName, path + oldName, path + newName, false};
    }

    std::string Content(const wxString& name) const { return ReadBytes(m_folder / name); }

    ScratchFolder m_folder;
};

TEST_F(RenameApply, NeverReplacesAFileAndReportsEachRow)
{
    MakeFile(wxS("a.mp3"));
    MakeFile(wxS("b.mp3"));
    MakeFile(wxS("c.mp3"));
    MakeFile(wxS("Taken.mp3"));
    MakeFile(wxS("song.mp3"));
    MakeFile(wxS("kept.mp3"));
    MakeFile(wxS("same.mp3"));
    const wxString tooLong = wxString(wxUniChar('x'), 300) + wxS(".mp3");
    const std::vector<RenameEntry> entries = {
        Entry(wxS("a.mp3"), wxS("Same.mp3")),      // 0: takes the name
        Entry(wxS("b.mp3"), wxS("Same.mp3")),      // 1: the batch gave it away already
        Entry(wxS("c.mp3"), wxS("Taken.mp3")),     // 2: another file has it
        Entry(wxS("song.mp3"), wxS("Song.mp3")),   // 3: letter case only
        Entry(wxS("kept.mp3"), wxS("Other.mp3")),  // 4: unchecked
        Entry(wxS("same.mp3"), wxS("same.mp3")),   // 5: already its name
        Entry(wxS("gone.mp3"), wxS("Gone.mp3")),   // 6: no such file
        Entry(wxS("c.mp3"), tooLong),              // 7: longer than a name may be
        Entry(wxS("c.mp3"), wxS("sub/c.mp3")),     // 8: not a file name (a slash from a setting)
    };
    const std::vector<bool> checked = {true, true, true, true, false, true, true, true, true};

    const std::vector<RenameOutcome> outcomes = ApplyRenames(entries, checked);

    ASSERT_EQ(outcomes.size(), entries.size());
    const bool expectedOk[] = {true, false, false, true, false, true, false, false, false};
    for (size_t i = 0; i < outcomes.size(); ++i)
    {
        EXPECT_EQ(outcomes[i].attempted, checked[i]) << "row " << i;
        EXPECT_EQ(outcomes[i].result.ok, expectedOk[i]) << "row " << i << ": " << Utf8(outcomes[i].result.message);
    }
    EXPECT_NE(Utf8(outcomes[2].result.message).find("File exists"), std::string::npos);
    EXPECT_NE(Utf8(outcomes[7].result.message).find("too long"), std::string::npos);
    EXPECT_EQ(Content(wxS("Same.mp3")), "a.mp3");
    EXPECT_EQ(Content(wxS("b.mp3")), "b.mp3") << "the later row of the same name stays";
    EXPECT_EQ(Content(wxS("Taken.mp3")), "Taken.mp3");
    EXPECT_EQ(Content(wxS("c.mp3")), "c.mp3");
    EXPECT_EQ(Content(wxS("Song.mp3")), "song.mp3");
    EXPECT_EQ(Content(wxS("song.mp3")), "<missing>");
    EXPECT_EQ(Content(wxS("kept.mp3")), "kept.mp3");
    EXPECT_EQ(Content(wxS("Other.mp3")), "<missing>");
    EXPECT_EQ(Content(wxS("same.mp3")), "same.mp3");
    EXPECT_FALSE(wxDirExists(m_folder / wxS("sub")));
}

// The pass goes from folder to folder with the rows, back to one it left, and past a folder
// that is not there, renaming each file in its own folder.
TEST_F(RenameApply, RenamesEachFileInItsOwnFolderAsTheRowsMoveBetweenFolders)
{
    for (const wxChar* folder : {wxS("A"), wxS("B")})
        ASSERT_TRUE(wxMkdir(m_folder / wxString(folder)));
    for (const wxChar* name : {wxS("A/1.mp3"), wxS("A/2.mp3"), wxS("B/1.mp3"), wxS("B/Taken.mp3")})
        MakeFile(name);
    const std::vector<RenameEntry> entries = {
        EntryIn(wxS("A"), wxS("1.mp3"), wxS("One.mp3")),      // 0
        EntryIn(wxS("B"), wxS("1.mp3"), wxS("One.mp3")),      // 1: another folder
        EntryIn(wxS("A"), wxS("2.mp3"), wxS("One.mp3")),      // 2: back, and the name is taken in A
        EntryIn(wxS("gone"), wxS("1.mp3"), wxS("One.mp3")),   // 3: no such folder
        EntryIn(wxS("B"), wxS("One.mp3"), wxS("Taken.mp3")),  // 4: taken in B
        EntryIn(wxS("A"), wxS("2.mp3"), wxS("Two.mp3")),      // 5
    };
    const bool expectedOk[] = {true, true, false, false, false, true};

    const std::vector<RenameOutcome> outcomes = ApplyRenames(entries, std::vector<bool>(entries.size(), true));

    ASSERT_EQ(outcomes.size(), entries.size());
    for (size_t i = 0; i < outcomes.size(); ++i)
        EXPECT_EQ(outcomes[i].result.ok, expectedOk[i]) << "row " << i << ": " << Utf8(outcomes[i].result.message);
    EXPECT_EQ(Content(wxS("A/One.mp3")), "A/1.mp3");
    EXPECT_EQ(Content(wxS("A/Two.mp3")), "A/2.mp3");
    EXPECT_EQ(Content(wxS("B/One.mp3")), "B/1.mp3");
    EXPECT_EQ(Content(wxS("B/Taken.mp3")), "B/Taken.mp3");
    EXPECT_NE(Utf8(outcomes[3].result.message).find("No such file"), std::string::npos);
}

// Where the file system refuses the no-replace flag, a link and an unlink do the rename,
// and a taken name still fails.
TEST_F(RenameApply, WithoutTheNoReplaceFlagALinkDoesTheRename)
{
    MakeFile(wxS("a.mp3"));
    MakeFile(wxS("b.mp3"));
    int refused = 0;
    const RenameCalls noFlag{[&](int, const char*, int, const char*) {
        ++refused;
        errno = EINVAL;
        return -1;
    }};

    EXPECT_TRUE(RenameNoReplace(m_folder / wxS("a.mp3"), m_folder / wxS("New.mp3"), noFlag).ok);
    const TransferResult taken = RenameNoReplace(m_folder / wxS("b.mp3"), m_folder / wxS("New.mp3"), noFlag);

    EXPECT_EQ(refused, 2);
    EXPECT_FALSE(taken.ok);
    EXPECT_EQ(Content(wxS("New.mp3")), "a.mp3");
    EXPECT_EQ(Content(wxS("a.mp3")), "<missing>");
    EXPECT_EQ(Content(wxS("b.mp3")), "b.mp3");
}

TEST_F(RenameApply, TheDryRunPredictsTheOutcomesWithoutTouchingAFile)
{
    for (const wxChar* name : {wxS("a.mp3"), wxS("b.mp3"), wxS("c.mp3"), wxS("d.mp3"), wxS("Taken.mp3")})
        MakeFile(name);
    const std::vector<RenameEntry> entries = {
        Entry(wxS("a.mp3"), wxS("x.mp3")),                                  // ok
        Entry(wxS("b.mp3"), wxS("x.mp3")),                                  // taken by row 0
        Entry(wxS("c.mp3"), wxS("a.mp3")),                                  // a.mp3 was renamed away by row 0: free
        Entry(wxS("d.mp3"), wxS("Taken.mp3")),                              // taken on disk
        Entry(wxS("d.mp3"), wxString(wxUniChar(L'é'), 200) + wxS(".mp3")),  // 400 bytes
        Entry(wxS("nope.mp3"), wxS("y.mp3")),                               // missing
        Entry(wxS("d.mp3"), wxS("d.mp3")),                                  // its own name
        Entry(wxS("d.mp3"), wxS("")),                                       // not a file name
    };
    const bool expectedOk[] = {true, false, true, false, false, false, true, false};

    const std::vector<TransferResult> predicted = PredictRenames(entries);

    ASSERT_EQ(predicted.size(), entries.size());
    for (size_t i = 0; i < predicted.size(); ++i)
        EXPECT_EQ(predicted[i].ok, expectedOk[i]) << "row " << i << ": " << Utf8(predicted[i].message);
    EXPECT_EQ(Content(wxS("a.mp3")), "a.mp3");
    EXPECT_EQ(Content(wxS("x.mp3")), "<missing>");

    // And the real pass does what was predicted.
    const std::vector<RenameOutcome> applied = ApplyRenames(entries, std::vector<bool>(entries.size(), true));
    for (size_t i = 0; i < applied.size(); ++i)
    {
        EXPECT_EQ(applied[i].result.ok, predicted[i].ok) << "row " << i;
        EXPECT_EQ(applied[i].result.message, predicted[i].message) << "row " << i;
    }
    EXPECT_EQ(Content(wxS("x.mp3")), "a.mp3");
    EXPECT_EQ(Content(wxS("a.mp3")), "c.mp3");
}

TEST(PlanRenames, JoinsTheFolderWithTheOldAndNewNames)
{
    const std::vector<RowCells> rows = {
        RowCells{L"01.flac", L"Intro", L"Band", L"", L"", L"", L"1", L"0:30", L"/m/A"},
        RowCells{L"02.flac", L"", L"Band", L"", L"", L"", L"2", L"0:30", L"/m/B"},
    };
    const std::vector<RenameEntry> entries = PlanRenames(rows, RenameSettings{wxS("%5 %1"), wxS("00"), wxS("_")});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].oldPath, wxS("/m/A/01.flac"));
    EXPECT_EQ(entries[0].newName, wxS("01 Intro.flac"));
    EXPECT_EQ(entries[0].newPath, wxS("/m/A/01 Intro.flac"));
    EXPECT_FALSE(entries[0].missesTag);
    EXPECT_EQ(entries[1].newPath, wxS("/m/B/02 .flac"));
    EXPECT_TRUE(entries[1].missesTag);
}

}  // namespace
