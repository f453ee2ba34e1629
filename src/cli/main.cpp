// kestrel-cli: Kestrel's scripting face. Dispatches to one subcommand per file (cmd_*.cpp).

#include <cstring>

#include <wx/init.h>

#include "cli_output.h"
#include "commands.h"

namespace
{
struct Command
{
    const wchar_t* name;
    const wchar_t* summary;
    int (*run)(const CliArgs& args);
};

const Command commands[] = {
    {L"list", L"print the rows the music lists show for a folder", RunList},
    {L"set", L"write tag fields into files, as the tag editor's save does", RunSet},
    {L"copy-tags", L"copy fields between the ID3v2 and ID3v1 tags of MP3 files", RunCopyTags},
    {L"organize", L"copy or move music files into folders built from their tags", RunOrganize},
};

void PrintUsage()
{
    wxString text = wxS("Usage: kestrel-cli COMMAND [ARGUMENTS...]\n"
                        "       kestrel-cli COMMAND --help\n\n"
                        "Reads and edits the tags of music files as Kestrel does.\n\nCommands:\n");
    for (const Command& command : commands)
        text += wxString::Format(wxS("  %-12s %s\n"), command.name, command.summary);
    PrintOut(text);
}
}  // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
    {
        PrintError(wxS("kestrel-cli: cannot start the wxWidgets base library\n"));
        return 1;
    }
    if (argc < 2)
    {
        PrintError(wxS("kestrel-cli: no command given (see kestrel-cli --help)\n"));
        return 2;
    }
    const wxString name(argv[1], *wxConvFileName);
    if (IsHelpOption(name))
    {
        PrintUsage();
        return 0;
    }
    CliArgs args;
    for (int i = 2; i < argc; ++i)
        args.emplace_back(argv[i], *wxConvFileName);
    for (const Command& command : commands)
        if (name == command.name)
            return command.run(args);
    PrintError(wxS("kestrel-cli: unknown command \"") + name + wxS("\" (see kestrel-cli --help)\n"));
    return 2;
}
