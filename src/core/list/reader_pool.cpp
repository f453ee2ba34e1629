#include "core/list/reader_pool.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <thread>

#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/list/reader_messages.h"
#include "core/list/reader_process.h"
#include "core/list/row_builder.h"
#include "core/tags/unreadable_files.h"

namespace
{
// Requests waiting at each reader: enough that it always has its next file at hand while the
// caller's thread is busy elsewhere (showing rows, repainting) or waits for answers to pile
// up, few enough that a reader that dies hands little back to be sent again. They are sent in
// batches: once half of them are answered, not one at a time.
constexpr size_t kFilesQueuedPerReader = 128;
constexpr size_t kFilesSentAtOnce = kFilesQueuedPerReader / 2;
// While every reader has work queued, the pool looks at their answers this often rather than
// at each one: a wake-up per file cost more than the handing over itself.
constexpr auto kGatherAnswers = std::chrono::milliseconds(5);
constexpr unsigned kMostReaders = 4;

// The processors this process may run on, which a container or `taskset` can make fewer than
// the machine has: a reader more than that only adds switching between them.
unsigned UsableProcessors()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return unsigned(CPU_COUNT(&set));
    return std::thread::hardware_concurrency();
}

void WarnReadingHere(const std::string& program, int error)
{
    static bool warned = false;
    if (warned)
        return;
    warned = true;
    std::fprintf(stderr, "Kestrel: cannot start the tag reader \"%s\" (%s); tags are read in this process\n",
                 program.c_str(), std::strerror(error));
}

// Sends what the socket takes now; the rest waits for the next call.
void SendSome(int socket, std::string& bytes)
{
    while (!bytes.empty())
    {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0)
            bytes.erase(0, size_t(sent));
        else if (sent < 0 && errno == EINTR)
            continue;
        else
            return;  // full, or the reader is gone, which reading from it tells
    }
}
}  // namespace

struct ReaderPool::Reader
{
    std::unique_ptr<ReaderProcess> process;
    std::string received;
    size_t receivedOffset = 0;
    std::string toSend;
    std::deque<size_t> queued;  // files sent and not answered yet, in the order sent
    bool greeted = false;
    // Since when the reader has been on its current file, or starting up.
    Clock::time_point progressAt;
};

ReaderPool::ReaderPool(const ReaderPoolSettings& settings)
    : m_settings(settings), m_program(settings.program.empty() ? ReaderProgramPath() : settings.program),
      m_processes(settings.processes != 0 ? settings.processes : std::clamp(UsableProcessors(), 1u, kMostReaders))
{
}

ReaderPool::ReaderPool(const std::vector<wxString>& paths, const ReaderPoolSettings& settings) : ReaderPool(settings)
{
    m_paths.reserve(paths.size());
    for (const wxString& path : paths)
        AddPath(path);
    EndOfPaths();
    SendWork(true);
}

ReaderPool::~ReaderPool() = default;

void ReaderPool::AddPath(const wxString& path)
{
    const wxScopedCharBuffer utf8 = path.utf8_str();
    m_paths.emplace_back(utf8.data(), utf8.length());
    m_state.push_back(FileState::Waiting);
    m_answers.emplace_back();
}

void ReaderPool::Start()
{
    StartReaders(m_processes);
}

void ReaderPool::Feed()
{
    // No reader is started here: see Start.
    if (!m_stopped)
        SendWork(false);
    if (!m_readers.empty())
        Pump(Clock::now());
    else if (m_noReaders)
        ReadInThisProcess();
}

void ReaderPool::EndOfPaths(std::vector<size_t> order)
{
    if (order.empty())
    {
        order.resize(m_paths.size());
        std::iota(order.begin(), order.end(), size_t(0));
    }
    m_handOverOrder = std::move(order);
    // The files still to send, in the order their rows are handed over.
    std::vector<bool> sent(m_paths.size(), false);
    for (size_t index = 0; index < m_nextToSend; ++index)
        sent[index] = true;
    for (size_t index : m_handOverOrder)
        if (!sent[index])
            m_sendOrder.push_back(index);
    m_nextToSend = 0;
    m_allPaths = true;
}

