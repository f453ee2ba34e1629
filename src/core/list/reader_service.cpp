#include "core/list/reader_service.h"

#include <cerrno>
#include <csignal>
#include <string>
#include <string_view>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/list/reader_messages.h"
#include "core/list/row_builder.h"

namespace
{
bool SendAll(int socket, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes.remove_prefix(size_t(sent));
    }
    return true;
}

bool Answer(int socket, std::string_view request, std::string& message, std::string& answer)
{
    answer.clear();
    ReadFileRows(wxString::FromUTF8(request.data(), request.size()),
                 [&answer](MusicPage page, const RowCells& cells) { AppendAnswerRow(answer, page, cells); });
    message.clear();
    AppendMessage(message, answer);
    return SendAll(socket, message);
}
}  // namespace

void LimitReaderProcess(unsigned long long memoryLimitBytes)
{
    // A reader stuck in a file must not outlive the program that started it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (memoryLimitBytes != 0)
    {
        const rlimit memory{memoryLimitBytes, memoryLimitBytes};
        setrlimit(RLIMIT_AS, &memory);
    }
    close_range(3, ~0u, 0);
}

int ServeRowRequests(int socket)
{
    std::string message;
    AppendMessage(message, kReaderGreeting);
    if (!SendAll(socket, message))
        return 1;
    std::string requests;
    std::string answer;
    size_t offset = 0;
    char buffer[65536];
    for (;;)
    {
        std::string_view request;
        bool tooLong = false;
        while (NextMessage(requests, offset, request, tooLong))
            if (!Answer(socket, request, message, answer))
                return 1;
        if (tooLong)
            return 1;
        requests.erase(0, offset);
        offset = 0;
        const ssize_t got = read(socket, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0 ? 0 : 1;
        requests.append(buffer, size_t(got));
    }
}
