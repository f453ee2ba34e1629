#pragma once
// One reader process of the list's reader pool: the helper program started with a socket as
// its standard input, and ended by force when the pool is done with it or gives up on it.

#include <memory>
#include <string>

#include <sys/types.h>

// The reader program: $KESTREL_READER when set (tests and benchmarks run from other folders),
// else "kestrel-reader" in the folder of the running program.
std::string ReaderProgramPath();

class ReaderProcess
{
public:
    // Starts `program`, which lowers its own address-space limit to `memoryLimitBytes` before
    // it reads anything. Null when it could not be started; `error` then holds the errno.
    static std::unique_ptr<ReaderProcess> Start(const std::string& program, unsigned long long memoryLimitBytes,
                                                int& error);
    // Ends the process if it still runs, and waits for it.
    ~ReaderProcess();
    ReaderProcess(const ReaderProcess&) = delete;
    ReaderProcess& operator=(const ReaderProcess&) = delete;

    // The pool's end of the socket, non-blocking.
    int Socket() const { return m_socket; }
    pid_t Pid() const { return m_pid; }

private:
    ReaderProcess(pid_t pid, int socket) : m_pid(pid), m_socket(socket) {}

    pid_t m_pid;
    int m_socket;
};
