#include "core/list/walk_into_pool.h"

#include "core/list/dir_walk.h"
#include "core/list/reader_pool.h"

namespace
{
// The walk looks at a file or folder in a few microseconds, a reader reads a file in tens and
// has a hundred queued: the readers are looked after often enough at this spacing, and the
// walk is hardly slowed by it.
constexpr unsigned kEntriesBetweenFeeds = 32;

class PoolFeeder : public wxDirTraverserMp3
{
public:
    PoolFeeder(std::deque<wxString>& found, bool recursive, const std::atomic<bool>* stop, ReaderPool& pool)
        : wxDirTraverserMp3(found, recursive, stop), m_found(found), m_pool(pool)
    {
    }

    wxDirTraverseResult OnFile(const wxString& path) override
    {
        const size_t before = m_found.size();
        const wxDirTraverseResult answer = wxDirTraverserMp3::OnFile(path);
        if (m_found.size() != before)
        {
            m_pool.AddPath(m_found.back());
            // The readers start with the first file.
            if (m_pool.GetPathCount() == 1)
                m_pool.Feed();
        }
        LookAfterReaders();
        return answer;
    }

    wxDirTraverseResult OnDir(const wxString& path) override
    {
        LookAfterReaders();
        return wxDirTraverserMp3::OnDir(path);
    }

private:
    void LookAfterReaders()
    {
        if (++m_entries % kEntriesBetweenFeeds == 0)
            m_pool.Feed();
    }

    const std::deque<wxString>& m_found;
    ReaderPool& m_pool;
    unsigned m_entries = 0;
};
}  // namespace

std::vector<size_t> WalkIntoPool(const wxString& root, bool recursive, const std::atomic<bool>* stop,
                                 std::deque<wxString>& found, ReaderPool& pool)
{
    PoolFeeder feeder(found, recursive, stop, pool);
    WalkFolderTree(root, feeder);
    std::vector<size_t> order = OrdinalOrder(found);
    pool.EndOfPaths(order);
    return order;
}
