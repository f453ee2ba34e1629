#pragma once
// The fallback of the safe save for a file no copy can stand in for: the tag is rewritten in
// the file itself, but only with ample free space, and the file is put back from a copy held
// in memory when the rewrite fails its check.

#include <string>

#include <sys/stat.h>

#include <wx/string.h>

#include "core/tags/safe_save.h"

// `file` is the resolved path of a regular, writable file and `info` its status.
bool RewriteInPlace(const std::string& file, const struct stat& info, const TagRewrite& rewrite, wxString& error);
