#pragma once
// The file a save works on: found, locked and looked at once, at the start of the save.

#include <string>

#include <sys/stat.h>

#include <wx/string.h>

#include "core/tags/file_lock.h"

struct SaveTarget
{
    // The resolved path (a symbolic link's target).
    std::string path;
    FileLock lock;
    struct stat info = {};
    FileIdentity identity;

    // Whether the file at the path is still the file that was locked, unchanged since the
    // start; false, with `error`, when another program changed or replaced it.
    bool Unchanged(wxString& error) const;
};
