/*
 * Runs a program in a forked child with its stdout and stderr sent to files in a scratch folder,
 * waits for it, then reads the files back into a CliRun. The argv array is built before the fork,
 * so the child only opens files, redirects them and execs. A failed redirection shows as status
 * 126 and a failed exec as 127.
 */
#include "support/cli_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/scratch_folder.h"

namespace
{

// Reads the file in 4096-byte chunks until end of file or the first error; a file that cannot be
// opened gives an empty string.
std::string Drain(const std::string& path)
{
    std::string text;
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return text;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(got));
    close(fd);
    return text;
}

}  // namespace

CliRun RunProgram(const std::string& program, const std::vector<std::string>& args, const std::string& stdoutPath)
{
    ScratchFolder capture("kestrel-cli-run");
    const std::string outPath = stdoutPath.empty() ? capture / "out" : stdoutPath;
    const std::string errPath = capture / "err";
    // execv wants non-const pointers; they point into `program` and `args`, which outlive the
    // exec.
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    CliRun run;
    const pid_t child = fork();
    if (child == 0)
    {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // If either file cannot be opened or put in place of descriptors 1 and 2, the child exits
        // with 126 rather than run with the test's own output.
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            _exit(126);
        setenv("LC_ALL", "C", 1);
        // SIGALRM ends the program by default, so WIFEXITED fails below and status stays -1.
        alarm(120);  // kept across exec
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    // A failed fork or a death by signal leaves status at -1; the output files are still read.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    if (stdoutPath.empty())
        run.out = Drain(outPath);
    run.err = Drain(errPath);
    return run;
}
