// kestrel-cli rename: renames music files from a pattern of their tags, as the rename tab does.

#include "cli_files.h"
#include "cli_output.h"
#include "commands.h"
#include "core/list/row_builder.h"
#include "core/ops/ops_settings.h"
#include "core/ops/rename_plan.h"

namespace
{
const wchar_t* const renameHelp =
    L"Usage: kestrel-cli rename [--track-format 0|00|000] [--dry-run] [--] PATTERN FILE...\n\n"
    L"Renames each music FILE in its folder to a name PATTERN builds from its tags, as\n"
    L"Kestrel's rename tab does: %1 title, %2 artist, %3 album, %4 year, %5 track, %6 genre\n"
    L"(for example \"%5 - %2 - %1\"); the file keeps its extension. MP3 files are named from\n"
    L"their ID3v2 tag. The track number has at least as many digits as --track-format has\n"
    L"zeros (two unless told). Accented letters are folded, and slashes, double quotes and\n"
    L"the characters a file name may not hold are replaced by the text of the\n"
    L"\"/notebook/replace_char\" setting (\"_\").\n\n"
    L"A file whose name would miss a tag (the pattern uses a tag the file does not have) is\n"
    L"left alone. No file is ever replaced: when a name is taken, by another file or by an\n"
    L"earlier FILE of the same run, the file keeps its name and the line says so.\n\n"
    L"  --dry-run   print what would be done and touch nothing\n\n"
    L"Prints one line per file, tab-separated: \"renamed\" OLD NEW, \"kept\" PATH for a file\n"
    L"that already has its new name, \"skipped\" OLD NEW REASON for a file left alone, or\n"
    L"\"failed\" OLD NEW REASON. --dry-run prints \"rename\", \"keep\", \"skip\" and \"fail\"\n"
    L"lines instead, failing the names it can tell are taken or too long.\n\n"
    L"Exit status: 0 all renamed (or all would be), 1 any file failed or was left alone,\n"
    L"2 bad arguments.\n";

// ParseRename fills this and RunRename reads it. The settings carry the pattern, the track format
// and the replacement text that PlanRenames uses.
struct RenameRequest
{
    RenameSettings settings;
    bool dryRun = false;
    std::vector<wxString> files;
};

wxString ParseRename(const CliArguments& args, RenameRequest& request)
{
    // When --track-format is absent it becomes "00", so the check below passes. A given "0000" or
    // empty value is refused.
    request.settings.trackFormat = args.Value(wxS("--track-format")).value_or(wxS("00"));
    const wxString& format = request.settings.trackFormat;
    if (format != wxS("0") && format != wxS("00") && format != wxS("000"))
        return wxS("--track-format takes 0, 00 or 000, not ") + format;
    request.dryRun = args.Has(wxS("--dry-run"));
    // The pattern is operand 0 and must not be empty. The files follow from operand 1.
    if (args.Operands().empty() || args.Operands()[0].empty())
        return wxS("the pattern is empty");
    request.settings.pattern = args.Operands()[0];
    // Read from the settings store at parse time, so every file of the run uses the same
    // replacement.
    request.settings.replacement = ReadReplacementText();
    // Returns the problem message, or empty when every file operand was read.
    return ReadMusicFiles(args, 1, request.files);
}

// The row the "MP3 ID3 V2" list (for another format, its own list) shows for the file.
RowCells RowOfFile(const wxString& path)
{
    // Stays default-constructed when ReadFileRows calls back for no page.
    RowCells row;
    bool first = true;
    // ReadFileRows may call back once per list the file appears in. Only the first call is kept,
    // so an MP3 is named from the row it first reports.
    ReadFileRows(path, [&](MusicPage, const RowCells& cells) {
        if (first)
            row = cells;
        first = false;
    });
    return row;
}

// Builds one output line. A line with no reason and an unchanged path shows the path once, as for
// "keep" or "kept". Otherwise it shows old and new paths, plus the reason when one is given.
wxString Line(const wxString& verb, const RenameEntry& entry, const wxString& reason = wxString())
{
    if (entry.oldPath == entry.newPath && reason.empty())
        return verb + wxS("\t") + EscapeCliCell(entry.oldPath) + wxS("\n");
    wxString line = verb + wxS("\t") + EscapeCliCell(entry.oldPath) + wxS("\t") + EscapeCliCell(entry.newPath);
    if (!reason.empty())
        line += wxS("\t") + EscapeCliCell(reason);
    return line + wxS("\n");
}

wxString MissingTagReason()
{
    return wxS("a tag the pattern uses is empty");
}

// The dry run: what ApplyRenames would do with the files that are not left alone.
bool PrintPredictions(const std::vector<RenameEntry>& entries, const std::vector<bool>& chosen)
{
    // Only the chosen entries go to PredictRenames, so the predictions are indexed by chosen
    // entry, not by file.
    std::vector<RenameEntry> renamed;
    for (size_t i = 0; i < entries.size(); ++i)
        if (chosen[i])
            renamed.push_back(entries[i]);
    const std::vector<TransferResult> predictions = PredictRenames(renamed);
    bool allDone = true;
    // next walks the predictions in step with the chosen entries. For files A, B and C with B not
    // chosen, A reads prediction 0, B prints "skip", and C reads prediction 1.
    size_t next = 0;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const RenameEntry& entry = entries[i];
        if (!chosen[i])
        {
            PrintOut(Line(wxS("skip"), entry, MissingTagReason()));
            // A file left alone counts as not done, so the dry run exits with status 1 as the real
            // run would.
            allDone = false;
            continue;
        }
        const TransferResult& prediction = predictions[next++];
        const bool same = entry.oldPath == entry.newPath;
        PrintOut(prediction.ok ? Line(same ? wxS("keep") : wxS("rename"), entry)
                               : Line(wxS("fail"), entry, prediction.message));
        allDone = allDone && prediction.ok;
    }
    return allDone;
}

