#pragma once
// Carries out an organize plan row by row; what the copy/move worker runs and what the
// command line runs.

#include <atomic>
#include <functional>
#include <vector>

#include <wx/string.h>

#include "core/ops/file_transfer.h"
#include "core/ops/organize_plan.h"

struct OrganizeRowResult
{
    size_t row = 0;
    OrganizeActionKind kind = OrganizeActionKind::Fail;  // the row's Copy/Move/InPlace/Fail action
    bool ok = false;
    wxString source;
    wxString target;
    wxString message;  // why the row failed; empty on success
};

struct OrganizeObserver
{
    // Before each row: the share of rows started so far, 0..100 (100 for the last row).
    std::function<void(int percent)> progress;
    // After each row, whether it succeeded or not.
    std::function<void(const OrganizeRowResult&)> rowDone;
};

struct OrganizeOutcome
{
    std::vector<OrganizeRowResult> rows;  // one per row handled, in order
    int errorCount = 0;
    bool stopped = false;  // `stop` was seen before every row was handled
};

// Runs `plan`. `stop` is read before each row: the row being handled is finished, no further
// row starts. With `removeEmptyFolders`, the folder a file was moved out of is removed when it
// is left empty, unless the run files something into it. A folder the run made for rows that
// all failed is removed at the end, whatever the setting.
OrganizeOutcome RunOrganizePlan(const OrganizePlan& plan, bool removeEmptyFolders, const OrganizeObserver& observer,
                                const std::atomic<bool>& stop, const FileSystemCalls& calls = SystemFileCalls());

// Percentage reported before row `index` of `count`: index * 100 / count, and 100 for the last.
int OrganizeProgressPercent(size_t index, size_t count);
