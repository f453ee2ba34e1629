#pragma once
// What a tag write reports for one file: whether the tag reached the disk, and what the file
// holds now, read back after the save, so that a list row shows the truth either way.

#include <vector>

#include <wx/string.h>

#include "core/ops/tag_values.h"
#include "core/tags/music_file.h"

struct TagWriteResult
{
    wxString path;
    bool ok = false;
    wxString message;  // why the write failed; empty on success
    TagValues values;  // the tag's fields as stored on disk after the attempt
};

// Saves `format` (opened on `path` with `tagVersion`) and reads the fields back. After a
// failed save the fields come from the file as it still is on disk, not from memory.
TagWriteResult SaveAndReadBack(MusicFormat& format, const wxString& path, int tagVersion);

// Whether every one of the writes reached the disk.
bool AllSaved(const std::vector<TagWriteResult>& results);

// A failure for a file that could not be handled at all; the fields are what it holds.
TagWriteResult FailedWrite(const wxString& path, int tagVersion, const wxString& message);

// The failure for a file whose reading took a reader process down (unreadable_files.h): it is
// not opened, and its fields show empty.
TagWriteResult UnreadableWrite(const wxString& path);
