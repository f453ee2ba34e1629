#include "core/ops/no_replace_rename.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/intl.h>

#include "core/tags/save_io.h"

namespace
{

TransferResult Done()
{
    return TransferResult{true, wxString()};
}

wxString LastPart(const wxString& path)
{
    const size_t slash = path.find_last_of(wxUniChar('/'));
    return slash == wxString::npos ? path : path.substr(slash + 1);
}

// The rename for file systems without the no-replace flag: link() never replaces a file.
int LinkThenUnlink(const char* from, const char* to)
{
    if (::link(from, to) != 0)
        return errno;
    if (::unlink(from) != 0)
    {
        const int error = errno;
        ::unlink(to);
        return error;
    }
    return 0;
}

}  // namespace

TransferResult RenameFailure(int error)
{
    return TransferResult{false, _("Cannot rename the file") + wxS(": ") + wxString::FromUTF8(std::strerror(error))};
}

RenameCalls SystemRenameCalls()
{
    return RenameCalls{
        [](const char* from, const char* to) { return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE); }};
}

TransferResult RenameNoReplace(const wxString& from, const wxString& to, const RenameCalls& calls)
{
    const wxCharBuffer source = from.fn_str();
    const wxCharBuffer target = to.fn_str();
    if (!source.data() || !target.data())
        return RenameFailure(EILSEQ);  // a name the system's file name encoding cannot hold
    if (from == to)
    {
        struct stat info;
        return ::lstat(source, &info) == 0 ? Done() : RenameFailure(errno);
    }
    // Announced as a save announces its steps (save_io.h), so that a test can watch a pass.
    saveio::BeforeWrite(1);
    int error = calls.renameNoReplace(source, target) == 0 ? 0 : errno;
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP)
        error = LinkThenUnlink(source, target);
    // A file system that ignores case finds the file itself under its new name. There no
    // other file can hold that name, so a plain rename cannot replace one.
    if (error == EEXIST && IsSameFileInOtherCase(from, to))
        error = ::rename(source, target) == 0 ? 0 : errno;
    return error == 0 ? Done() : RenameFailure(error);
}

bool IsSameFileInOtherCase(const wxString& from, const wxString& to)
{
    if (!LastPart(from).IsSameAs(LastPart(to), false))
        return false;
    struct stat source;
    struct stat target;
    return ::lstat(from.fn_str(), &source) == 0 && ::lstat(to.fn_str(), &target) == 0 &&
           source.st_dev == target.st_dev && source.st_ino == target.st_ino;
}

bool IsNameTooLong(const wxString& path)
{
    const size_t slash = path.find_last_of(wxUniChar('/'));
    const wxString folder = slash == wxString::npos ? wxString(wxS("."))
                            : slash == 0            ? wxString(wxS("/"))
                                                    : path.substr(0, slash);
    long limit = ::pathconf(folder.fn_str(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = NAME_MAX;
    const wxCharBuffer name = LastPart(path).fn_str();
    return name.data() && std::strlen(name.data()) > size_t(limit);
}
