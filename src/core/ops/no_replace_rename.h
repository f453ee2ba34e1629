#pragma once
// Renaming a file without ever replacing another one, with no gap between a check and the
// rename for another program to slip a file into.

#include <functional>

#include <wx/string.h>

#include "core/ops/file_transfer.h"

// The system calls of a no-replace rename that tests need to make fail on demand.
struct RenameCalls
{
    // renameat2 with RENAME_NOREPLACE, each name relative to its folder's descriptor
    // (AT_FDCWD: the current folder): 0, or -1 with errno (EEXIST when the name is taken,
    // EINVAL when the file system does not support the flag).
    std::function<int(int fromFolder, const char* from, int toFolder, const char* to)> renameNoReplace;
};

RenameCalls SystemRenameCalls();

// Renames `from` to `to`. Fails when another file already has the name `to`. Where the file
// system refuses the no-replace flag, the file is linked under the new name (which fails on
// a taken name as well) and the old name is then removed. A new name that differs only in
// letter case works also on a file system that ignores case; a new name equal to the old one
// leaves the file as it is and succeeds.
TransferResult RenameNoReplace(const wxString& from, const wxString& to,
                               const RenameCalls& calls = SystemRenameCalls());

// RenameNoReplace for a file of the folder open as `folder` (a descriptor, or AT_FDCWD),
// `fromName` and `toName` being the file-system names relative to it of the paths `from`
// and `to`: many renames in one folder then spare the system the walk down the folders to
// it, each time twice.
TransferResult RenameNoReplaceAt(int folder, const char* fromName, const char* toName, const wxString& from,
                                 const wxString& to, const RenameCalls& calls = SystemRenameCalls());

// The failure of a rename for the system error `error`, as RenameNoReplace reports it.
TransferResult RenameFailure(int error);

// Whether `to` is the file `from` itself under a name differing only in letter case, as a
// file system that ignores case sees it.
bool IsSameFileInOtherCase(const wxString& from, const wxString& to);

// Whether the last part of `path` is longer than its folder's file system allows.
bool IsNameTooLong(const wxString& path);
