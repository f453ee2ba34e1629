#pragma once
// Files this process must never parse: those whose reading killed or stalled a reader process
// (see reader_pool.h). TagLib has faults that a crafted file can trigger (a stack overflow, an
// inflation without a cap), so a file that brought a reader down is not opened here afterwards,
// unless a later read in a reader process succeeds. A file is known by its device and inode,
// so a rename does not free it, and by its size and modification time: a file written since,
// or a new file that got the inode of a deleted one, was not what the reader met. Any thread.

#include <sys/stat.h>

#include <wx/string.h>

// False when the file cannot be found (there is then nothing to mark).
bool MarkUnreadable(const wxString& path);
void ClearUnreadable(const wxString& path);
// Whether any file is marked: nearly never, so a caller about to clear many can skip the work.
bool AnyFileMarkedUnreadable();
bool IsMarkedUnreadable(const wxString& path);
bool IsMarkedUnreadable(const struct stat& file);
