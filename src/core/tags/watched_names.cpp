/*
 * Keeps the matching names of one folder cached behind an inotify queue. In starts a new watch and
 * reads the folder when the folder differs, the process is a forked child, or no queue is open.
 * Otherwise it drains the queue and reads the folder again only if some notice arrived. A lost
 * watch or a failed read closes the queue, so the next call starts over. The mutex serialises all
 * of this.
 */
#include "core/tags/watched_names.h"

#include <cerrno>
#include <cstdint>

#include <dirent.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace
{
constexpr uint32_t namesChange = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;
// The watch itself is gone (the folder was removed or moved) or notices were dropped.
constexpr uint32_t watchLost = IN_IGNORED | IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF;
}  // namespace

WatchedNames::~WatchedNames()
{
    Close();
}

std::vector<std::string> WatchedNames::In(const std::string& folder)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    // Without a queue, because inotify failed or the queue was closed, every call goes through
    // Watch and so reads the folder afresh.
    if (m_owner != getpid() || folder != m_folder || m_notices < 0)
        Watch(folder);
    else if (!Unchanged())
        Read();
    return m_names;
}

bool WatchedNames::Unchanged()
{
    alignas(inotify_event) char buffer[4096];
    bool unchanged = true;
    for (;;)
    {
        const ssize_t size = read(m_notices, buffer, sizeof buffer);
        if (size < 0 && errno == EINTR)
            continue;
        // EAGAIN on the nonblocking queue means it is drained, so the answer is whether any notice
        // was seen so far.
        if (size < 0 && errno == EAGAIN)
            return unchanged;
        if (size <= 0)
            break;
        unchanged = false;
        for (ssize_t at = 0; at < size;)
        {
            const auto* notice = reinterpret_cast<const inotify_event*>(buffer + at);
            if (notice->mask & watchLost)
            {
                // Read afresh at the next call, under a new watch.
                Close();
                return false;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
        }
    }
    Close();
    return false;
}

void WatchedNames::Watch(const std::string& folder)
{
    Close();
    m_folder = folder;
    m_owner = getpid();
    // Watched before it is read: a change made between the two is then noticed.
    m_notices = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_notices >= 0 && inotify_add_watch(m_notices, folder.c_str(), namesChange) < 0)
        Close();
    Read();
}

void WatchedNames::Read()
{
    m_names.clear();
    DIR* handle = opendir(m_folder.c_str());
    if (!handle)
        return;
    while (const dirent* entry = readdir(handle))
    {
        const std::string name = entry->d_name;
        // Only names longer than the suffix count: with the suffix ".tmp", "a.tmp" is kept but a
        // name that is just ".tmp" is not.
        if (name.size() > m_suffix.size() &&
            name.compare(name.size() - m_suffix.size(), m_suffix.size(), m_suffix) == 0)
            m_names.push_back(name);
    }
    closedir(handle);
}

void WatchedNames::Close()
{
    if (m_notices >= 0)
        close(m_notices);
    m_notices = -1;
}
