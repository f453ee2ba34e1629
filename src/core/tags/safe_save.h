#pragma once
// Rewriting a music file's tag so that a failure can never damage the file: the new tag
// goes into a copy beside the file, and the copy replaces the file only once it has been
// checked and flushed. TagLib on its own writes in place and does not notice failed writes
// (on a full disk it reports success after truncating the file), so nothing may call
// TagLib's save on a user's file except through here. A new tag that takes exactly the
// place of the old one is written in place instead, where that cannot fail for want of
// space (see same_size_overwrite.h).
//
// Every save holds the file's lock (see file_lock.h) from the moment it reads the tag to its
// last write, so that saves of one file by Kestrel's windows and processes take turns, and
// it checks before its first write to the file that no other program changed it meanwhile.
//
// It relies on its own reading of the file's container (see container_layout.h), not on
// TagLib's: a file whose structure does not hold together is not saved, and a rewritten file
// must hold the same audio bytes, by those bounds, and grow by no more than its tag.

#include <functional>
#include <memory>
#include <optional>

#include <wx/string.h>

#include "core/tags/container_layout.h"
#include "core/tags/same_size_overwrite.h"

// One parse of one file with the changes to save applied in memory, ready to write them.
class TagWriter
{
public:
    virtual ~TagWriter() = default;
    // The changed tag as an overwrite of exactly the bytes of the tag on disk, where the
    // format can tell before writing that it fits them as TagLib's own save would write it.
    virtual std::optional<TagOverwrite> SameSizeWrite() = 0;
    // TagLib's save of the changed tag into the file this writer parsed; false when TagLib
    // refused.
    virtual bool Write() = 0;
    // Whether the file at `written`, read back, holds exactly the changed tag (every field,
    // not only the changed ones) and TagLib's view of the original audio; false with `why`.
    virtual bool Check(const wxString& written, wxString& why) = 0;
    // After the overwrite SameSizeWrite offered: whether `region`, the overwritten bytes read
    // back from the file, holds exactly the changed tag; false with `why`. Every byte outside
    // the region is the file's own, so the audio needs no check. A writer that offers an
    // overwrite must answer this.
    virtual bool CheckRegion(const std::string& region, wxString& why);
    // The bytes of the fields of the changed tag: a save may grow the file by these and the
    // format's padding, no more.
    virtual uint64_t TagBytes() const = 0;
};

struct TagRewrite
{
    // Parses the file at `file` afresh (it is locked, and is the user's file or a byte for
    // byte copy of it, laid out as `layout` reads it) and applies the changes to it in memory.
    // Null, with `error`, when the changes cannot be saved into it: above all when TagLib did
    // not read the whole tag it would rewrite, so that writing it would lose the rest.
    std::function<std::unique_ptr<TagWriter>(const wxString& file, const ContainerLayout& layout, wxString& error)>
        open;
};

// Rewrites the file at `path` (for a symbolic link: the file it points to, and the link
// stays). True when the new content is on disk. False when it is not; the file is then
// byte for byte what it was, and `error` says why.
//
// With an overwrite offered, the file keeps its inode: only the old tag's bytes are written,
// on a file system where that takes no new space (else the copy below is made).
//
// Where no copy can be made in the file's folder (a folder the user may not write to, a
// file with several hard links, an owner the copy could not be given), the new content is
// made in a working copy in the state folder and then written into the file itself, under
// a rollback journal (see save_journal.h).
//
// On success, `checked` receives the writer whose Check read the file now at `path`, when
// one did (the caller may keep what it read); null otherwise.
bool RewriteFileSafely(const wxString& path, const TagRewrite& rewrite, wxString& error,
                       std::unique_ptr<TagWriter>& checked);

// Why RewriteFileSafely would refuse the file at `path` before reading it (missing, not a
// regular file, read-only), told without locking or writing anything; "" when none of
// these stands in the way.
wxString RewriteObstacle(const wxString& path);
