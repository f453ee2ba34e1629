#pragma once
// Copying the files dropped onto a folder of the tree: planned as an organize copy, one row
// per dropped path, and carried out by the organize executor, so a drop replaces a file the
// same safe way an organize copy does.

#include <atomic>
#include <functional>
#include <vector>

#include <wx/string.h>

#include "core/ops/file_transfer.h"
#include "core/ops/organize_plan.h"

// One row per source, in order: a copy to `destination` under the source's file name,
// replacing a file of that name; nothing to do when the source already is that file (a file
// dropped onto its own folder); a failure for a path that names no file by itself (not
// absolute, or ending in "/").
OrganizePlan BuildDropCopyPlan(const std::vector<wxString>& sources, const wxString& destination);

// The progress posted before the `started`-th file (counted from 1) of `total`:
// 100 * started / total, truncated; 100 when there is nothing to copy.
int DropCopyPercent(size_t started, size_t total);

// Copies the files named in `droppedText` (see DroppedPaths) into `destination`. `progress`
// gets DropCopyPercent before each file; `cancel` is read before each file. Returns the
// number of files that could not be copied.
int RunDropCopy(const wxString& droppedText, const wxString& destination, const std::function<void(int)>& progress,
                const std::atomic<bool>& cancel, const FileSystemCalls& calls = SystemFileCalls());
