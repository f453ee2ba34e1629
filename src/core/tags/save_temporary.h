#pragma once
// The working copies a save makes beside a file (or in the state folder): how they are
// named, so that a folder scan never lists one, and how the ones left by a killed process
// are found and removed.
//
// A temporary is named ".kestrel-<pid>-<six random characters>" followed by the extension
// of the file it stands in for (TagLib picks the file type by it): the process id tells
// whether the process that made it is still at work.

#include <string>

#include <wx/string.h>

// Whether the file at `path` is named as a save's temporary.
bool IsSaveTemporary(const wxString& path);

// The extension of a file with its dot ("" for none): a temporary standing in for the file
// ends with it, so that it is opened as the same kind of file.
std::string ExtensionOf(const std::string& file);

// Creates a new empty temporary in `folder` for a file with `extension` (with its dot, or
// empty); its descriptor (read and write), or -1 with errno set. `path` receives its name.
int CreateSaveTemporary(const std::string& folder, const std::string& extension, std::string& path);

// Removes the temporary at `path` when the process that made it is gone: no process has its
// pid, or the process that has it started after the temporary was last written. True when
// it was removed.
bool RemoveStaleSaveTemporary(const std::string& path);

// Removes the stale temporaries of `folder`: each save into a folder clears what earlier
// killed saves left there.
void RemoveStaleSaveTemporariesOf(const std::string& folder);
