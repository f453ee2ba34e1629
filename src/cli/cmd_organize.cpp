// kestrel-cli organize: copies or moves music files into folders built from their tags, as
// the organize tab does.

#include <atomic>

#include <wx/filefn.h>

#include "cli_files.h"
#include "cli_output.h"
#include "commands.h"
#include "core/ops/ops_settings.h"
#include "core/ops/organize_executor.h"
#include "core/ops/organize_plan.h"

namespace
{
const wchar_t* const organizeHelp =
    L"Usage: kestrel-cli organize --copy|--move [--dry-run] [--] PATTERN DEST FILE...\n\n"
    L"Files each music FILE below the existing folder DEST, in the folders PATTERN builds\n"
    L"from its tags, as Kestrel's organize tab does: %1 artist, %2 album, %3 year, %4 genre,\n"
    L"\"/\" between folder levels (for example \"%4/%1/%2\"). An empty tag gives \"Unknown\n"
    L"artist\" and so on. MP3 files are filed by their ID3v2 tag. Accented letters are\n"
    L"folded and characters a file name may not hold are replaced by the text of the\n"
    L"\"/notebook/replace_char\" setting (\"_\"); a file already at the target is replaced.\n"
    L"Two files of one run never land on the same name: the later one fails and stays.\n"
    L"After a move, a folder left empty is removed when \"/notebook/clean_dir\" is on (the\n"
    L"default). A file that fails leaves no folder made for it behind.\n\n"
    L"  --dry-run   print the planned actions and touch nothing; a file that would fail\n"
    L"              is shown as failing: gone, a name or path too long for the file\n"
    L"              system, a target an earlier file takes, a file where a folder goes\n\n"
    L"Prints one line per file, tab-separated: \"copied\" or \"moved\" with source and target,\n"
    L"\"kept\" with a file that already is its own target, or \"failed\" with source, target\n"
    L"and the reason. --dry-run prints the plan instead: \"mkdir FOLDER\", \"copy\" or \"move\"\n"
    L"SOURCE TARGET, \"keep\" PATH, \"fail\" SOURCE TARGET REASON.\n\n"
    L"Exit status: 0 all filed (or all would be), 1 any file failed, 2 bad arguments.\n";

// ParseOrganize fills this and RunOrganize reads it. The rows are read from the FILE operands in
// the order given; the destination is already absolute and known to exist.
struct OrganizeRequest
{
    // Used only after ParseOrganize has checked that exactly one of --copy and --move was given.
    OrganizeMode mode = OrganizeMode::Copy;
    bool dryRun = false;
    wxString pattern;
    wxString destination;
    std::vector<OrganizeRow> rows;
};

// Prints the dry run as one tab-separated line per planned action, in plan order, with every cell
// escaped by EscapeCliCell.
void PrintPlan(const OrganizePlan& plan)
{
    for (const OrganizeAction& a : plan.actions)
    {
        switch (a.kind)
        {
        // A folder action carries only its target, so the line has a single path.
        case OrganizeActionKind::CreateFolder: PrintOut(wxS("mkdir\t") + EscapeCliCell(a.to) + wxS("\n")); break;
        case OrganizeActionKind::Copy:
        case OrganizeActionKind::Move:
            // Copy and Move share a line shape and differ only in the verb.
            PrintOut((a.kind == OrganizeActionKind::Copy ? wxS("copy\t") : wxS("move\t")) + EscapeCliCell(a.from) +
                     wxS("\t") + EscapeCliCell(a.to) + wxS("\n"));
            break;
        // A file already at its own target prints its source alone.
        case OrganizeActionKind::InPlace: PrintOut(wxS("keep\t") + EscapeCliCell(a.from) + wxS("\n")); break;
        case OrganizeActionKind::Fail:
            PrintOut(wxS("fail\t") + EscapeCliCell(a.from) + wxS("\t") + EscapeCliCell(a.to) + wxS("\t") +
                     EscapeCliCell(a.reason) + wxS("\n"));
            break;
        }
    }
}

// Prints one real result. RunOrganize's observer calls this for each row, so lines appear as each
// file is done, not at the end.
void PrintRowResult(const OrganizeRowResult& r)
{
    if (!r.ok)
    {
        PrintOut(wxS("failed\t") + EscapeCliCell(r.source) + wxS("\t") + EscapeCliCell(r.target) + wxS("\t") +
                 EscapeCliCell(r.message) + wxS("\n"));
    }
    else if (r.kind == OrganizeActionKind::InPlace)
    {
        PrintOut(wxS("kept\t") + EscapeCliCell(r.source) + wxS("\n"));
    }
    else
    {
        // Any successful row that is not a Move or InPlace prints as "copied".
        PrintOut((r.kind == OrganizeActionKind::Move ? wxS("moved\t") : wxS("copied\t")) + EscapeCliCell(r.source) +
                 wxS("\t") + EscapeCliCell(r.target) + wxS("\n"));
    }
}

// The exit status of a dry run: any Fail action makes it Failed, even when other files would be
// filed.
bool PlanHasFailures(const OrganizePlan& plan)
{
    for (const OrganizeAction& a : plan.actions)
        if (a.kind == OrganizeActionKind::Fail)
            return true;
    return false;
}

// Empty message: the request is complete; every file was read.
wxString ParseOrganize(const CliArguments& args, OrganizeRequest& request)
{
    // Both switches are read so that each wrong combination gets its own message: both given,
    // "give either"; neither given, "needed".
    const bool copy = args.Has(wxS("--copy"));
    const bool move = args.Has(wxS("--move"));
    if (copy == move)
        return copy ? wxS("give either --copy or --move") : wxS("--copy or --move is needed");
    request.mode = move ? OrganizeMode::Move : OrganizeMode::Copy;
    request.dryRun = args.Has(wxS("--dry-run"));
    const std::vector<wxString>& operands = args.Operands();
    // Operand 0 is the pattern, 1 the destination, and 2 onward the files, so at least three
    // operands are needed.
    if (operands.size() < 3)
        return wxS("PATTERN, DEST and at least one FILE are needed");
    request.pattern = operands[0];
    if (request.pattern.empty())
        return wxS("the pattern is empty");
    // Made absolute before the existence check, so a relative DEST is taken against the current
    // folder.
    request.destination = AbsoluteFolder(operands[1]);
    if (!wxDirExists(request.destination))
        return wxS("no such folder: ") + operands[1];
    // The first operand that ReadOrganizeRow cannot read ends the parse as bad arguments, and no
    // file is touched.
    for (size_t i = 2; i < operands.size(); ++i)
    {
        const std::optional<OrganizeRow> row = ReadOrganizeRow(AbsolutePath(operands[i]));
        if (!row)
            return wxS("not a music file: ") + operands[i];
        request.rows.push_back(*row);
    }
    return wxString();
}

CliStatus RunOrganize(const OrganizeRequest& request)
{
    // The run plans as the dry run does, so that the two report the same failures.
    const OrganizePlan plan = BuildOrganizePlan(request.rows, request.pattern, request.destination, request.mode,
                                                ReadReplacementText(), OrganizeSourceCheck::Look);
    // A dry run prints the plan and stops here, before any folder is made.
    if (request.dryRun)
    {
        PrintPlan(plan);
        return PlanHasFailures(plan) ? CliStatus::Failed : CliStatus::Done;
    }
    // Nothing here ever sets the flag, so a command-line run is never stopped partway.
    const std::atomic<bool> stop{false};
    // The observer's first part is left empty; only the per-row callback is given.
    // ReadRemoveEmptyFolders decides whether emptied folders are removed after a move.
    const OrganizeOutcome outcome =
        RunOrganizePlan(plan, ReadRemoveEmptyFolders(), OrganizeObserver{{}, PrintRowResult}, stop);
    // Any row error gives status 1, even when other files were filed.
    return outcome.errorCount > 0 ? CliStatus::Failed : CliStatus::Done;
}
}  // namespace

CliCommand OrganizeCommand()
{
    // The option table lists only the three switches. PATTERN, DEST and the files reach
    // ParseOrganize as operands.
    return MakeCliCommand<OrganizeRequest>(
        {L"organize",
         L"copy or move music files into folders built from their tags",
         organizeHelp,
         {{L"--copy", CliOptionKind::Flag}, {L"--move", CliOptionKind::Flag}, {L"--dry-run", CliOptionKind::Flag}}},
        ParseOrganize, RunOrganize);
}
