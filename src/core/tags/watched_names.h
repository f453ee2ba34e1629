#pragma once
// The names in one folder that end with a given suffix, read again only when the kernel says
// the folder changed (inotify), so that asking before every save of a batch costs one read
// of a notice queue instead of a read of the folder. Where no notice can be had, the folder
// is read at each call.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

class WatchedNames
{
public:
    explicit WatchedNames(std::string suffix) : m_suffix(std::move(suffix)) {}
    ~WatchedNames();
    WatchedNames(const WatchedNames&) = delete;
    WatchedNames& operator=(const WatchedNames&) = delete;

    // The names (without the folder) in `folder` that end with the suffix, as they are now.
    std::vector<std::string> In(const std::string& folder);

private:
    // Whether notices came since the last call; false also when the watch is gone.
    bool Unchanged();
    void Watch(const std::string& folder);
    void Read();
    void Close();

    const std::string m_suffix;
    std::mutex m_lock;
    std::string m_folder;
    // A child process gets notices of its own: the queue it inherits is its parent's.
    pid_t m_owner = 0;
    int m_notices = -1;
    std::vector<std::string> m_names;
};
