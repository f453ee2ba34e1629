#include "core/list/reader_service.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/list/reader_messages.h"
#include "core/list/row_builder.h"
#include "core/tags/block_read_stream.h"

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

// Files opened and announced to the kernel (BlockReadStream::AnnounceReading) while the reader
// is still on an earlier one, so that a cold cache fetches several at once.
constexpr size_t kFilesReadAhead = 8;

// A request and, once it is among the next files to read, its file opened.
struct Request
{
    explicit Request(std::string_view utf8) : path(wxString::FromUTF8(utf8.data(), utf8.size())) {}

    void Open() { stream = BlockReadStream::Open(std::string(path.fn_str().data())); }

    wxString path;
    bool opened = false;
    std::unique_ptr<BlockReadStream> stream;  // null when the file cannot be opened
};

bool Answer(int socket, Request& request, std::string& message, std::string& answer)
{
    answer.clear();
    ReadOpenedFileRows(request.path, request.stream.get(),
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
    std::string received;
    std::deque<Request> requests;
    std::string answer;
    size_t offset = 0;
    char buffer[65536];
    for (;;)
    {
        std::string_view path;
        bool tooLong = false;
        while (NextMessage(received, offset, path, tooLong))
            requests.emplace_back(path);
        if (tooLong)
            return 1;
        received.erase(0, offset);
        offset = 0;
        while (!requests.empty())
        {
            const size_t ahead = std::min(requests.size(), kFilesReadAhead + 1);
            for (size_t i = 0; i < ahead; ++i)
            {
                Request& request = requests[i];
                if (request.opened)
                    continue;
                request.Open();
                request.opened = true;
                // The file in hand is read at once; only those after it are worth announcing.
                if (i > 0 && request.stream)
                    request.stream->AnnounceReading();
            }
            if (!Answer(socket, requests.front(), message, answer))
                return 1;
            requests.pop_front();
        }
        const ssize_t got = read(socket, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0 ? 0 : 1;
        received.append(buffer, size_t(got));
    }
}
