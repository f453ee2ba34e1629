/*
 * Run is the single entry point for every command. It hands the arguments that follow the command
 * name to Parse, which checks them against the command's option table and splits them into options
 * and operands. It then calls the body and turns the outcome into an exit status. A help option
 * stops everything and prints the help text. A problem found by Parse, or reported back by the
 * body, becomes one usage line on stderr with status 2. Stdout is flushed and checked only after a
 * body has run without a problem.
 */
#include "cli_command.h"

#include "cli_output.h"

std::optional<wxString> CliArguments::Value(const wxString& option) const
{
    const auto given = m_options.find(option);
    if (given == m_options.end())
        return std::nullopt;
    return given->second;
}

bool IsHelpOption(const wxString& argument)
{
    return argument == wxS("--help") || argument == wxS("-h");
}

const CliOption* CliCommand::FindOption(const wxString& name) const
{
    // The first match in the table wins. Names are compared whole, so "--tit" does not stand for
    // "--title".
    for (const CliOption& option : m_info.options)
        if (name == option.name)
            return &option;
    return nullptr;
}

wxString CliCommand::Parse(const std::vector<wxString>& args, CliArguments& parsed, bool& help) const
{
    // Unknown options are reported only once the whole line is known not to ask for help.
    wxString problem;
    bool operandsOnly = false;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const wxString& arg = args[i];
        // Once "--" has been seen, nothing is an option, so "-- --help" gives the operand "--help"
        // rather than help.
        if (operandsOnly || !arg.StartsWith(wxS("-")) || arg == wxS("-"))
        {
            parsed.m_operands.push_back(arg);
            continue;
        }
        if (arg == wxS("--"))
        {
            operandsOnly = true;
            continue;
        }
        if (IsHelpOption(arg))
        {
            help = true;
            // Returning here drops any problem found earlier, so "--bogus --help" prints the help
            // and exits 0.
            return wxString();
        }
        const wxString name = arg.BeforeFirst(wxUniChar('='));
        // True only when the argument holds '='. "--title=" gives an empty inline value, while
        // "--title" gives none.
        const bool inlineValue = name.length() < arg.length();
        const CliOption* option = FindOption(name);
        wxString value;
        wxString wrong;
        // A value option written without '=' takes the next argument even when it is "--help" or
        // "--", so "--title --help" sets the title to "--help".
        if (!option)
            wrong = wxS("unknown option ") + name;
        else if (option->kind == CliOptionKind::Flag && inlineValue)
            wrong = name + wxS(" takes no value");
        else if (option->kind == CliOptionKind::Value && inlineValue)
            value = arg.AfterFirst(wxUniChar('='));
        else if (option->kind == CliOptionKind::Value && i + 1 < args.size())
            value = args[++i];
        else if (option->kind == CliOptionKind::Value)
            wrong = name + wxS(" needs a value");
        // Parsing goes on after a bad option so that a later help option still wins. Only the
        // first problem is kept. A repeated option overwrites its earlier value, and a flag stores
        // empty text.
        if (wrong.empty())
            parsed.m_options[name] = value;
        else if (problem.empty())
            problem = wrong;
    }
    return problem;
}

int CliCommand::UsageError(const wxString& problem) const
{
    const wxString name = m_info.name;
    PrintError(wxS("kestrel-cli ") + name + wxS(": ") + problem + wxS(" (see kestrel-cli ") + name + wxS(" --help)\n"));
    return int(CliStatus::BadArguments);
}

int CliCommand::Run(const std::vector<wxString>& args) const
{
    CliArguments parsed;
    bool help = false;
    wxString problem = Parse(args, parsed, help);
    if (help)
    {
        PrintOut(m_info.help);
        return int(CliStatus::Done);
    }
    if (!problem.empty())
        return UsageError(problem);
    // `problem` is empty at this point. If the body sets it, the body's status is never used.
    const CliStatus status = m_body(parsed, problem);
    if (!problem.empty())
        return UsageError(problem);
    // Neither help nor a usage error reaches this check; only a clean run can turn into status 1.
    if (!OutputOk())
    {
        PrintError(wxS("kestrel-cli ") + wxString(m_info.name) + wxS(": cannot write the output\n"));
        return int(CliStatus::Failed);
    }
    return int(status);
}
