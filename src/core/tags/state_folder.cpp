#include "core/tags/state_folder.h"

#include <cerrno>
#include <cstdlib>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
        return user->pw_dir;
    return std::string();
}

// Makes `path` and its missing parents; 0 or an errno.
int MakeFolders(const std::string& path)
{
    for (std::string::size_type slash = path.find('/', 1);; slash = path.find('/', slash + 1))
    {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
        if (slash == std::string::npos)
            return 0;
    }
}
}  // namespace

std::string StateFolderPath()
{
    // The base directory specification wants an absolute path; anything else is ignored.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/')
        return std::string(state) + "/kestrel";
    if (const std::string home = HomeFolder(); !home.empty())
        return home + "/.local/state/kestrel";
    return std::string();
}

std::string StateFolder(int& err)
{
    const std::string folder = StateFolderPath();
    if (folder.empty())
    {
        err = ENOENT;
        return std::string();
    }
    struct stat info;
    // Every save asks: the folder is there nearly always, and one look is enough then.
    if (stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
    {
        err = 0;
        return folder;
    }
    err = MakeFolders(folder);
    if (err == 0 && (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)))
        err = ENOTDIR;
    return err == 0 ? folder : std::string();
}
