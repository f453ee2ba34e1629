#pragma once
// A real HTTP server (or proxy) on 127.0.0.1, run by loopback_http.py for one test: it
// records every request it receives and answers as the test tells it to.

#include <map>
#include <string>
#include <vector>

#include <sys/types.h>

struct RecordedRequest
{
    std::string line;                            // "GET /version.php HTTP/1.1"
    std::map<std::string, std::string> headers;  // names in lower case
};

class LoopbackHttp
{
public:
    enum Kind
    {
        Server,
        Proxy  // forwards absolute-URI requests to 127.0.0.1 at the URI's port
    };

    explicit LoopbackHttp(Kind kind = Server);
    ~LoopbackHttp();
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    // False when the server did not start; the other members are then meaningless.
    bool IsRunning() const { return m_port > 0; }
    int Port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;

    // The next requests get `status` with `body`.
    void Answer(const std::string& body, int status = 200);
    // The next requests are read and never answered.
    void AnswerNothing();
    // The next requests get their headers and the first bytes of `body`, then nothing more.
    void StallAfter(const std::string& bodyStart);

    std::vector<RecordedRequest> Requests() const;

private:
    void Control(const std::string& name, const std::string& content) const;

    std::string m_folder;
    pid_t m_pid = -1;
    int m_port = 0;
};
