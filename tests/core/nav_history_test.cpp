/*
 * These tests cover the folder history: a fixed array of path slots with a 1-based index of the
 * current entry, where 0 means empty and an empty slot ends the list. RecordVisit applies an
 * ordinary folder selection and RecordJump applies a back or forward move, each reporting whether
 * anything changed. NormalizedHistory repairs stored values, and the store functions keep the
 * history under "/tree/history" settings keys. Those keys are read and written in a private
 * settings file in a scratch folder.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/app/config.h"
#include "core/nav/folder_history.h"
#include "core/nav/folder_history_store.h"
#include "support/private_settings.h"
#include "support/scratch_folder.h"

namespace
{

// Fills slots from the front and leaves the rest as empty strings. Callers pass no more entries
// than the array holds.
FolderHistory History(std::initializer_list<const wchar_t*> entries, long index)
{
    FolderHistory history;
    int k = 0;
    for (const wchar_t* entry : entries)
        history.entries[k++] = entry;
    history.index = index;
    return history;
}

// Every slot is printed, empty ones too, so a cleared tail shows as bare commas.
std::string Describe(const FolderHistory& history)
{
    std::string text;
    for (const wxString& entry : history.entries)
        text += entry.utf8_string() + ",";
    return text + " index " + std::to_string(history.index);
}

struct VisitCase
{
    const char* name;
    FolderHistory before;
    const wchar_t* selected;
    FolderHistory after;
    bool changed;
};

// kTen fills all ten slots, with the index on the newest entry.
const FolderHistory kTen = History({L"/A", L"/B", L"/C", L"/D", L"/E", L"/F", L"/G", L"/H", L"/I", L"/J"}, 10);

}  // namespace

TEST(FolderHistoryRules, OrdinaryVisits)
{
    // An empty path is ignored, the current folder again changes nothing, and the entry just after
    // the current one only moves the index forward. Any other folder cuts the entries after the
    // current one and appends: {A,B,C,D} at 2 visiting E gives {A,B,E} at 3. Only a full history
    // at its end drops its oldest entry; full at 4, visiting X just cuts to five. Case counts.
    const VisitCase cases[] = {
        {"first visit", History({}, 0), L"/A", History({L"/A"}, 1), true},
        {"visit at the end appends", History({L"/A", L"/B", L"/C"}, 3), L"/D", History({L"/A", L"/B", L"/C", L"/D"}, 4),
         true},
        {"new folder cuts the forward history", History({L"/A", L"/B", L"/C", L"/D"}, 2), L"/E",
         History({L"/A", L"/B", L"/E"}, 3), true},
        {"next entry keeps the forward history", History({L"/A", L"/B", L"/C", L"/D"}, 2), L"/C",
         History({L"/A", L"/B", L"/C", L"/D"}, 3), true},
        {"current folder again changes nothing", History({L"/A", L"/B", L"/C"}, 2), L"/B",
         History({L"/A", L"/B", L"/C"}, 2), false},
        {"full history drops the oldest", kTen, L"/K",
         History({L"/B", L"/C", L"/D", L"/E", L"/F", L"/G", L"/H", L"/I", L"/J", L"/K"}, 10), true},
        {"full history moved back is cut, not shifted",
         History({L"/A", L"/B", L"/C", L"/D", L"/E", L"/F", L"/G", L"/H", L"/I", L"/J"}, 4), L"/X",
         History({L"/A", L"/B", L"/C", L"/D", L"/X"}, 5), true},
        {"an earlier entry is visited anew", History({L"/A", L"/B"}, 2), L"/A", History({L"/A", L"/B", L"/A"}, 3),
         true},
        {"case matters", History({L"/A"}, 1), L"/a", History({L"/A", L"/a"}, 2), true},
        {"an empty folder is never recorded", History({L"/A"}, 1), L"", History({L"/A"}, 1), false},
    };
    for (const VisitCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        FolderHistory history = c.before;
        EXPECT_EQ(RecordVisit(history, c.selected), c.changed);
        EXPECT_EQ(history, c.after) << Describe(history);
    }
}

TEST(FolderHistoryRules, JumpsRecordTheTargetOnly)
{
    const FolderHistory four = History({L"/A", L"/B", L"/C", L"/D"}, 4);
    struct JumpCase
    {
        const char* name;
        long target;
        const wchar_t* arrived;
        FolderHistory after;
        bool changed;
    } cases[] = {
        {"back one", 3, L"/C", History({L"/A", L"/B", L"/C", L"/D"}, 3), true},
        {"back to the oldest", 1, L"/A", History({L"/A", L"/B", L"/C", L"/D"}, 1), true},
        {"arrived somewhere else", 2, L"/B2", History({L"/A", L"/B2", L"/C", L"/D"}, 2), true},
        {"onto the current entry", 4, L"/D", four, false},
        {"past the newest", 5, L"/E", four, false},
        {"before the oldest", 0, L"/A", four, false},
        {"arrived nowhere", 2, L"", four, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        FolderHistory history = four;
        EXPECT_EQ(RecordJump(history, c.target, c.arrived), c.changed);
        EXPECT_EQ(history, c.after) << Describe(history);
    }
}

TEST(FolderHistoryRules, JumpThenVisitKeepsOrCutsForwardHistory)
{
    FolderHistory history = History({L"/A", L"/B", L"/C", L"/D"}, 4);
    // Jumping back to 2 makes /C the next entry, so visiting it keeps /D. Visiting /Z from 3 then
    // cuts /D and appends.
    ASSERT_TRUE(RecordJump(history, 2, wxS("/B")));
    EXPECT_TRUE(RecordVisit(history, wxS("/C")));
    EXPECT_EQ(history, History({L"/A", L"/B", L"/C", L"/D"}, 3));
    EXPECT_TRUE(RecordVisit(history, wxS("/Z")));
    EXPECT_EQ(history, History({L"/A", L"/B", L"/C", L"/Z"}, 4));
}

TEST(FolderHistoryRules, NormalizesMalformedHistories)
{
    struct NormalizeCase
    {
        const char* name;
        FolderHistory stored;
        FolderHistory normalized;
    } cases[] = {
        {"valid history is kept", History({L"/A", L"/B"}, 1), History({L"/A", L"/B"}, 1)},
        {"index beyond the entries", History({L"/A", L"/B"}, 7), History({L"/A", L"/B"}, 2)},
        {"negative index", History({L"/A"}, -3), History({L"/A"}, 1)},
        {"index without entries", History({}, 4), History({}, 0)},
        {"entries after a gap are dropped", History({L"/A", L"", L"/C"}, 3), History({L"/A"}, 1)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NormalizedHistory(c.stored), c.normalized) << Describe(NormalizedHistory(c.stored));
    }
}

class FolderHistoryStore : public ::testing::Test
{
protected:
    // m_dir is built before m_settings, which points the settings at its path.
    ScratchFolder m_dir{"kestrel-nav"};
    PrivateSettings m_settings{m_dir.Path()};
};

TEST_F(FolderHistoryStore, RoundTripsThroughTheSettingsKeys)
{
    // With nothing stored, the history is enabled and loads empty.
    EXPECT_TRUE(FolderHistoryEnabled());
    EXPECT_EQ(LoadFolderHistory(), History({}, 0));

    const FolderHistory history = History({L"/music/Été", L"/music/B"}, 1);
    // Slots are written 1-based as path1, path2, and so on, next to the index.
    StoreFolderHistory(history);
    EXPECT_EQ(ConfigReadString(wxS("/tree/history/path1"), wxString()), wxString(L"/music/Été"));
    EXPECT_EQ(ConfigReadString(wxS("/tree/history/path2"), wxString()), wxS("/music/B"));
    EXPECT_EQ(ConfigReadLong(wxS("/tree/history/index"), 0), 1);

    PrivateSettings::Reopen();  // read back from the file, not from memory
    EXPECT_EQ(LoadFolderHistory(), history);

    ConfigWriteBool(wxS("/tree/has_history"), false);
    EXPECT_FALSE(FolderHistoryEnabled());
}

// The stored index of 9 and the stray path3 past the gap at path2 form a malformed history.
TEST_F(FolderHistoryStore, StaleEntriesBeyondTheEndAreClearedOnTheNextWrite)
{
    ConfigWriteString(wxS("/tree/history/path1"), wxS("/A"));
    ConfigWriteString(wxS("/tree/history/path3"), wxS("/stale"));
    ConfigWriteLong(wxS("/tree/history/index"), 9);

    // StoredHistoryIndex gives the raw value, while LoadFolderHistory normalizes it to {/A} at 1.
    EXPECT_EQ(StoredHistoryIndex(), 9) << "the menu counts its moves from the stored value";
    FolderHistory history = LoadFolderHistory();
    EXPECT_EQ(history, History({L"/A"}, 1));
    ASSERT_TRUE(RecordVisit(history, wxS("/B")));
    StoreFolderHistory(history);
    EXPECT_EQ(LoadFolderHistory(), History({L"/A", L"/B"}, 2));
    // Reading with "unset" as the default still yields an empty string, so the store wrote path3
    // as empty rather than removing the key.
    EXPECT_EQ(ConfigReadString(wxS("/tree/history/path3"), wxS("unset")), wxString());
}
