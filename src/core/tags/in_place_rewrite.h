#pragma once
// The fallback of the safe save for a file no copy can stand in for (several hard links, a
// folder the user may not write to, an owner the copy could not be given). The new content
// is made in a working copy in the state folder and checked there; then it is written into
// the file itself, from the first byte that differs, under a rollback journal that holds
// every byte about to be replaced (see save_journal.h). A save killed at any point is undone
// at the next start; the data goes through a small buffer, never the whole file at once.

#include <wx/string.h>

#include "core/tags/safe_save.h"
#include "core/tags/save_target.h"

// `target` is the locked, regular, writable file the save started with.
bool RewriteInPlace(const SaveTarget& target, const TagRewrite& rewrite, wxString& error);
