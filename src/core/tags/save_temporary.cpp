#include "core/tags/save_temporary.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/tags/save_io.h"

namespace
{
const char prefix[] = ".kestrel-";
constexpr size_t prefixLength = sizeof prefix - 1;
constexpr size_t randomLength = 6;

// The pid in a temporary's name, or 0 for a name that is not one.
pid_t PidOfName(const char* name)
{
    if (std::strncmp(name, prefix, prefixLength) != 0)
        return 0;
    const char* digits = name + prefixLength;
    const char* end = digits;
    while (*end >= '0' && *end <= '9')
        ++end;
    if (end == digits || end - digits > 10 || *end != '-')
        return 0;
    const char* random = end + 1;
    for (size_t i = 0; i < randomLength; ++i)
        if (random[i] == '\0' || random[i] == '.' || random[i] == '/')
            return 0;
    const char rest = random[randomLength];
    if (rest != '\0' && rest != '.')
        return 0;
    return static_cast<pid_t>(std::strtol(digits, nullptr, 10));
}

const char* BaseName(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return path.c_str() + (slash == std::string::npos ? 0 : slash + 1);
}

// When the process started, in seconds since the epoch; 0 when that cannot be told.
time_t ProcessStart(pid_t pid)
{
    char statPath[64];
    std::snprintf(statPath, sizeof statPath, "/proc/%d/stat", static_cast<int>(pid));
    FILE* stat = std::fopen(statPath, "r");
    if (!stat)
        return 0;
    char line[1024];
    const bool read = std::fgets(line, sizeof line, stat) != nullptr;
    std::fclose(stat);
    // The command name in parentheses may hold spaces; the fields after it are plain.
    const char* close = read ? std::strrchr(line, ')') : nullptr;
    unsigned long long startTicks = 0;
    if (!close ||
        std::sscanf(close + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                    &startTicks) != 1)
        return 0;
    struct timespec sinceBoot;
    struct timespec now;
    if (clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0 || clock_gettime(CLOCK_REALTIME, &now) != 0)
        return 0;
    const long ticks = sysconf(_SC_CLK_TCK);
    return now.tv_sec - sinceBoot.tv_sec + static_cast<time_t>(startTicks / static_cast<unsigned long long>(ticks));
}

bool MakerIsGone(pid_t pid, const struct stat& temporary)
{
    if (pid == getpid())
        return false;
    if (kill(pid, 0) != 0 && errno == ESRCH)
        return true;
    // A process that started after the temporary was last written did not write it; the
    // second of slack covers the rounding of the start time.
    const time_t started = ProcessStart(pid);
    return started != 0 && started > temporary.st_mtim.tv_sec + 1;
}
}  // namespace

bool IsSaveTemporary(const wxString& path)
{
    const std::string name(path.AfterLast(wxS('/')).fn_str().data());
    return PidOfName(name.c_str()) != 0;
}

std::string ExtensionOf(const std::string& file)
{
    const std::string::size_type slash = file.rfind('/');
    const std::string::size_type dot = file.rfind('.');
    const bool none = dot == std::string::npos || (slash != std::string::npos && dot <= slash + 1) || dot == 0;
    return none ? std::string() : file.substr(dot);
}

int CreateSaveTemporary(const std::string& folder, const std::string& extension, std::string& path)
{
    char head[64];
    std::snprintf(head, sizeof head, "%s%d-", prefix, static_cast<int>(getpid()));
    std::string name = folder + "/" + head + std::string(randomLength, 'X') + extension;
    const int fd = mkostemps(&name[0], static_cast<int>(extension.size()), O_CLOEXEC);
    if (fd >= 0)
        path = name;
    return fd;
}

bool RemoveStaleSaveTemporary(const std::string& path)
{
    const pid_t pid = PidOfName(BaseName(path));
    struct stat info;
    if (pid == 0 || lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !MakerIsGone(pid, info))
        return false;
    return saveio::Remove(path) == 0;
}

void RemoveStaleSaveTemporariesOf(const std::string& folder)
{
    // A folder whose entries have not changed since it was last cleared (its modification
    // time is the same) holds no new temporary, so saving many files of one folder reads it
    // once.
    static std::mutex mutex;
    static std::map<std::string, struct timespec> cleared;
    struct stat info;
    if (stat(folder.c_str(), &info) != 0)
        return;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto seen = cleared.find(folder);
        if (seen != cleared.end() && seen->second.tv_sec == info.st_mtim.tv_sec &&
            seen->second.tv_nsec == info.st_mtim.tv_nsec)
            return;
        cleared[folder] = info.st_mtim;
    }
    DIR* handle = opendir(folder.c_str());
    if (!handle)
        return;
    while (const dirent* entry = readdir(handle))
        if (PidOfName(entry->d_name) != 0)
            RemoveStaleSaveTemporary(folder + "/" + entry->d_name);
    closedir(handle);
}