// Reads outcomes one for one with entries, the unchosen ones included; for those, attempted is
// false.
bool PrintOutcomes(const std::vector<RenameEntry>& entries, const std::vector<RenameOutcome>& outcomes)
{
    bool allDone = true;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const RenameEntry& entry = entries[i];
        const RenameOutcome& outcome = outcomes[i];
        if (!outcome.attempted)
            PrintOut(Line(wxS("skipped"), entry, MissingTagReason()));
        else if (!outcome.result.ok)
            PrintOut(Line(wxS("failed"), entry, outcome.result.message));
        else
            PrintOut(Line(entry.oldPath == entry.newPath ? wxS("kept") : wxS("renamed"), entry));
        // A skipped file fails the run as a failed rename does.
        allDone = allDone && outcome.attempted && outcome.result.ok;
    }
    return allDone;
}

CliStatus RunRename(const RenameRequest& request)
{
    // One row per file in the given order, so entries from PlanRenames line up with request.files.
    std::vector<RowCells> rows;
    for (const wxString& path : request.files)
        rows.push_back(RowOfFile(path));
    const std::vector<RenameEntry> entries = PlanRenames(rows, request.settings);
    // As the preview leaves them unchecked, files whose name would miss a tag are left alone.
    std::vector<bool> chosen;
    // An entry is chosen only when its name uses no tag the file lacks. This one vector drives
    // both the dry run and the real run.
    for (const RenameEntry& entry : entries)
        chosen.push_back(!entry.missesTag);
    const bool allDone =
        request.dryRun ? PrintPredictions(entries, chosen) : PrintOutcomes(entries, ApplyRenames(entries, chosen));
    return allDone ? CliStatus::Done : CliStatus::Failed;
}
}  // namespace

CliCommand RenameCommand()
{
    // Only the two options are listed here. The pattern and the files are operands.
    return MakeCliCommand<RenameRequest>(
        {L"rename",
         L"rename music files from a pattern of their tags",
         renameHelp,
         {{L"--track-format", CliOptionKind::Value}, {L"--dry-run", CliOptionKind::Flag}}},
        ParseRename, RunRename);
}
