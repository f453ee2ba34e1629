#pragma once
// Rewriting a music file's tag so that a failure can never damage the file: the new tag
// goes into a copy beside the file, and the copy replaces the file only once it has been
// checked and flushed. TagLib on its own writes in place and does not notice failed writes
// (on a full disk it reports success after truncating the file), so nothing may call
// TagLib's save on a user's file except through here. A new tag that takes exactly the
// place of the old one is written in place instead, where that cannot fail for want of
// space (see same_size_overwrite.h).

#include <functional>
#include <optional>

#include <wx/string.h>

#include "core/tags/same_size_overwrite.h"

struct TagRewrite
{
    // Writes the new tag into the file at the given path; false when TagLib refused.
    std::function<bool(const wxString& file)> write;
    // Whether the file at the given path now holds the new tag and the original audio.
    std::function<bool(const wxString& file)> check;
    // The new tag as an overwrite of the old one's bytes, where the format can tell that it
    // fits them exactly; tried before any copy is made.
    std::optional<TagOverwrite> overwrite;
    // Whether the overwritten file holds the new tag and the original audio. It is asked
    // about the user's file itself, so it may take the chance to re-read it for the caller.
    std::function<bool()> checkOverwrite;
};

// Rewrites the file at `path` (for a symbolic link: the file it points to, and the link
// stays). True when the new content is on disk. False when it is not; the file is then
// byte for byte what it was, and `error` says why.
//
// With an overwrite offered, the file keeps its inode: only the old tag's bytes are written,
// on a file system where that takes no new space (else the copy below is made).
//
// Where no copy can be made in the file's folder (a folder the user may not write to, a
// file with several hard links, an owner the copy could not be given), the file is
// rewritten in place, but only with ample free space, and it is put back from a copy kept
// in memory if the rewrite fails its check.
bool RewriteFileSafely(const wxString& path, const TagRewrite& rewrite, wxString& error);
