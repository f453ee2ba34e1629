#include "core/list/pseudo_file_system.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

namespace
{
// The type name /proc/self/mountinfo gives the mount of `device`; "" when it is not listed.
// A line reads: id parent major:minor root mount-point options [optional fields] - type source ...
std::string MountTypeOf(dev_t device)
{
    std::ifstream mounts("/proc/self/mountinfo");
    std::string line;
    while (std::getline(mounts, line))
    {
        std::istringstream fields(line);
        std::string id, parent, numbers;
        fields >> id >> parent >> numbers;
        unsigned major = 0, minor = 0;
        if (std::sscanf(numbers.c_str(), "%u:%u", &major, &minor) != 2 || makedev(major, minor) != device)
            continue;
        const std::string::size_type separator = line.find(" - ");
        if (separator == std::string::npos)
            return std::string();
        std::istringstream rest(line.substr(separator + 3));
        std::string type;
        rest >> type;
        return type;
    }
    return std::string();
}
}  // namespace

bool IsPseudoFileSystem(const std::string& folder, dev_t device)
{
    struct statfs info;
    if (statfs(folder.c_str(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type))
    {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case PSTOREFS_MAGIC:
    case BPF_FS_MAGIC:
    case EFIVARFS_MAGIC:
    case BINFMTFS_MAGIC:
    case NSFS_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
    case RDTGROUP_SUPER_MAGIC:
    case DEVMEM_MAGIC: return true;
    // devtmpfs reports itself as tmpfs, which also holds ordinary files (/tmp); only the
    // mount table tells the two apart.
    case TMPFS_MAGIC: return MountTypeOf(device) == "devtmpfs";
    default: return false;
    }
}
