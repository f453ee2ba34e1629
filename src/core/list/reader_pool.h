#pragma once
// Reading the list rows of a path list in a small pool of reader processes (kestrel-reader,
// see reader_service.h), for the folder scan and `kestrel-cli list`. TagLib has faults a
// crafted file can trigger: a stack overflow on deeply nested atoms or frames, an inflation
// without a cap. In a process of its own such a file takes only that reader down. A reader
// that dies or stays on one file too long is ended, that one file counts as unreadable (its
// rows keep the name, the folder and the length "?", and this process never opens it, see
// unreadable_files.h), a new reader takes over the rest, and the reading goes on. The rows come
// out in the order of the paths, each exactly as ReadFileRows gives it.
//
// The paths may also come in while a folder walk finds them (AddPath, with Feed between them
// keeping the readers busy), in the walk's order; EndOfPaths then gives the order the rows are
// handed over in, so that the reading does not wait for the walk to end.
//
// One thread at a time drives the pool (AddPath, Feed, TakeRows); the readers work between
// the calls.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "core/list/row_batch.h"

class ReaderProcess;

struct ReaderPoolSettings
{
    // The reader program; empty: ReaderProgramPath() (reader_process.h).
    std::string program;
    // Reader processes; 0: one per processor this process may use, at most four.
    unsigned processes = 0;
    // A reader still on one file after this long is ended, and the file is unreadable.
    long fileTimeLimitMs = 10000;
    // The address space each reader may use; a file that needs more is unreadable.
    unsigned long long memoryLimitBytes = 512ull << 20;
    // Added to the readers' nice value. The window's readers yield the processors to the
    // window, the X server and the folder walk that feeds them: on two processors, readers
    // of equal standing slowed the walk two to three times over and the window's repaints.
    int niceness = 0;
};

// A file the pool could not read, and why.
struct UnreadableFile
{
    size_t index;  // in the pool's paths
    bool overran;  // took longer than the time limit; else its reader died on it
};

class ReaderPool
{
public:
    // Starts the readers on `paths`, handed over in that order. Where no reader can be started
    // at all, the files are read in this process instead (with a warning on stderr).
    explicit ReaderPool(const std::vector<wxString>& paths, const ReaderPoolSettings& settings = {});
    // A pool waiting for its paths (AddPath, then EndOfPaths).
    explicit ReaderPool(const ReaderPoolSettings& settings = {});
    // Ends the readers.
    ~ReaderPool();
    ReaderPool(const ReaderPool&) = delete;
    ReaderPool& operator=(const ReaderPool&) = delete;

    // Ends the reading: the rows of the files read before the first one left unread are still
    // handed over, later ones never, so what arrives is always a leading part of the list.
    // Any thread: no further file is sent to a reader once the caller's thread sees it.
    void Stop() { m_stopped = true; }

    // Starts all the pool's readers, before the paths come. The kernel ends a reader when the
    // thread that started it ends (the reader's parent-death signal follows that thread, not
    // the process): this must be a thread that outlives the reading, not a walk's worker.
    // TakeRows starts readers on its own thread where there are fewer than the pool's size.
    void Start();
    // Adds the next path; its index is the number of paths added before it.
    void AddPath(const wxString& path);
    // Sends the readers what they have room for and takes the answers already there, without
    // waiting: called between AddPath calls, so that the readers read while the paths come.
    // Starts no reader (see Start): one that ends meanwhile is replaced by TakeRows.
    void Feed();
    // No more paths come. The rows are handed over in `order` (indices of paths, each once),
    // or in the order the paths were added when `order` is empty. No row is handed over before.
    void EndOfPaths(std::vector<size_t> order = {});
    size_t GetPathCount() const { return m_paths.size(); }
    wxString GetPath(size_t index) const { return wxString::FromUTF8(m_paths[index]); }

    // Reads until the next rows in path order are ready or `timeoutMs` has passed, then
    // replaces `rows` with every row ready in order, those of `mostFiles` files at most (none
    // when the time ran out first; with `mostFiles` 0 it only reads until the time is up). False
    // once the reading has ended and every row has been handed over.
    bool TakeRows(RowBatch& rows, long timeoutMs, size_t mostFiles = SIZE_MAX);

    // Files read so far (also the unreadable ones), for a progress display.
    size_t GetFilesRead() const { return m_filesRead; }
    // Files whose rows TakeRows has handed over.
    size_t GetFilesHandedOver() const { return m_nextToHandOver; }
    // The files found unreadable, in the order they were found (indices of paths).
    const std::vector<UnreadableFile>& GetUnreadableFiles() const { return m_unreadable; }

private:
    using Clock = std::chrono::steady_clock;
    struct Reader;
    enum class FileState : unsigned char
    {
        Waiting,
        Read,
        Unreadable
    };

    bool HasWorkToSend() const;
    size_t NextToSend();
    // Starts readers up to `wanted` (a program that cannot be started ends the trying).
    void StartReaders(size_t wanted);
    // Tops up each reader's queue of requests; first starts readers up to the pool's size while
    // there are files to give them, when `startReaders`.
    void SendWork(bool startReaders);
    // Appends the rows of the files ready in path order; false when there were none.
    bool HandOver(RowBatch& rows, size_t mostFiles);
    bool Finished() const;
    // Waits up to `deadline` for the readers, takes their answers, and ends those that died,
    // misbehaved or overran.
    void Pump(Clock::time_point deadline);
    // Reads what the reader sent; false when it is gone or sent what no reader sends.
    bool Receive(Reader& reader, Clock::time_point now);
    bool TakeAnswers(Reader& reader, Clock::time_point now);
    // Ends a reader; `overran` when it ran out of time, else it died or misbehaved.
    void Fail(size_t readerIndex, bool overran);
    // Where no reader can be started: reads the next file in this process.
    void ReadInThisProcess();
    void Record(size_t index, std::string answer);

    std::vector<std::string> m_paths;  // UTF-8, as the readers are sent them
    const ReaderPoolSettings m_settings;
    const std::string m_program;
    const unsigned m_processes;
    std::vector<FileState> m_state;
    std::vector<std::string> m_answers;  // packed rows (reader_messages.h) of files read, until handed over
    std::deque<size_t> m_resend;         // files a reader took down with it unread
    // Until EndOfPaths the files are sent in the order they were added (m_nextToSend counts
    // them); then those not sent yet in the order of handing over (m_nextToSend counts
    // through m_sendOrder), so that the rows next in line are read first.
    bool m_allPaths = false;
    std::vector<size_t> m_sendOrder;
    size_t m_nextToSend = 0;
    std::vector<size_t> m_handOverOrder;
    size_t m_nextToHandOver = 0;  // in m_handOverOrder
    size_t m_filesRead = 0;
    std::vector<std::unique_ptr<Reader>> m_readers;
    // No reader may be started any more: the program is missing or broken.
    bool m_noReaders = false;
    std::atomic<bool> m_stopped{false};
    std::vector<UnreadableFile> m_unreadable;
};
