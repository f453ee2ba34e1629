#include "core/list/reader_service.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <deque>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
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

// Files whose reading is announced to the kernel while the reader is still on an earlier one.
// On a cold cache a reader that only reads its current file waits for one disk request at a
// time; announced files are fetched meanwhile, several at once, so the scan is bound by what
// the disk delivers. On a warm cache the announcement costs an open and a close.
constexpr size_t kFilesReadAhead = 8;
// What TagLib reads of a file: its start (the leading tag and the first audio frames) and its
// end (the trailing tags). A file smaller than both is fetched whole.
constexpr off_t kHeadBytes = 256 << 10;
constexpr off_t kTailBytes = 64 << 10;

// Asks the kernel to start fetching the parts of `path` TagLib will read, without waiting for
// them. Only a regular file is opened: opening a FIFO or a device could block or act.
void ReadAhead(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
    {
        posix_fadvise(fd, 0, kHeadBytes, POSIX_FADV_WILLNEED);
        if (info.st_size > kHeadBytes)
        {
            const off_t tail = std::max(kHeadBytes, info.st_size - kTailBytes);
            posix_fadvise(fd, tail, info.st_size - tail, POSIX_FADV_WILLNEED);
        }
    }
    close(fd);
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
    std::string received;
    std::deque<std::string> requests;
    // Of the requests at the front, how many are announced or being read.
    size_t announced = 0;
    std::string answer;
    size_t offset = 0;
    char buffer[65536];
    for (;;)
    {
        std::string_view request;
        bool tooLong = false;
        while (NextMessage(received, offset, request, tooLong))
            requests.emplace_back(request);
        if (tooLong)
            return 1;
        received.erase(0, offset);
        offset = 0;
        while (!requests.empty())
        {
            const size_t wanted = std::min(requests.size(), kFilesReadAhead + 1);
            for (announced = std::max<size_t>(announced, 1); announced < wanted; ++announced)
                ReadAhead(requests[announced]);
            if (!Answer(socket, requests.front(), message, answer))
                return 1;
            requests.pop_front();
            --announced;
        }
        const ssize_t got = read(socket, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0 ? 0 : 1;
        received.append(buffer, size_t(got));
    }
}
