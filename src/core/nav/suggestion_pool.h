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

class SuggestionPool
{
public:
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

    // The update that brings a list of `shown` items in line with the pool; the pending
    // changes are then considered shown.
    Update TakeUpdate(size_t shown);

private:
    mutable std::mutex m_lock;
    std::map<wxString, int> m_counts;
    // Kept disjoint: a text withdrawn before its addition was shown cancels the addition (and
    // the other way round), so the list never keeps a text the pool no longer has.
    std::set<wxString> m_additions;
    std::set<wxString> m_removals;
};
