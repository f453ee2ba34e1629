/*
 * Tests the suggestion drop-down of ComboBox. Values are counted per source, so a value stays
 * listed until every add of it has been withdrawn, and changes reach the list only in timed
 * batches. The fixture counts each batch through the event the frame receives. WaitForBatch waits
 * for that count to grow, so a test must call it after the changes it wants to see. Listed sorts
 * what is shown, so comparisons ignore the drop-down's own order.
 */
#include "support/gui_test.h"

#include <wx/frame.h>

#include "gui/nav/combo_box.h"
#include "gui/nav/combo_box_timer.h"

namespace
{

class ComboBoxTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("combo"));
        // Every batch shown by a combo of this frame bumps m_batches, which WaitForBatch watches.
        m_frame->Bind(wxEVT_COMBO_SUGGESTIONS_SHOWN, [this](wxCommandEvent&) { ++m_batches; });
    }
    void TearDown() override
    {
        // Destroying the frame also destroys the combos made on it, so the tests never delete
        // them.
        m_frame->Destroy();
        GuiTest::TearDown();
    }

    ComboBox* MakeCombo(const wxArrayString& choices = wxArrayString())
    {
        auto* combo = new ComboBox(m_frame, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, choices, wxCB_SORT);
        m_frame->Show();
        return combo;
    }

    // Waits for the batch started by the last change to reach the drop-down.
    void WaitForBatch()
    {
        // Read before pumping, so that only a batch arriving after this call ends the wait.
        const int before = m_batches;
        ASSERT_TRUE(PumpUntil([&] { return m_batches > before; }));
    }

    static std::vector<wxString> Listed(const ComboBox* combo)
    {
        std::vector<wxString> items;
        for (unsigned int i = 0; i < combo->GetCount(); ++i)
            items.push_back(combo->GetString(i));
        std::sort(items.begin(), items.end());
        return items;
    }

    wxFrame* m_frame = nullptr;
    int m_batches = 0;
};

// Zero-padding keeps string order the same as the order of i, so a sorted Listed can be compared
// with values directly. "value 009" sorts before "value 010", while an unpadded "value 9" would
// sort after "value 10".
std::vector<wxString> Values(size_t count, const wchar_t* pattern = L"value %03zu")
{
    std::vector<wxString> values;
    for (size_t i = 0; i < count; ++i)
        values.push_back(wxString::Format(pattern, i));
    return values;
}

}  // namespace

TEST_F(ComboBoxTest, ValueStaysWhileAnySourceOffersIt)
{
    ComboBox* combo = MakeCombo();
    combo->AddSuggestion(wxS("X"));
    combo->AddSuggestion(wxS("X"));
    WaitForBatch();
    EXPECT_EQ(Listed(combo), std::vector<wxString>{wxS("X")});

    // One of the two adds is withdrawn and one is left, so X is still listed.
    combo->WithdrawSuggestion(wxS("X"));
    WaitForBatch();
    EXPECT_EQ(Listed(combo), std::vector<wxString>{wxS("X")});

    combo->WithdrawSuggestion(wxS("X"));
    WaitForBatch();
    EXPECT_TRUE(Listed(combo).empty());
}

TEST_F(ComboBoxTest, BurstOfChangesReachesTheListInOneBatch)
{
    ComboBox* combo = MakeCombo();
    const std::vector<wxString> values = Values(300);
    for (const wxString& value : values)
        combo->AddSuggestion(value);
    EXPECT_EQ(combo->GetCount(), 0u) << "nothing is shown before the batch";
    WaitForBatch();
    // Pumping three delays past the first batch gives any second batch time to arrive, so a count
    // of 1 shows that all 300 adds went in one batch.
    Pump(3 * ComboBoxTimer::kDelayMs);
    EXPECT_EQ(m_batches, 1);
    EXPECT_EQ(Listed(combo), values);
}

TEST_F(ComboBoxTest, ManyRemovalsRebuildTheListAndKeepTheFixedChoicesAndText)
{
    // 40 pool values plus the fixed choice: removing 20 of the 41 shown crosses the threshold.
    wxArrayString fixed;
    fixed.Add(wxS("%1/%2"));
    ComboBox* combo = MakeCombo(fixed);
    combo->ChangeValue(wxS("typed text"));
    const std::vector<wxString> values = Values(40);
    for (const wxString& value : values)
        combo->AddSuggestion(value);
    WaitForBatch();
    ASSERT_EQ(combo->GetCount(), 41u);

    for (size_t i = 0; i < 20; ++i)
        combo->WithdrawSuggestion(values[i]);
    WaitForBatch();
    std::vector<wxString> expected(values.begin() + 20, values.end());
    // The fixed choice comes first because '%' sorts before 'v', which matches the sort Listed
    // applies.
    expected.insert(expected.begin(), wxS("%1/%2"));
    EXPECT_EQ(Listed(combo), expected);
    EXPECT_EQ(combo->GetValue(), wxS("typed text"));
}

TEST_F(ComboBoxTest, RemovalTellsValuesApartByCase)
{
    ComboBox* combo = MakeCombo();
    for (const wxString& value : Values(10))
        combo->AddSuggestion(value);
    combo->AddSuggestion(wxS("Abba"));
    combo->AddSuggestion(wxS("ABBA"));
    WaitForBatch();

    combo->WithdrawSuggestion(wxS("ABBA"));
    WaitForBatch();
    EXPECT_EQ(combo->FindString(wxS("ABBA"), true), wxNOT_FOUND);
    EXPECT_NE(combo->FindString(wxS("Abba"), true), wxNOT_FOUND);
    // Ten generated values plus Abba make 11 rows.
    EXPECT_EQ(combo->GetCount(), 11u);
}

TEST_F(ComboBoxTest, ClearEmptiesListAndPoolButNotTheText)
{
    ComboBox* combo = MakeCombo();
    combo->AddSuggestion(wxS("shown"));
    WaitForBatch();
    combo->AddSuggestion(wxS("pending"));
    combo->ChangeValue(wxS("being edited"));

    combo->ClearSuggestions();
    EXPECT_EQ(combo->GetCount(), 0u);
    EXPECT_EQ(combo->SuggestionCount(wxS("shown")), 0);
    EXPECT_EQ(combo->GetValue(), wxS("being edited"));
    Pump(3 * ComboBoxTimer::kDelayMs);
    EXPECT_EQ(combo->GetCount(), 0u) << "a change pending before the clear must not come back";
}

TEST_F(ComboBoxTest, AHugeSelectionListsTheFirstValuesOnly)
{
    ComboBox* combo = MakeCombo();
    // Five digits keep string order equal to creation order for this larger count.
    const std::vector<wxString> values = Values(kMostSuggestionsShown + 500, L"value %05zu");
    for (const wxString& value : values)
        combo->AddSuggestion(value);
    WaitForBatch();
    EXPECT_EQ(Listed(combo), std::vector<wxString>(values.begin(), values.begin() + kMostSuggestionsShown));
    EXPECT_EQ(combo->SuggestionCount(values.back()), 1) << "the pool keeps every value";

    for (size_t i = 0; i < 600; ++i)
        combo->WithdrawSuggestion(values[i]);
    WaitForBatch();
    // After 600 withdrawals the pool holds kMostSuggestionsShown - 100 values, fewer than the cap,
    // so every value from index 600 on is shown.
    EXPECT_EQ(Listed(combo), std::vector<wxString>(values.begin() + 600, values.end()));
}

