#pragma once
// The values a drop-down list offers, each counted by the number of sources offering it, with
// the changes not yet shown kept for one batched update of the list.

#include <map>
#include <mutex>
#include <set>
#include <vector>

#include <wx/string.h>

// Whether removing `removals` items from a list of `shown` items one by one (each removal
// searches the list) costs more than refilling it.
bool RebuildIsCheaper(size_t shown, size_t removals);

// The most texts a drop-down lists. The toolkit's drop-down spends time in proportion to its
// length on every item added or removed, so filling it with the 20,000 titles of a 20,000-row
// selection froze the window for minutes; a list this long fills in about a tenth of a second.
// A pool holding more texts lists its first ones, in ordinal order.
constexpr size_t kMostSuggestionsShown = 1000;

class SuggestionPool
{
public:
    explicit SuggestionPool(size_t mostShown = kMostSuggestionsShown) : m_mostShown(mostShown) {}

    // What to do to the shown list so that it matches the pool again.
    struct Update
    {
        bool rebuild = false;
        std::vector<wxString> texts;      // rebuild: every text, in ordinal order
        std::vector<wxString> removals;   // otherwise: texts to delete from the list
        std::vector<wxString> additions;  // otherwise: texts to append to the list
    };

    // One more source offers text.
    void Add(const wxString& text);
    // One source no longer offers text; a text nobody offers changes nothing.
    void Withdraw(const wxString& text);
    // Forgets every text and every pending change (the caller empties its list too).
    void Clear();

    // How many sources offer text (0 when none).
    int CountOf(const wxString& text) const;

    // The update that brings a list of `shown` items in line with the pool (with at most
    // `mostShown` of its texts); the pending changes are then considered shown.
    Update TakeUpdate(size_t shown);

private:
    // The update of a list that holds, or is to hold, only the first texts of the pool.
    Update TakeCutUpdate();

    const size_t m_mostShown;
    mutable std::mutex m_lock;
    std::map<wxString, int> m_counts;
    // Kept disjoint: a text withdrawn before its addition was shown cancels the addition (and
    // the other way round), so the list never keeps a text the pool no longer has.
    std::set<wxString> m_additions;
    std::set<wxString> m_removals;
    // While the pool holds more texts than are shown: the texts the list shows.
    std::vector<wxString> m_cutShown;
    bool m_cut = false;
};
