#pragma once
// Copying and moving one file without ever leaving a half-written file at the target or
// losing the source: a copy is written beside the target under a temporary name, checked
// and then renamed over the target; a move that cannot be a rename (another file system)
// is such a copy followed by removing the source.

#include <cstddef>
#include <functional>

#include <wx/string.h>

struct TransferResult
{
    bool ok = false;
    wxString message;  // why it failed; empty on success
};

// A copy, or a moved link, is first made beside its target under a temporary name of this
// many bytes (".kestrel-copy-" and six more characters), then renamed to the target's name.
constexpr size_t kTransferTempNameLength = 20;

// The system calls a transfer makes that tests need to make fail on demand.
struct FileSystemCalls
{
    std::function<int(const char* from, const char* to)> rename;  // returns 0 or -1 with errno
};

FileSystemCalls SystemFileCalls();

// Copies `from` to `to`, replacing a file already at `to`. The copy gets the source's access
// rights; with `keepTimes` also its access and modification times.
TransferResult CopyFileReplacing(const wxString& from, const wxString& to, bool keepTimes,
                                 const FileSystemCalls& calls = SystemFileCalls());

// Moves `from` to `to`, replacing a file already at `to`. Across file systems: copies, checks
// that the copy has the source's size, and only then removes the source; a symbolic link is
// made again at the target with the same text, as a rename would keep it. When any step fails
// the source is still in place.
TransferResult MoveFileReplacing(const wxString& from, const wxString& to,
                                 const FileSystemCalls& calls = SystemFileCalls());
