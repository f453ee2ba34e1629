#pragma once
// The frame every kestrel-cli command stands on: one argument parser, the help option, the
// usage error and the exit statuses, so that a command's file holds only what is its own.
//
// Adding a command "frob":
//   1. Write src/cli/cmd_frob.cpp with its help text (starting "Usage: kestrel-cli frob"), a
//      request struct, a parse function that fills the request from the parsed arguments and
//      returns why they make no request (empty text when they do), and a run function that
//      carries the request out, prints one line per file and returns a CliStatus:
//
//        CliCommand FrobCommand()
//        {
//            return MakeCliCommand<FrobRequest>({L"frob", L"one-line summary for kestrel-cli --help", frobHelp,
//                                                {{L"--dry-run", CliOptionKind::Flag},
//                                                 {L"--start", CliOptionKind::Value}}},
//                                               ParseFrob, RunFrob);
//        }
//
//   2. Declare FrobCommand() in commands.h and add it to the table in main.cpp, whose order is
//      the order of `kestrel-cli --help`.
//
// The frame answers "--help"/"-h" anywhere before "--" with the help text; reports an unknown
// option, a missing value and the parse function's reason with one line on stderr and status 2
// before anything is touched; and turns a failed write to stdout into status 1.
//
// What the parser accepts, for every command alike: options and operands in any order;
// "--" ends the options; "-" alone is an operand; a value option takes the next argument
// whatever it looks like ("--title -x"), or the text after "=" ("--title=-x"); a repeated option
// keeps its last value.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <wx/string.h>

enum class CliStatus
{
    Done = 0,          // every file done (or, for a dry run, would be)
    Failed = 1,        // a file failed, or the output could not be written
    BadArguments = 2,  // nothing was touched: bad arguments or missing input
};

enum class CliOptionKind
{
    Flag,  // given or not
    Value  // takes one argument
};

struct CliOption
{
    const wchar_t* name;  // with its dashes: "--dry-run"
    CliOptionKind kind;
};

// The arguments of one command, split into options and operands.
class CliArguments
{
public:
    bool Has(const wxString& option) const { return m_options.count(option) > 0; }
    // The value the option was last given; none when it was not given.
    std::optional<wxString> Value(const wxString& option) const;
    // The arguments that are not options, in the order given.
    const std::vector<wxString>& Operands() const { return m_operands; }

private:
    friend class CliCommand;
    std::map<wxString, wxString> m_options;  // option name -> last value ("" for a flag)
    std::vector<wxString> m_operands;
};

struct CliCommandInfo
{
    const wchar_t* name;
    const wchar_t* summary;  // one line for kestrel-cli --help
    const wchar_t* help;     // the whole text of kestrel-cli NAME --help
    std::vector<CliOption> options;
};

class CliCommand
{
public:
    // Parses and, when the arguments make a request, runs it. `problem` receives why they do
    // not; the status is then ignored.
    using Body = std::function<CliStatus(const CliArguments& args, wxString& problem)>;

    CliCommand(CliCommandInfo info, Body body) : m_info(std::move(info)), m_body(std::move(body)) {}

    const wchar_t* Name() const { return m_info.name; }
    const wchar_t* Summary() const { return m_info.summary; }

    // Runs the command on the arguments that follow its name; returns the exit status.
    int Run(const std::vector<wxString>& args) const;

private:
    // Empty text: `args` parsed into `parsed`; otherwise why not. `help` is set by --help.
    wxString Parse(const std::vector<wxString>& args, CliArguments& parsed, bool& help) const;
    const CliOption* FindOption(const wxString& name) const;
    int UsageError(const wxString& problem) const;

    CliCommandInfo m_info;
    Body m_body;
};

// Whether the argument asks for help.
bool IsHelpOption(const wxString& argument);

// A command made of a parse function (empty text when the arguments make a request; it may
// look at the disk, since missing input is refused like a bad argument) and a run function.
template <class Request>
CliCommand MakeCliCommand(CliCommandInfo info, wxString (*parse)(const CliArguments& args, Request& request),
                          CliStatus (*run)(const Request& request))
{
    return CliCommand(std::move(info), [parse, run](const CliArguments& args, wxString& problem) {
        Request request;
        problem = parse(args, request);
        return problem.empty() ? run(request) : CliStatus::BadArguments;
    });
}
