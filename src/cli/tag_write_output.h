#pragma once
// The lines kestrel-cli set and copy-tags print: one per file, tab-separated, so scripts can
// split them. "saved" or "failed", the path, the six fields as the file now holds them
// (Title, Artist, Album, Year, Genre, Track), and for a failure the reason.

#include <vector>

#include "cli_command.h"
#include "core/ops/tag_write_result.h"

// Prints one line per result; Done when every file was saved.
CliStatus PrintTagWriteResults(const std::vector<TagWriteResult>& results);

// The same for the writes a dry run plans, "plan" or "fail" first; Done when none would fail.
CliStatus PrintTagWritePlans(const std::vector<TagWriteResult>& plans);

// For files written in several tags: per file, its first failed write, or its first write.
std::vector<TagWriteResult> OneResultPerFile(const std::vector<std::vector<TagWriteResult>>& writes);
