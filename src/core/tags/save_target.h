#pragma once
// The file a save works on: found, locked and looked at once, at the start of the save.

#include <string>

#include <sys/stat.h>

#include <wx/string.h>

#include "core/tags/container_layout.h"
#include "core/tags/file_lock.h"
#include "core/tags/music_extension.h"

struct SaveTarget
{
    // The resolved path (a symbolic link's target).
    std::string path;
    FileLock lock;
    struct stat info = {};
    FileIdentity identity;
    // From the path as given: a link's name says what kind of file TagLib opens through it.
    MusicKind kind = MusicKind::None;
    std::string extension;
    // The container as it was read under the lock.
    ContainerLayout layout;

    // Whether the file at the path is still the file that was locked, unchanged since the
    // start; false, with `error`, when another program changed or replaced it.
    bool Unchanged(wxString& error) const;
};
