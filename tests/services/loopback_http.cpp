/*
 * Starts loopback_http.py in a fresh temporary folder and talks to it through files in that
 * folder. The constructor spawns the script and polls the port file it writes. Answer,
 * AnswerNothing and StallAfter write control files the script reads. Requests parses the request
 * log the script appends. The destructor stops the process and removes the folder.
 */
#include "loopback_http.h"

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace
{

std::string ReadFile(const std::string& path)
{
    // A missing file yields an empty string; the port poll relies on this to mean not written yet.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& content)
{
    // Written under a temporary name and then renamed over the target, so the script never reads a
    // control file that is only half written.
    std::ofstream out(path + ".tmp", std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    std::rename((path + ".tmp").c_str(), path.c_str());
}

RecordedRequest ParseHead(const std::string& head)
{
    RecordedRequest request;
    std::istringstream lines(head);
    std::string line;
    bool first = true;
    while (std::getline(lines, line))
    {
        // Log lines end in CRLF; getline leaves the '\r', which would otherwise end up in the
        // request line and header values.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (first)
        {
            request.line = line;
            first = false;
            continue;
        }
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        size_t start = colon + 1;
        while (start < line.size() && line[start] == ' ')
            ++start;
        request.headers[name] = line.substr(start);
    }
    return request;
}

}  // namespace

LoopbackHttp::LoopbackHttp(Kind kind)
{
    const char* tmp = getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp. mkdtemp replaces the six X's in place, which is
    // why the string's own buffer is passed.
    std::string folderTemplate = std::string(tmp && *tmp ? tmp : "/tmp") + "/kestrel-http-XXXXXX";
    if (!mkdtemp(folderTemplate.data()))
        return;
    m_folder = folderTemplate;
    const std::string script = KESTREL_TEST_SERVICES "/loopback_http.py";
    const std::string log = m_folder + "/requests.log";
    const std::string portFile = m_folder + "/port";
    std::vector<std::string> arguments = {"python3",     script,   "--log",     log,
                                          "--port-file", portFile, "--control", m_folder};
    if (kind == Proxy)
        arguments.push_back("--proxy");
    std::vector<char*> argv;
    // posix_spawnp needs char* arguments; these point into `arguments`, which must outlive the
    // spawn call.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Searches PATH for python3 and passes on this process's environment. On failure the port
    // stays 0, so IsRunning() is false.
    if (posix_spawnp(&m_pid, "python3", nullptr, nullptr, argv.data(), environ) != 0)
    {
        m_pid = -1;
        return;
    }
    // Generous: python starts slowly on a loaded machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls every 20 ms. If the port file never appears within 20 seconds, m_port stays 0 but the
    // process is still reaped by the destructor.
    while (std::chrono::steady_clock::now() < deadline)
    {
        const std::string port = ReadFile(portFile);
        if (!port.empty())
        {
            m_port = std::atoi(port.c_str());
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

LoopbackHttp::~LoopbackHttp()
{
    if (m_pid > 0)
    {
        kill(m_pid, SIGTERM);
        // Waits for the process to end so no zombie stays behind and its files are closed before
        // they are removed.
        waitpid(m_pid, nullptr, 0);
    }
    if (!m_folder.empty())
    {
        for (const char* name : {"/requests.log", "/port", "/mode", "/status", "/body"})
            std::remove((m_folder + name).c_str());
        rmdir(m_folder.c_str());
    }
}

std::string LoopbackHttp::BaseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void LoopbackHttp::Control(const std::string& name, const std::string& content) const
{
    WriteFile(m_folder + "/" + name, content);
}

void LoopbackHttp::Answer(const std::string& body, int status)
{
    // Body and status are written before mode, so when the mode changes the script already finds
    // the matching body and status.
    Control("body", body);
    Control("status", std::to_string(status));
    Control("mode", "answer");
}

void LoopbackHttp::AnswerNothing()
{
    Control("mode", "silent");
}

void LoopbackHttp::StallAfter(const std::string& bodyStart)
{
    Control("body", bodyStart);
    Control("status", "200");
    Control("mode", "stall");
}

std::vector<RecordedRequest> LoopbackHttp::Requests() const
{
    std::vector<RecordedRequest> requests;
    const std::string log = ReadFile(m_folder + "/requests.log");
    size_t start = 0;
    // Each request head ends at a blank line. Text after the last "\r\n\r\n", such as a head still
    // being written, is left out.
    for (size_t end = log.find("\r\n\r\n"); end != std::string::npos; end = log.find("\r\n\r\n", start))
    {
        requests.push_back(ParseHead(log.substr(start, end - start)));
        start = end + 4;
    }
    return requests;
}
