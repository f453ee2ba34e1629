#include "core/ops/no_replace_rename.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/intl.h>

#include "core/app/file_name_encoding.h"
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
int LinkThenUnlink(int folder, const char* from, const char* to)
{
    if (::linkat(folder, from, folder, to, 0) != 0)
        return errno;
    if (::unlinkat(folder, from, 0) != 0)
    {
        const int error = errno;
        ::unlinkat(folder, to, 0);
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
    return RenameCalls{[](int fromFolder, const char* from, int toFolder, const char* to) {
        return ::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE);
    }};
}

TransferResult RenameNoReplace(const wxString& from, const wxString& to, const RenameCalls& calls)
{
    std::string source;
    std::string target;
    if (!AppendFileSystemName(source, from) || !AppendFileSystemName(target, to))
        return RenameFailure(EILSEQ);  // a name the system's file name encoding cannot hold
    return RenameNoReplaceAt(AT_FDCWD, source.c_str(), target.c_str(), from, to, calls);
}

TransferResult RenameNoReplaceAt(int folder, const char* fromName, const char* toName, const wxString& from,
                                 const wxString& to, const RenameCalls& calls)
{
    if (std::strcmp(fromName, toName) == 0)
    {
        struct stat info;
        return ::fstatat(folder, fromName, &info, AT_SYMLINK_NOFOLLOW) == 0 ? Done() : RenameFailure(errno);
    }
    // Announced as a save announces its steps (save_io.h), so that a test can watch a pass.
    saveio::BeforeWrite(1);
    int error = calls.renameNoReplace(folder, fromName, folder, toName) == 0 ? 0 : errno;
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP)
        error = LinkThenUnlink(folder, fromName, toName);
    // A file system that ignores case finds the file itself under its new name. There no
    // other file can hold that name, so a plain rename cannot replace one.
    if (error == EEXIST && IsSameFileInOtherCase(from, to))
        error = ::renameat(folder, fromName, folder, toName) == 0 ? 0 : errno;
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