bool ReaderPool::HasWorkToSend() const
{
    return !m_resend.empty() || m_nextToSend < (m_allPaths ? m_sendOrder.size() : m_paths.size());
}

size_t ReaderPool::NextToSend()
{
    if (m_resend.empty())
        return m_allPaths ? m_sendOrder[m_nextToSend++] : m_nextToSend++;
    const size_t index = m_resend.front();
    m_resend.pop_front();
    return index;
}

void ReaderPool::StartReaders(size_t wanted)
{
    while (!m_noReaders && m_readers.size() < wanted)
    {
        int error = ENOENT;
        std::unique_ptr<ReaderProcess> process =
            m_program.empty() ? nullptr : ReaderProcess::Start(m_program, m_settings.memoryLimitBytes, error);
        if (!process)
        {
            m_noReaders = true;
            if (m_readers.empty())
                WarnReadingHere(m_program, error);
            return;
        }
        if (m_settings.niceness != 0)
            setpriority(PRIO_PROCESS, id_t(process->Pid()), getpriority(PRIO_PROCESS, 0) + m_settings.niceness);
        auto reader = std::make_unique<Reader>();
        reader->process = std::move(process);
        reader->progressAt = Clock::now();
        m_readers.push_back(std::move(reader));
    }
}

void ReaderPool::SendWork(bool startReaders)
{
    if (startReaders && HasWorkToSend())
        StartReaders(std::min<size_t>(m_processes, m_paths.size() - m_filesRead));
    const Clock::time_point now = Clock::now();
    for (const std::unique_ptr<Reader>& reader : m_readers)
    {
        if (reader->queued.size() > kFilesQueuedPerReader - kFilesSentAtOnce)
            continue;
        while (reader->queued.size() < kFilesQueuedPerReader && HasWorkToSend())
        {
            if (reader->queued.empty() && reader->greeted)
                reader->progressAt = now;
            const size_t index = NextToSend();
            AppendMessage(reader->toSend, m_paths[index]);
            reader->queued.push_back(index);
        }
        SendSome(reader->process->Socket(), reader->toSend);
    }
}

bool ReaderPool::HandOver(RowBatch& rows, size_t mostFiles)
{
    const size_t first = m_nextToHandOver;
    for (; m_nextToHandOver - first < mostFiles && m_nextToHandOver < m_handOverOrder.size() &&
           m_state[m_handOverOrder[m_nextToHandOver]] != FileState::Waiting;
         ++m_nextToHandOver)
    {
        const size_t index = m_handOverOrder[m_nextToHandOver];
        if (m_state[index] == FileState::Read)
        {
            ForEachAnswerRow(m_answers[index],
                             [&rows](MusicPage page, std::string_view packed) { rows.AddPacked(page, packed); });
            std::string().swap(m_answers[index]);
        }
        else
        {
            UnreadableFileRows(GetPath(index),
                               [&rows](MusicPage page, const RowCells& cells) { rows.Add(page, cells); });
        }
    }
    return m_nextToHandOver != first;
}

bool ReaderPool::Finished() const
{
    if (!m_allPaths)
        return false;
    return m_nextToHandOver >= m_handOverOrder.size() ||
           (m_stopped && m_state[m_handOverOrder[m_nextToHandOver]] == FileState::Waiting);
}

bool ReaderPool::TakeRows(RowBatch& rows, long timeoutMs, size_t mostFiles)
{
    rows.clear();
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;)
    {
        if (HandOver(rows, mostFiles))
            return true;
        if (Finished())
            return false;
        if (Clock::now() >= deadline)
            return true;
        if (!m_stopped)
            SendWork(true);
        // Without readers and with nothing to read, the paths still to come are waited for.
        if (m_readers.empty() && HasWorkToSend())
            ReadInThisProcess();
        else
            Pump(deadline);
    }
}

