#pragma once
// A command-line program run by a test as a user runs it: its exit status and what it wrote.

#include <string>
#include <vector>

struct CliRun
{
    int status = -1;  // -1 when it did not end normally
    std::string out;
    std::string err;
};

// Runs `program` with `args` in the C locale, so that its UTF-8 output owes nothing to the
// locale. Its output goes to files, so a long one cannot block it; stdout goes to
// `stdoutPath` instead when one is given (and `out` stays empty). A run still going after two
// minutes is ended (status -1): a hang fails the test.
CliRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                  const std::string& stdoutPath = std::string());

#ifdef KESTREL_CLI
// The build's kestrel-cli, as RunProgram runs it.
inline CliRun RunCli(const std::vector<std::string>& args, const std::string& stdoutPath = std::string())
{
    return RunProgram(KESTREL_CLI, args, stdoutPath);
}
#endif
