/*
 * Keeps a process-wide, mutex-guarded set of files marked unreadable, each known by device, inode,
 * size and modification time, so a file whose size or time changes no longer matches its mark.
 * Path-based calls stat the file first and answer no when stat fails; an atomic flag lets lookups
 * skip the lock while the set is empty.
 */
#include "core/tags/unreadable_files.h"

#include <atomic>
#include <mutex>
#include <set>
#include <tuple>

namespace
{
// Device, inode, size, and modification time in seconds and nanoseconds.
using FileId = std::tuple<dev_t, ino_t, off_t, time_t, long>;

FileId IdOf(const struct stat& info)
{
    return FileId(info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
}

class UnreadableSet
{
public:
    void Add(FileId id)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_files.insert(id);
        m_any = true;
    }

    void Remove(FileId id)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_files.erase(id);
        // The flag follows the set, so removing the last mark returns lookups to the lock-free
        // path.
        m_any = !m_files.empty();
    }

    bool Contains(FileId id) const
    {
        // Every file a scan reads is looked up here; nearly always the set is empty.
        if (!m_any)
            return false;
        std::lock_guard<std::mutex> lock(m_lock);
        return m_files.count(id) != 0;
    }

    bool Empty() const { return !m_any; }

private:
    mutable std::mutex m_lock;
    std::set<FileId> m_files;
    // Read without the lock; Add and Remove set it under the lock after changing the set.
    std::atomic<bool> m_any{false};
};

UnreadableSet& Unreadable()
{
    static UnreadableSet files;
    return files;
}

bool IdOf(const wxString& path, FileId& id)
{
    struct stat info;
    if (stat(path.fn_str(), &info) != 0)
        return false;
    id = IdOf(info);
    return true;
}
}  // namespace

bool MarkUnreadable(const wxString& path)
{
    FileId id;
    if (!IdOf(path, id))
        return false;
    Unreadable().Add(id);
    return true;
}

void ClearUnreadable(const wxString& path)
{
    FileId id;
    if (!Unreadable().Empty() && IdOf(path, id))
        Unreadable().Remove(id);
}

bool AnyFileMarkedUnreadable()
{
    return !Unreadable().Empty();
}

bool IsMarkedUnreadable(const wxString& path)
{
    FileId id;
    return !Unreadable().Empty() && IdOf(path, id) && Unreadable().Contains(id);
}

bool IsMarkedUnreadable(const struct stat& file)
{
    // Takes a filled stat record, so a caller that has just called stat avoids a second one.
    return Unreadable().Contains(IdOf(file));
}
