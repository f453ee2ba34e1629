/*
 * Counts how many sources offer each text in an ordered map. Texts that appeared or vanished since
 * the last update are kept in two sets that cancel each other. TakeUpdate, under the same lock as
 * the edits, turns these into either a full rebuild or lists of removals and additions. Once the
 * pool holds more than the shown limit, it switches to a cut mode that rebuilds only when the
 * first texts change.
 */
#include "core/nav/suggestion_pool.h"

#include <algorithm>

namespace
{

// Fraction of the shown items above which pending removals are cheaper done as a rebuild;
// larger lists make each single removal's search dearer.
double RebuildThreshold(size_t shown)
{
    if (shown < 50)
        return 0.4;
    if (shown < 750)
        return 0.15;
    return 0.1;
}

}  // namespace

bool RebuildIsCheaper(size_t shown, size_t removals)
{
    // A shown count of 0 gives false without dividing. With 100 shown, 20 removals give 0.2, which
    // is above 0.15, so a rebuild is chosen.
    return shown > 0 && static_cast<double>(removals) / shown > RebuildThreshold(shown);
}

void SuggestionPool::Add(const wxString& text)
{
    std::lock_guard<std::mutex> guard(m_lock);
    int& count = m_counts[text];
    // Only the first source changes the list. If a removal of this text was still pending, the two
    // cancel out and the list already holds the text.
    if (++count == 1 && m_removals.erase(text) == 0)
        m_additions.insert(text);
}

void SuggestionPool::Withdraw(const wxString& text)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_counts.find(text);
    if (it == m_counts.end())
        return;
    if (--it->second > 0)
        return;
    m_counts.erase(it);
    if (m_additions.erase(text) == 0)
        m_removals.insert(text);
}

void SuggestionPool::Clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_counts.clear();
    m_additions.clear();
    m_removals.clear();
    m_cutShown.clear();
    m_cut = false;
}

int SuggestionPool::CountOf(const wxString& text) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_counts.find(text);
    return it == m_counts.end() ? 0 : it->second;
}

SuggestionPool::Update SuggestionPool::TakeCutUpdate()
{
    std::vector<wxString> first;
    // This runs with m_lock already held by TakeUpdate. Because m_counts is a sorted map, its
    // first m_mostShown keys are the texts to show.
    first.reserve(std::min(m_counts.size(), m_mostShown));
    for (auto it = m_counts.begin(); it != m_counts.end() && first.size() < m_mostShown; ++it)
        first.push_back(it->first);
    Update update;
    // Changes to texts past the first ones leave the list as it is.
    if (!m_cut || first != m_cutShown)
    {
        update.rebuild = true;
        update.texts = first;
    }
    m_cut = m_counts.size() > m_mostShown;
    m_cutShown = m_cut ? std::move(first) : std::vector<wxString>();
    return update;
}

SuggestionPool::Update SuggestionPool::TakeUpdate(size_t shown)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_cut || m_counts.size() > m_mostShown)
    {
        Update update = TakeCutUpdate();
        m_removals.clear();
        m_additions.clear();
        return update;
    }
    Update update;
    update.rebuild = RebuildIsCheaper(shown, m_removals.size());
    if (update.rebuild)
    {
        update.texts.reserve(m_counts.size());
        for (const auto& entry : m_counts)
            update.texts.push_back(entry.first);
    }
    else
    {
        update.removals.assign(m_removals.begin(), m_removals.end());
        update.additions.assign(m_additions.begin(), m_additions.end());
    }
    m_removals.clear();
    m_additions.clear();
    return update;
}
