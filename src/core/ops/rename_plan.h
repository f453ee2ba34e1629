#pragma once
// A rename by pattern, planned from the list rows before anything is touched: the preview
// window and `kestrel-cli rename --dry-run` show the plan, the apply pass carries out the
// rows the user kept and reports per row.

#include <vector>

#include "core/ops/file_transfer.h"
#include "core/ops/rename_name.h"

struct RenameEntry
{
    wxString oldName;  // the Name cell
    wxString newName;
    wxString oldPath;        // Path cell + "/" + Name cell
    wxString newPath;        // the same folder + "/" + new name
    bool missesTag = false;  // the pattern uses a tag the row does not have
};

// One entry per row, in order. Files never change folder.
std::vector<RenameEntry> PlanRenames(const std::vector<RowCells>& rows, const RenameSettings& settings);

// What the apply pass did with one entry.
struct RenameOutcome
{
    bool attempted = false;  // false for a row left alone (unchecked)
    TransferResult result;   // for an attempted row: renamed, or why not
};

// Renames the file of every entry whose `checked` flag is set, in order, never replacing
// another file: when two entries of the batch get one name, the first one takes it and the
// later one fails. An entry whose new name is not a single file name (empty, "." or "..",
// or holding a slash) fails without touching the file.
std::vector<RenameOutcome> ApplyRenames(const std::vector<RenameEntry>& entries, const std::vector<bool>& checked);

// What ApplyRenames would do with every entry, told from the disk without changing it: the
// failures that can be known beforehand are a missing file, a new name that is not a file
// name, too long for the file system, or taken by another file (on disk, or by an earlier
// entry of the batch).
std::vector<TransferResult> PredictRenames(const std::vector<RenameEntry>& entries);
