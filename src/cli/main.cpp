// kestrel-cli: Kestrel's scripting face. Dispatches to one command per file (cmd_*.cpp).

#include <vector>

#include <wx/init.h>

#include "cli_output.h"
#include "commands.h"
#include "core/app/file_name_encoding.h"
#include "core/tags/save_journal.h"

namespace
{
// The order here is the order PrintUsage lists the commands in. A command missing from this list
// cannot be reached by name.
std::vector<CliCommand> Commands()
{
    return {ListCommand(),   SetCommand(),       CopyTagsCommand(), OrganizeCommand(),
            RenameCommand(), FromNamesCommand(), NumberCommand()};
}

void PrintUsage(const std::vector<CliCommand>& commands)
{
    wxString text = wxS("Usage: kestrel-cli COMMAND [ARGUMENTS...]\n"
                        "       kestrel-cli COMMAND --help\n\n"
                        "Reads and edits the tags of music files as Kestrel does. Options and\n"
                        "files may come in any order; \"--\" ends the options; a value may also be\n"
                        "given as --option=VALUE.\n\nCommands:\n");
    for (const CliCommand& command : commands)
        text += wxString::Format(wxS("  %-12s %s\n"), command.Name(), command.Summary());
    PrintOut(text);
}
}  // namespace

int main(int argc, char** argv)
{
    // The wxWidgets base library must be up before any wxString conversion or file access; if it
    // is not, the run ends with status 1.
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
    {
        PrintError(wxS("kestrel-cli: cannot start the wxWidgets base library\n"));
        return int(CliStatus::Failed);
    }
    // Must come before argv is converted below, because those conversions go through
    // wxConvFileName.
    UseLosslessFileNames();
    // Before anything reads a file: a save that was killed halfway is undone.
    for (const wxString& message : RollBackInterruptedSaves())
        PrintError(wxS("kestrel-cli: ") + message + wxS("\n"));
    // Checked only after rollback, so interrupted saves are undone even on a call with no command.
    if (argc < 2)
    {
        PrintError(wxS("kestrel-cli: no command given (see kestrel-cli --help)\n"));
        return int(CliStatus::BadArguments);
    }
    const std::vector<CliCommand> commands = Commands();
    // argv[1] is the command name, or a help option for the whole program.
    const wxString name(argv[1], *wxConvFileName);
    if (IsHelpOption(name))
    {
        PrintUsage(commands);
        return int(CliStatus::Done);
    }
    std::vector<wxString> args;
    // Arguments after the command name go to the command untouched, options and operands alike.
    for (int i = 2; i < argc; ++i)
        args.emplace_back(argv[i], *wxConvFileName);
    // The name must match exactly, and the first command whose name matches runs.
    for (const CliCommand& command : commands)
        if (name == command.Name())
            return command.Run(args);
    PrintError(wxS("kestrel-cli: unknown command \"") + name + wxS("\" (see kestrel-cli --help)\n"));
    return int(CliStatus::BadArguments);
}
