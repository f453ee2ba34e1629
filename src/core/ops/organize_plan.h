#pragma once
// An organize run planned before anything is touched: the dry run prints it, the worker hands
// it to the executor, the tests inspect it without a disk write.

#include <string_view>
#include <unordered_set>
#include <vector>

#include <wx/string.h>

#include "core/ops/organize_row.h"

// Hashes a text by its characters, for the path sets and look-ups of a run.
struct TextHash
{
    size_t operator()(const wxString& path) const
    {
        return std::hash<std::wstring_view>()(std::wstring_view(path.wc_str(), path.length()));
    }
};
using PathSet = std::unordered_set<wxString, TextHash>;

enum class OrganizeMode
{
    Copy,
    Move
};

enum class OrganizeActionKind
{
    CreateFolder,  // `to` is the folder
    Copy,          // `from` -> `to`, replacing a file already at `to`
    Move,          // the same, and the source goes
    InPlace,       // `from` already is `to`: nothing to do, not a failure
    Fail           // the row cannot be filed; `reason` says why, the file is not touched
};

struct OrganizeAction
{
    OrganizeActionKind kind;
    size_t row;  // index into the rows the plan was built from
    wxString from;
    wxString to;
    wxString reason;
};

struct OrganizePlan
{
    // Per row, in row order: the folders it needs that do not exist yet (each folder only
    // once in the whole plan), then exactly one Copy, Move, InPlace or Fail action.
    std::vector<OrganizeAction> actions;
    size_t rowCount = 0;
    // Every folder level the run files into, the destination included, in normalised form;
    // emptied-folder removal never takes one of these away from a later row.
    PathSet targetFolders;
};

// Whether planning looks for each row's file. A dry run does, so that it names a file that is
// gone; a run carried out at once leaves that to the transfer, which finds it at no extra cost.
enum class OrganizeSourceCheck
{
    Skip,
    Look
};

// Builds the plan for `rows` filed below `destination` by `pattern` (nothing for an empty
// pattern). It reads the disk but never writes: a row fails in the plan when a file is in the
// way of one of its folders or a folder in the way of its file, when a name or the path is
// longer than the file system takes, and, when asked, when its file is gone. Within the run no
// target is written twice: a row whose target an earlier row of the same run produces, as a
// file or as a folder, fails and its file stays where it is; nor is a file of the run
// overwritten by another one.
OrganizePlan BuildOrganizePlan(const std::vector<OrganizeRow>& rows, const wxString& pattern,
                               const wxString& destination, OrganizeMode mode, const wxString& replacement,
                               OrganizeSourceCheck sources = OrganizeSourceCheck::Skip);

// A path with repeated slashes collapsed and no trailing slash (the root stays "/"), so that
// "/music//Rock/" and "/music/Rock" compare equal.
wxString NormalizedPath(const wxString& path);
