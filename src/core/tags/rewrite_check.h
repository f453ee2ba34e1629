#pragma once
// The check of a rewritten file by our own reading of its container, before it may replace
// (or be written into) the user's file: the same audio bytes, a structure that holds
// together, and no more growth than the new tag explains.

#include <wx/string.h>

#include "core/tags/safe_save.h"
#include "core/tags/save_target.h"

// Whether the file open as `written` (the copy the writer wrote) may stand for `target`;
// false with `error` when it may not.
bool RewriteKeepsTheAudio(const SaveTarget& target, int written, const TagWriter& writer, wxString& error);
