/*
 * Tests a pool that counts how many sources offer each suggestion text and turns the changes since
 * the last TakeUpdate into one batch for a shown list. Add and Withdraw move a text's count,
 * CountOf reads it, and a text enters or leaves the batch only when its count crosses zero.
 * TakeUpdate is passed how many rows are shown and returns either separate additions and removals
 * or a rebuild carrying the whole sorted text list, then leaves nothing pending. Clear drops the
 * counts and the pending changes together.
 */
#include <gtest/gtest.h>

#include "core/nav/suggestion_pool.h"

namespace
{

// Zero-padded to four digits, so for up to 10000 texts the index order is also the character-code
// order the pool sorts by; "value 0009" comes before "value 0010".
std::vector<wxString> Numbered(size_t count)
{
    std::vector<wxString> texts;
    for (size_t i = 0; i < count; ++i)
        texts.push_back(wxString::Format(wxS("value %04zu"), i));
    return texts;
}

}  // namespace

TEST(SuggestionPool, CountsEachSourceOfAValue)
{
    SuggestionPool pool;
    // Two Adds of one text count as two sources but must give one row.
    pool.Add(wxS("X"));
    pool.Add(wxS("X"));
    for (const wxString& other : Numbered(4))
        pool.Add(other);
    EXPECT_EQ(pool.CountOf(wxS("X")), 2);
    SuggestionPool::Update first = pool.TakeUpdate(0);
    // Four numbered texts plus X listed once gives 5.
    EXPECT_EQ(first.additions.size(), 5u) << "X is listed once";

    pool.Withdraw(wxS("X"));
    EXPECT_EQ(pool.CountOf(wxS("X")), 1);
    // The count drops from 2 to 1, which stays above zero, so no removal is queued.
    EXPECT_TRUE(pool.TakeUpdate(5).removals.empty()) << "one row still offers X";

    pool.Withdraw(wxS("X"));
    // Withdrawing a text that was never added must leave the counts and the pending changes
    // untouched.
    pool.Withdraw(wxS("never offered"));
    EXPECT_EQ(pool.CountOf(wxS("X")), 0);
    // Five rows are shown and one removal is far below any rebuild threshold, so the change comes
    // as a single removal.
    SuggestionPool::Update second = pool.TakeUpdate(5);
    EXPECT_FALSE(second.rebuild);
    EXPECT_EQ(second.removals, std::vector<wxString>{wxS("X")});
    EXPECT_TRUE(second.additions.empty());
}

TEST(SuggestionPool, ChangesUndoneBeforeTheUpdateLeaveNothingPending)
{
    SuggestionPool pool;
    pool.Add(wxS("shown"));
    pool.TakeUpdate(0);

    // An Add undone before the next update must produce neither an addition nor a removal.
    pool.Add(wxS("fleeting"));
    pool.Withdraw(wxS("fleeting"));
    // Withdrawing the only source of a shown text and adding it back must cancel out too, leaving
    // its count at 1.
    pool.Withdraw(wxS("shown"));
    pool.Add(wxS("shown"));
    const SuggestionPool::Update update = pool.TakeUpdate(1);
    EXPECT_FALSE(update.rebuild);
    EXPECT_TRUE(update.additions.empty());
    EXPECT_TRUE(update.removals.empty());
    EXPECT_EQ(pool.CountOf(wxS("shown")), 1);
    EXPECT_EQ(pool.CountOf(wxS("fleeting")), 0);
}

TEST(SuggestionPool, ClearForgetsValuesAndPendingChanges)
{
    SuggestionPool pool;
    pool.Add(wxS("a"));
    pool.TakeUpdate(0);
    pool.Add(wxS("b"));
    pool.Withdraw(wxS("a"));
    // Clear happens after the update had listed "a", so the pending removal of "a" and addition of
    // "b" must both be dropped.
    pool.Clear();
    EXPECT_EQ(pool.CountOf(wxS("a")), 0);
    EXPECT_EQ(pool.CountOf(wxS("b")), 0);
    SuggestionPool::Update update = pool.TakeUpdate(0);
    EXPECT_TRUE(update.additions.empty());
    EXPECT_TRUE(update.removals.empty());
}

TEST(SuggestionPool, RebuildThresholdsFollowTheListSize)
{
    // Each case is a row count, a removal count and whether a rebuild is cheaper; neighbouring
    // cases mark the boundary, e.g. at 40 shown 16 removals stay separate and 17 rebuild, at 100
    // shown 15 stay and 16 rebuild.
    struct Case
    {
        size_t shown, removals;
        bool rebuild;
    } cases[] = {
        {0, 0, false},    {40, 15, false}, {40, 16, false},   {40, 17, true},     {40, 20, true},
        {49, 19, false},  {49, 20, true},  {50, 7, false},    {50, 8, true},      {100, 10, false},
        {100, 15, false}, {100, 16, true}, {100, 20, true},   {749, 112, false},  {749, 113, true},
        {750, 75, false}, {750, 76, true}, {1000, 90, false}, {1000, 100, false}, {1000, 120, true},
    };
    // RebuildIsCheaper is called directly here, without a pool.
    for (const auto& c : cases)
        EXPECT_EQ(RebuildIsCheaper(c.shown, c.removals), c.rebuild)
            << c.shown << " shown, " << c.removals << " removed";
}

