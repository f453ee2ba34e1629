#include "core/tags/xattr_copy.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <sys/xattr.h>

namespace
{
// Calls `query` (an flistxattr or fgetxattr into the buffer) with a buffer large enough;
// the bytes it filled, or -1 with errno set.
template <class Query>
ssize_t QueryGrowing(std::vector<char>& buffer, Query query)
{
    for (;;)
    {
        const ssize_t needed = query(nullptr, 0);
        if (needed <= 0)
            return needed;
        buffer.resize(static_cast<size_t>(needed));
        const ssize_t got = query(buffer.data(), buffer.size());
        // The attribute may have grown in between; ask again.
        if (got >= 0 || errno != ERANGE)
            return got;
    }
}

// The names of the file's attributes; false with errno set when they cannot be listed.
bool ListNames(int fd, std::vector<std::string>& names)
{
    std::vector<char> list;
    const ssize_t listed = QueryGrowing(list, [&](char* b, size_t n) { return flistxattr(fd, b, n); });
    if (listed < 0)
        return errno == ENOTSUP;
    for (const char* name = list.data(); name < list.data() + listed; name += std::strlen(name) + 1)
        names.emplace_back(name);
    return true;
}
}  // namespace

int CopyExtendedAttributes(int from, int to)
{
    std::vector<std::string> names;
    std::vector<std::string> copyNames;
    if (!ListNames(from, names) || !ListNames(to, copyNames))
        return errno;
    // What the copy got from its folder (a default ACL) and the original does not have.
    for (const std::string& name : copyNames)
        if (std::find(names.begin(), names.end(), name) == names.end())
            fremovexattr(to, name.c_str());
    std::vector<char> value;
    for (const std::string& name : names)
    {
        const ssize_t size =
            QueryGrowing(value, [&](char* b, size_t n) { return fgetxattr(from, name.c_str(), b, n); });
        if (size < 0)
            return errno;
        if (fsetxattr(to, name.c_str(), value.data(), static_cast<size_t>(size), 0) != 0)
            return errno;
    }
    return 0;
}
