#include "core/list/reader_process.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

std::string ReaderProgramPath()
{
    if (const char* chosen = std::getenv("KESTREL_READER"); chosen && *chosen)
        return chosen;
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self);
    if (length <= 0 || size_t(length) >= sizeof self)
        return std::string();
    const std::string program(self, size_t(length));
    return program.substr(0, program.rfind('/') + 1) + "kestrel-reader";
}

std::unique_ptr<ReaderProcess> ReaderProcess::Start(const std::string& program, unsigned long long memoryLimitBytes,
                                                    int& error)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    {
        error = errno;
        return nullptr;
    }
    // The socket becomes the reader's standard input; it writes nothing else anywhere, so
    // standard output and error go nowhere (a crash message would only garble ours).
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    // Signals this thread blocks (toolkits block some) would stay blocked in the reader.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    const std::string limit = std::to_string(memoryLimitBytes);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--memory-limit"),
                    const_cast<char*>(limit.c_str()), nullptr};
    pid_t pid = 0;
    error = posix_spawn(&pid, program.c_str(), &files, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    close(ends[1]);
    if (error != 0)
    {
        close(ends[0]);
        return nullptr;
    }
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    return std::unique_ptr<ReaderProcess>(new ReaderProcess(pid, ends[0]));
}

ReaderProcess::~ReaderProcess()
{
    close(m_socket);
    // A reader may be deep in a file that never ends; there is nothing of it to wait for.
    kill(m_pid, SIGKILL);
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR)
    {
    }
}
