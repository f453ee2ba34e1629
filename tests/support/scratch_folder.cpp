/*
 * Creates a unique folder with mkdtemp and, at destruction, walks it twice: first making every
 * folder accessible, then removing entries depth-first.
 */
#include "support/scratch_folder.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <ftw.h>
#include <sys/stat.h>

std::string TemporaryFolder()
{
    const char* tmpdir = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    return tmpdir && *tmpdir ? std::string(tmpdir) : std::string("/tmp");
}

ScratchFolder::ScratchFolder(const char* prefix)
{
    std::string pattern = TemporaryFolder() + "/" + prefix + "-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // On failure the path stays empty and the destructor does nothing.
    if (mkdtemp(name.data()))
    {
        SetPath(name.data());
        // mkdtemp creates the folder with mode 0700.
        chmod(name.data(), 0755);
    }
}

ScratchFolder::~ScratchFolder()
{
    if (Utf8().empty())
        return;
    // Folders the test made unreadable or read-only must be opened up again before their
    // entries can go.
    nftw(
        Utf8().c_str(),
        [](const char* path, const struct stat*, int type, FTW*) {
            // Also opens folders the walk could not read.
            if (type == FTW_D || type == FTW_DNR)
                chmod(path, 0755);
            return 0;
        },
        16, FTW_PHYS);
    // FTW_DEPTH removes entries before their folder, and FTW_PHYS removes symbolic links
    // themselves, not their targets.
    nftw(
        Utf8().c_str(), [](const char* path, const struct stat*, int, FTW*) { return remove(path); }, 16,
        FTW_DEPTH | FTW_PHYS);
}