// Runs the same boundary decisions through a real pool and checks what each kind of update
// carries.
TEST(SuggestionPool, ManyRemovalsTurnIntoARebuildInOrdinalOrder)
{
    struct Case
    {
        size_t shown, removed;
        bool rebuild;
    } cases[] = {{40, 15, false}, {40, 20, true},    {100, 10, false},
                 {100, 20, true}, {1000, 90, false}, {1000, 120, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.shown << " shown, " << c.removed << " removed");
        SuggestionPool pool;
        const std::vector<wxString> texts = Numbered(c.shown);
        for (const wxString& text : texts)
            pool.Add(text);
        // The first update of a fresh pool lists every text as an addition.
        ASSERT_EQ(pool.TakeUpdate(0).additions.size(), c.shown);
        for (size_t i = 0; i < c.removed; ++i)
            pool.Withdraw(texts[i]);
        // "Zeta" and "alpha" are added after the removals so the update holds both kinds of change
        // and the sort order can be checked.
        pool.Add(wxS("Zeta"));
        pool.Add(wxS("alpha"));

        // A rebuild carries only the full list; separate changes carry only additions and
        // removals, both in character-code order.
        const SuggestionPool::Update update = pool.TakeUpdate(c.shown);
        EXPECT_EQ(update.rebuild, c.rebuild);
        if (c.rebuild)
        {
            // Ordered by character code: upper case before lower case.
            std::vector<wxString> expected = {wxS("Zeta"), wxS("alpha")};
            // The withdrawn texts are the first c.removed ones, so the rest follow the two new
            // texts; "Z" sorts before "a", which sorts before "v".
            expected.insert(expected.end(), texts.begin() + c.removed, texts.end());
            EXPECT_EQ(update.texts, expected);
            EXPECT_TRUE(update.removals.empty());
            EXPECT_TRUE(update.additions.empty());
        }
        else
        {
            EXPECT_EQ(update.removals, std::vector<wxString>(texts.begin(), texts.begin() + c.removed));
            EXPECT_EQ(update.additions, (std::vector<wxString>{wxS("Zeta"), wxS("alpha")}));
            EXPECT_TRUE(update.texts.empty());
        }
        // A second update with no changes in between must be empty, showing that TakeUpdate
        // cleared what it returned.
        const SuggestionPool::Update next = pool.TakeUpdate(c.shown);
        EXPECT_TRUE(next.additions.empty() && next.removals.empty() && !next.rebuild) << "nothing is left pending";
    }
}

TEST(SuggestionPool, AListLongerThanTheMostShownHoldsTheFirstTexts)
{
    // The pool is built with a limit of three listed texts.
    SuggestionPool pool(3);
    for (const wxChar* text : {wxS("d"), wxS("b"), wxS("e"), wxS("a")})
        pool.Add(text);
    // Four texts exceed the limit, so the first update is a rebuild holding the three that sort
    // first.
    SuggestionPool::Update update = pool.TakeUpdate(0);
    EXPECT_TRUE(update.rebuild);
    EXPECT_EQ(update.texts, (std::vector<wxString>{wxS("a"), wxS("b"), wxS("d")}));

    // "f" sorts after the three listed texts and "a" is already listed, so neither changes what is
    // shown.
    pool.Add(wxS("f"));
    pool.Add(wxS("a"));
    update = pool.TakeUpdate(3);
    EXPECT_FALSE(update.rebuild) << "a text past the first three, and a second source of a shown one";
    EXPECT_TRUE(update.additions.empty() && update.removals.empty());

    // "c" sorts between "b" and "d", so the listed three change and a rebuild is sent.
    pool.Add(wxS("c"));
    update = pool.TakeUpdate(3);
    EXPECT_TRUE(update.rebuild);
    EXPECT_EQ(update.texts, (std::vector<wxString>{wxS("a"), wxS("b"), wxS("c")}));

    // Back to three texts: all of them listed, then changes go one by one again.
    for (const wxChar* text : {wxS("d"), wxS("e"), wxS("f")})
        pool.Withdraw(text);
    // After these withdrawals only "a" and "c" remain; the update after the pool was held at its
    // limit is a rebuild listing both.
    pool.Withdraw(wxS("b"));
    update = pool.TakeUpdate(3);
    EXPECT_TRUE(update.rebuild);
    EXPECT_EQ(update.texts, (std::vector<wxString>{wxS("a"), wxS("c")}));
    // "a" was added twice earlier, so it still has two sources.
    EXPECT_EQ(pool.CountOf(wxS("a")), 2);

    // With the pool under its limit and two rows shown, one new text comes as a single addition.
    pool.Add(wxS("b"));
    update = pool.TakeUpdate(2);
    EXPECT_FALSE(update.rebuild);
    EXPECT_EQ(update.additions, std::vector<wxString>{wxS("b")});
}
