#pragma once
// The fast way to save a tag: when the new tag takes exactly the bytes of the old one (same
// offset, same length, file size unchanged), those bytes are overwritten in the file itself.
// No byte outside them is written, so the audio cannot be touched, and on a file system that
// overwrites allocated blocks where they lie the write needs no free space, so it cannot fail
// halfway for want of it. Where that cannot be relied on, the caller makes a copy instead.

#include <functional>
#include <string>

#include <wx/string.h>

#include "core/tags/file_lock.h"

// A new tag as a replacement for the bytes of the old one.
struct TagOverwrite
{
    // Where the old tag starts in the file.
    long long offset = 0;
    // The size the file has, and must still have afterwards.
    long long fileSize = 0;
    // The bytes the old tag starts with on disk (its header); a file that no longer starts
    // the region with them is not the file the new tag was made for.
    std::string expected;
    // The new tag, exactly as long as the old one.
    std::string bytes;
};

enum class OverwriteOutcome
{
    // The new tag is in the file and passed the check.
    Written,
    // Nothing was written: the file, its file system or the region does not allow a safe
    // overwrite. The caller should save another way.
    NotEligible,
    // The overwrite was tried and failed; the old bytes were put back (see the error).
    Failed,
};

// Overwrites the region of `file` (a resolved path of a regular, writable file, which must
// still have `identity`) described by `overwrite`, then asks `check` whether the file holds
// the new tag; a false answer puts the old bytes back. The old bytes are kept in a journal
// meanwhile (see save_journal.h), so that a kill halfway is undone at the next start. With
// Failed, `error` says why.
OverwriteOutcome OverwriteSameSize(const std::string& file, const TagOverwrite& overwrite, const FileIdentity& identity,
                                   const std::function<bool()>& check, wxString& error);