void ReaderPool::Pump(Clock::time_point deadline)
{
    const Clock::duration limit = std::chrono::milliseconds(m_settings.fileTimeLimitMs);
    Clock::time_point wakeAt = deadline;
    bool allBusy = true;
    std::vector<pollfd> sockets;
    for (const std::unique_ptr<Reader>& reader : m_readers)
    {
        if (!reader->greeted || !reader->queued.empty())
            wakeAt = std::min(wakeAt, reader->progressAt + limit);
        allBusy = allBusy && reader->greeted && !reader->queued.empty() && reader->toSend.empty();
        sockets.push_back({reader->process->Socket(), short(POLLIN | (reader->toSend.empty() ? 0 : POLLOUT)), 0});
    }
    if (allBusy)
        std::this_thread::sleep_until(std::min(wakeAt, Clock::now() + kGatherAnswers));
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - Clock::now()).count();
    const int ready = poll(sockets.data(), sockets.size(), int(std::max<long long>(0, wait)));
    const Clock::time_point now = Clock::now();
    // Backwards, so that ending a reader leaves the indices still to visit in place.
    for (size_t i = m_readers.size(); i-- > 0;)
    {
        Reader& reader = *m_readers[i];
        const short events = ready > 0 ? sockets[i].revents : 0;
        if (events & POLLOUT)
            SendSome(reader.process->Socket(), reader.toSend);
        if ((events & (POLLIN | POLLHUP | POLLERR)) && !Receive(reader, now))
            Fail(i, false);
        else if ((!reader.greeted || !reader.queued.empty()) && now - reader.progressAt >= limit)
            Fail(i, true);
    }
}

bool ReaderPool::Receive(Reader& reader, Clock::time_point now)
{
    bool open = true;
    char buffer[65536];
    for (;;)
    {
        const ssize_t got = recv(reader.process->Socket(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0)
        {
            reader.received.append(buffer, size_t(got));
            // Less than asked for: nothing more is waiting, and an end would show at the next poll.
            if (size_t(got) < sizeof buffer)
                break;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // The answers that came before an end still count: the reader may have died on the file
        // after them.
        open = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        break;
    }
    return TakeAnswers(reader, now) && open;
}

bool ReaderPool::TakeAnswers(Reader& reader, Clock::time_point now)
{
    std::string_view message;
    bool tooLong = false;
    bool sound = true;
    while (sound && NextMessage(reader.received, reader.receivedOffset, message, tooLong))
    {
        if (!reader.greeted)
        {
            sound = reader.greeted = message == kReaderGreeting;
        }
        else if (reader.queued.empty() || !readermsg::IsWellFormedAnswer(message))
        {
            sound = false;
        }
        else
        {
            const size_t index = reader.queued.front();
            reader.queued.pop_front();
            Record(index, std::string(message));
        }
        reader.progressAt = now;
    }
    reader.received.erase(0, reader.receivedOffset);
    reader.receivedOffset = 0;
    return sound && !tooLong;
}

void ReaderPool::Record(size_t index, std::string answer)
{
    m_answers[index] = std::move(answer);
    m_state[index] = FileState::Read;
    ++m_filesRead;
    // A file that took a reader down before may have been mended since.
    if (AnyFileMarkedUnreadable())
        ClearUnreadable(GetPath(index));
}

void ReaderPool::Fail(size_t readerIndex, bool overran)
{
    const std::unique_ptr<Reader> reader = std::move(m_readers[readerIndex]);
    m_readers.erase(m_readers.begin() + long(readerIndex));
    reader->process.reset();
    std::deque<size_t>& queued = reader->queued;
    if (!reader->greeted)
    {
        // Gone before its first word: the program is broken, no file is to blame.
        m_noReaders = true;
        if (m_readers.empty())
            WarnReadingHere(m_program, overran ? ETIMEDOUT : ECHILD);
    }
    else if (!queued.empty())
    {
        // Answers come in order, so the reader was on the first file it had not answered.
        const size_t culprit = queued.front();
        queued.pop_front();
        m_state[culprit] = FileState::Unreadable;
        ++m_filesRead;
        MarkUnreadable(GetPath(culprit));
        m_unreadable.push_back({culprit, overran});
    }
    m_resend.insert(m_resend.begin(), queued.begin(), queued.end());
}

void ReaderPool::ReadInThisProcess()
{
    if (!HasWorkToSend())
        return;
    const size_t index = NextToSend();
    std::string answer;
    ReadFileRows(GetPath(index),
                 [&answer](MusicPage page, const RowCells& cells) { AppendAnswerRow(answer, page, cells); });
    Record(index, std::move(answer));
}
