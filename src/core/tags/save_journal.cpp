#include "core/tags/save_journal.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/log.h>
#include <wx/translation.h>

#include "core/tags/save_io.h"
#include "core/tags/save_temporary.h"
#include "core/tags/state_folder.h"
#include "core/tags/watched_names.h"

namespace
{
using saveio::Descriptor;

const char magic[8] = {'K', 'E', 'S', 'T', 'R', 'E', 'L', 'J'};
// What a batch's journal file starts with while it holds no journal: between two saves, and
// while the next journal is being written into it.
const char idleMagic[8] = {'K', 'E', 'S', 'T', 'R', 'E', 'L', 'I'};
constexpr uint64_t formatVersion = 1;
constexpr size_t chunkSize = 256 * 1024;
const char journalSuffix[] = ".journal";
// A batch's journal file is named as a save temporary of its process with this ending. It is
// made under the other ending, locked, and only then given this one: every file under this
// ending is locked by the living process that keeps it, so one whose lock can be taken was
// left by a process that is gone.
const char batchSuffix[] = ".batch-journal";
const char batchNewSuffix[] = ".batch-new";

// FNV-1a, 64 bits: enough to tell a journal cut short or damaged on disk.
class Checksum
{
public:
    void Add(const char* bytes, size_t size)
    {
        for (size_t i = 0; i < size; ++i)
            m_value = (m_value ^ static_cast<unsigned char>(bytes[i])) * 0x100000001b3ULL;
    }
    uint64_t Value() const { return m_value; }

private:
    uint64_t m_value = 0xcbf29ce484222325ULL;
};

void PutNumber(std::string& out, uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

uint64_t GetNumber(const char* in)
{
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[i]);
    return value;
}

// The journal file kept between the saves of a batch (see JournalReuse): open, and named as
// a save temporary of this process.
class SpareJournal
{
public:
    // Takes the kept file for a journal in `folder`: its descriptor, name and size, or -1.
    int Take(const std::string& folder, std::string& name, off_t& size)
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        // A child process must not write into its parent's file.
        if (m_fd < 0 || m_owner != getpid() || saveio::FolderOf(m_name) != folder)
            return -1;
        // A file whose name went with the state folder would hold journals no one finds.
        struct stat info;
        if (fstat(m_fd, &info) != 0 || info.st_nlink == 0)
        {
            close(std::exchange(m_fd, -1));
            return -1;
        }
        name = m_name;
        size = m_size;
        return std::exchange(m_fd, -1);
    }

    // Whether a file given back now would be kept.
    bool Wanted()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_users > 0 && m_fd < 0;
    }

    // Keeps the file named `name`, open as `fd` and `size` bytes long, for the next journal;
    // deletes it when it is not wanted after all.
    void Keep(const std::string& name, int fd, off_t size)
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (m_users > 0 && m_fd < 0)
        {
            m_owner = getpid();
            m_name = name;
            m_fd = fd;
            m_size = size;
            return;
        }
        close(fd);
        unlink(name.c_str());
    }

    void AddUser()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        ++m_users;
    }

    // The last user gone, the kept file is deleted.
    void RemoveUser()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (--m_users > 0 || m_fd < 0)
            return;
        close(m_fd);
        if (m_owner == getpid())
            unlink(m_name.c_str());
        m_fd = -1;
    }

private:
    std::mutex m_lock;
    int m_users = 0;
    pid_t m_owner = 0;
    std::string m_name;
    int m_fd = -1;
    off_t m_size = 0;
};

SpareJournal& Spare()
{
    static SpareJournal spare;
    return spare;
}

// A new batch journal file in `folder`, locked, named `name`; its descriptor or -1 with errno.
int CreateBatchFile(const std::string& folder, std::string& name)
{
    std::string fresh;
    Descriptor file(CreateSaveTemporary(folder, batchNewSuffix, fresh));
    if (file.Get() < 0)
        return -1;
    name = fresh.substr(0, fresh.size() - (sizeof batchNewSuffix - 1)) + batchSuffix;
    int err = flock(file.Get(), LOCK_EX) == 0 ? 0 : errno;
    if (err == 0)
        err = saveio::Rename(fresh, name);
    if (err != 0)
    {
        unlink(fresh.c_str());
        errno = err;
        return -1;
    }
    return file.Release();
}

// The batch journal files in the state folder, as the folder's change notices keep them.
std::vector<std::string> BatchFiles(const std::string& folder)
{
    static WatchedNames names(batchSuffix);
    return names.In(folder);
}

// Whether a batch file name is one this process made (its pid follows the temporary's prefix).
bool IsOwnBatchFile(const std::string& name)
{
    const std::string own = ".kestrel-" + std::to_string(getpid()) + "-";
    return name.compare(0, own.size(), own) == 0;
}

struct JournalHeader
{
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t restoreSize = 0;  // 1: the rollback gives the file its old size back
    uint64_t oldSize = 0;
    uint64_t offset = 0;
    uint64_t length = 0;
    std::string path;
};

constexpr size_t fixedHeaderSize = sizeof magic + 8 * 8;

std::string RenderHeader(const JournalHeader& h)
{
    std::string out(magic, sizeof magic);
    for (uint64_t number :
         {formatVersion, h.device, h.inode, h.restoreSize, h.oldSize, h.offset, h.length, uint64_t(h.path.size())})
        PutNumber(out, number);
    return out + h.path;
}

std::string JournalName(const std::string& folder, dev_t device, ino_t inode)
{
    return folder + "/" + std::to_string(static_cast<unsigned long long>(device)) + "-" +
           std::to_string(static_cast<unsigned long long>(inode)) + journalSuffix;
}

// Reads the header of the journal open as `fd` and checks the whole journal against its
// checksum. 0, or EINVAL for a journal that is not whole.
int ReadJournal(int fd, JournalHeader& header)
{
    struct stat info;
    if (fstat(fd, &info) != 0)
        return errno;
    const uint64_t size = static_cast<uint64_t>(info.st_size);
    char fixed[fixedHeaderSize];
    if (size < fixedHeaderSize + 8 || saveio::ReadAt(fd, fixed, sizeof fixed, 0) != 0 ||
        std::memcmp(fixed, magic, sizeof magic) != 0 || GetNumber(fixed + 8) != formatVersion)
        return EINVAL;
    header.device = GetNumber(fixed + 16);
    header.inode = GetNumber(fixed + 24);
    header.restoreSize = GetNumber(fixed + 32);
    header.oldSize = GetNumber(fixed + 40);
    header.offset = GetNumber(fixed + 48);
    header.length = GetNumber(fixed + 56);
    const uint64_t pathLength = GetNumber(fixed + 64);
    if (pathLength > 65536 || header.length > size || fixedHeaderSize + pathLength + header.length + 8 != size)
        return EINVAL;
    header.path.resize(pathLength);
    if (saveio::ReadAt(fd, &header.path[0], pathLength, fixedHeaderSize) != 0)
        return EINVAL;
    Checksum sum;
    std::string buffer(chunkSize, '\0');
    const uint64_t covered = size - 8;
    for (uint64_t at = 0; at < covered;)
    {
        const size_t now = static_cast<size_t>(std::min<uint64_t>(chunkSize, covered - at));
        if (saveio::ReadAt(fd, &buffer[0], now, static_cast<off_t>(at)) != 0)
            return EINVAL;
        sum.Add(buffer.data(), now);
        at += now;
    }
    char stored[8];
    if (saveio::ReadAt(fd, stored, 8, static_cast<off_t>(covered)) != 0 || GetNumber(stored) != sum.Value())
        return EINVAL;
    return 0;
}

// Writes the journal's bytes back into the file open as `target` and gives it its old size,
// then flushes it. 0 or an errno.
int ApplyJournal(int journal, const JournalHeader& header, int target)
{
    const off_t dataStart = static_cast<off_t>(fixedHeaderSize + header.path.size());
    if (const int err = saveio::CopyRange(journal, dataStart, target, static_cast<off_t>(header.offset),
                                          static_cast<off_t>(header.length)))
        return err;
    if (header.restoreSize != 0)
        if (const int err = saveio::Truncate(target, static_cast<off_t>(header.oldSize)))
            return err;
    return fsync(target) == 0 ? 0 : errno;
}

// Rolls back the journal at `journalPath` whose target the caller has locked; 0 or an errno.
int RollBackJournalFile(const std::string& journalPath, const JournalHeader& header, int journalFd)
{
    const Descriptor target(open(header.path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
    struct stat info;
    if (target.Get() < 0)
        return errno;
    if (fstat(target.Get(), &info) != 0)
        return errno;
    if (!S_ISREG(info.st_mode) || info.st_dev != header.device || info.st_ino != header.inode)
        return ESTALE;
    if (const int err = ApplyJournal(journalFd, header, target.Get()))
        return err;
    if (const int err = saveio::Remove(journalPath))
        return err;
    saveio::SyncFile(saveio::FolderOf(journalPath));
    return 0;
}

wxString RollbackFailure(const std::string& file, int err, const std::string& journal)
{
    wxString why;
    if (err == EINVAL)
        why = wxGetTranslation(wxS("its journal is damaged"));
    else if (err == ESTALE || err == ENOENT)
        why = wxGetTranslation(wxS("the file is no longer there"));
    else
        why = wxSysErrorMsgStr(err);
    return wxString::Format(wxGetTranslation(wxS("An interrupted save of %s could not be undone (%s); its journal "
                                                 "is kept as %s.")),
                            saveio::FromFsName(file), why, saveio::FromFsName(journal));
}

// Rolls back the journal at `journalPath`, locking its file first. Empty when there was
// nothing left to do (another process rolled it back first).
wxString RollBackOneJournal(const std::string& journalPath)
{
    const Descriptor journal(open(journalPath.c_str(), O_RDONLY | O_CLOEXEC));
    if (journal.Get() < 0)
        return wxString();
    JournalHeader header;
    if (ReadJournal(journal.Get(), header) != 0)
        return RollbackFailure(header.path, EINVAL, journalPath);
    FileLock lock;
    if (const int err = lock.Acquire(header.path))
        return RollbackFailure(header.path, err, journalPath);
    // The lock is the one every save holds, so the journal cannot be in use now; it may have
    // been rolled back while this process waited for the lock.
    struct stat info;
    if (stat(journalPath.c_str(), &info) != 0)
        return wxString();
    if (const int err = RollBackJournalFile(journalPath, header, journal.Get()))
        return RollbackFailure(header.path, err, journalPath);
    return wxString::Format(wxGetTranslation(wxS("An interrupted save of %s was undone.")),
                            saveio::FromFsName(header.path));
}

// What a batch journal file holds once the lock of the process that kept it is taken.
enum class BatchState
{
    InUse,    // its process is still at work
    Idle,     // its process is gone and left no journal in it
    Journal,  // its process is gone in the middle of a save
};

// Takes the lock of the batch file open as `fd` (-1: it was not there) when its process is
// gone, and tells what it holds.
BatchState LockBatchFile(int fd)
{
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0)
        return BatchState::InUse;
    char first[sizeof magic] = {};
    if (saveio::ReadAt(fd, first, sizeof first, 0) != 0 || std::memcmp(first, magic, sizeof magic) != 0)
        return BatchState::Idle;
    return BatchState::Journal;
}

// A batch file whose journal could not be rolled back leaves the temporaries' names, which
// are removed once their process is gone, for a name that every start tries again; the
// path it is kept under.
std::string KeepBatchFile(const std::string& batchPath)
{
    const size_t slash = batchPath.rfind('/');
    const std::string kept = batchPath.substr(0, slash + 1) + batchPath.substr(slash + 2);
    return saveio::Rename(batchPath, kept) == 0 ? kept : batchPath;
}

// Rolls back the journal that a batch killed halfway through a save left, locking its file
// first. Empty when there was nothing to do.
wxString RollBackOneBatchFile(const std::string& batchPath)
{
    const Descriptor file(open(batchPath.c_str(), O_RDONLY | O_CLOEXEC));
    const BatchState state = LockBatchFile(file.Get());
    if (state == BatchState::Idle)
        unlink(batchPath.c_str());
    if (state != BatchState::Journal)
        return wxString();
    JournalHeader header;
    int err = ReadJournal(file.Get(), header) == 0 ? 0 : EINVAL;
    FileLock lock;
    if (err == 0)
        err = lock.Acquire(header.path);
    // The batch file's lock keeps every other reader of journals away from it meanwhile.
    if (err == 0)
        err = RollBackJournalFile(batchPath, header, file.Get());
    if (err != 0)
        return RollbackFailure(header.path, err, KeepBatchFile(batchPath));
    return wxString::Format(wxGetTranslation(wxS("An interrupted save of %s was undone.")),
                            saveio::FromFsName(header.path));
}

// RollBackLeftJournal for the batch files of processes that are gone: rolls back the one that
// holds a journal of the locked file at `path`. False, with `error`, when it cannot be.
bool RollBackLeftBatchJournal(const std::string& folder, const std::string& path, const FileIdentity& identity,
                              wxString& error, bool& rolledBack)
{
    for (const std::string& name : BatchFiles(folder))
    {
        if (IsOwnBatchFile(name))
            continue;
        const std::string batchPath = folder + "/" + name;
        const Descriptor file(open(batchPath.c_str(), O_RDONLY | O_CLOEXEC));
        const BatchState state = LockBatchFile(file.Get());
        if (state == BatchState::Idle)
            unlink(batchPath.c_str());
        if (state != BatchState::Journal)
            continue;
        JournalHeader header;
        int err = ReadJournal(file.Get(), header);
        // A journal of another file waits for that file's own save, or the next start.
        if (header.device != identity.device || header.inode != identity.inode)
            continue;
        if (err == 0)
        {
            header.path = path;
            err = RollBackJournalFile(batchPath, header, file.Get());
        }
        if (err != 0)
        {
            error = RollbackFailure(path, err, batchPath);
            return false;
        }
        rolledBack = true;
    }
    return true;
}
}  // namespace

int SaveJournal::Begin(int fd, const std::string& path, const FileIdentity& identity, off_t offset, off_t length,
                       Sizing sizing, bool durable)
{
    m_durable = durable;
    JournalHeader header;
    header.device = identity.device;
    header.inode = identity.inode;
    header.restoreSize = sizing == Sizing::Resize ? 1 : 0;
    header.oldSize = static_cast<uint64_t>(identity.size);
    header.offset = static_cast<uint64_t>(offset);
    header.length = static_cast<uint64_t>(length);
    header.path = path;

    // In a batch the journal goes into the batch's file, which keeps its name: it becomes a
    // journal when its first word is written, and stops being one when that word is undone.
    // Otherwise the journal is a file of its own, written under a temporary's name and
    // complete once it has its journal name.
    std::string pending;
    off_t reusedSize = 0;
    m_folder = StateFolderPath();
    const int reused = Spare().Take(m_folder, pending, reusedSize);
    int err = 0;
    // A batch's file in the state folder shows that it is there; otherwise it is made if missing.
    if (reused < 0)
        m_folder = StateFolder(err);
    if (err != 0)
        return err;
    m_batch = reused >= 0 || Spare().Wanted();
    Descriptor journal(reused >= 0 ? reused
                       : m_batch   ? CreateBatchFile(m_folder, pending)
                                   : CreateSaveTemporary(m_folder, journalSuffix, pending));
    if (journal.Get() < 0)
        return errno;
    if (m_batch && reused < 0 && durable)
        saveio::SyncFile(m_folder);
    // The journal goes out in pieces of about chunkSize; that of a tag is one write.
    std::string piece = RenderHeader(header);
    piece.reserve(piece.size() + static_cast<size_t>(std::min<off_t>(chunkSize, length)) + 8);
    Checksum sum;
    off_t written = 0;
    const auto writePiece = [&] {
        if (m_batch && written == 0)
            piece.replace(0, sizeof idleMagic, idleMagic, sizeof idleMagic);
        err = saveio::WriteAt(journal.Get(), piece.data(), piece.size(), written);
        written += static_cast<off_t>(piece.size());
        piece.clear();
    };
    for (off_t done = 0; err == 0 && done < length;)
    {
        const size_t now = static_cast<size_t>(std::min<off_t>(chunkSize, length - done));
        const size_t at = piece.size();
        piece.resize(at + now);
        err = saveio::ReadAt(fd, &piece[at], now, offset + done);
        done += static_cast<off_t>(now);
        if (err == 0 && piece.size() >= chunkSize)
        {
            sum.Add(piece.data(), piece.size());
            writePiece();
        }
    }
    if (err == 0)
    {
        sum.Add(piece.data(), piece.size());
        PutNumber(piece, sum.Value());
        writePiece();
    }
    // A reused file may hold a longer journal of an earlier save.
    if (err == 0 && reused >= 0 && reusedSize > written && ftruncate(journal.Get(), written) != 0)
        err = errno;
    if (err == 0 && durable)
        err = fsync(journal.Get()) == 0 ? 0 : errno;
    if (m_batch)
    {
        // The journal is whole: its first word makes it one.
        if (err == 0)
            err = saveio::WriteAt(journal.Get(), magic, sizeof magic, 0);
        if (err == 0 && durable)
            err = fsync(journal.Get()) == 0 ? 0 : errno;
        if (err != 0)
        {
            // A first word that may have reached the file is undone; the file goes.
            saveio::WriteAt(journal.Get(), idleMagic, sizeof idleMagic, 0);
            unlink(pending.c_str());
            return err;
        }
        m_path = pending;
    }
    else
    {
        const std::string name = JournalName(m_folder, identity.device, identity.inode);
        if (err == 0)
            err = saveio::Rename(pending, name);
        if (err != 0)
        {
            unlink(pending.c_str());
            return err;
        }
        if (durable)
            saveio::SyncFile(m_folder);
        m_path = name;
    }
    m_size = written;
    m_descriptor = journal.Release();
    return 0;
}

int SaveJournal::Commit()
{
    if (m_batch)
    {
        if (m_descriptor < 0)
            return 0;  // ended already, the file given back
        // Undoing the first word ends the journal; the file stays for the next save.
        int err = saveio::WriteAt(m_descriptor, idleMagic, sizeof idleMagic, 0);
        if (err == 0 && m_durable)
            err = fsync(m_descriptor) == 0 ? 0 : errno;
        if (err == 0)
        {
            Spare().Keep(m_path, std::exchange(m_descriptor, -1), m_size);
            return 0;
        }
    }
    const int err = saveio::Remove(m_path);
    if (err == 0 && m_durable)
        saveio::SyncFile(m_folder);
    return err;
}

SaveJournal::~SaveJournal()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

JournalReuse::JournalReuse()
{
    Spare().AddUser();
}

JournalReuse::~JournalReuse()
{
    Spare().RemoveUser();
}

int SaveJournal::RollBack(int fd)
{
    const Descriptor journal(open(m_path.c_str(), O_RDONLY | O_CLOEXEC));
    if (journal.Get() < 0)
        return errno;
    JournalHeader header;
    if (const int err = ReadJournal(journal.Get(), header))
        return err;
    if (const int err = ApplyJournal(journal.Get(), header, fd))
        return err;
    return Commit();
}

bool RollBackLeftJournal(const std::string& path, const FileIdentity& identity, wxString& error, bool& rolledBack)
{
    const std::string folder = StateFolderPath();
    if (folder.empty())
        return true;  // no state folder, so no journal either
    const std::string journalPath = JournalName(folder, identity.device, identity.inode);
    const Descriptor journal(open(journalPath.c_str(), O_RDONLY | O_CLOEXEC));
    if (journal.Get() < 0)
        return RollBackLeftBatchJournal(folder, path, identity, error, rolledBack);
    JournalHeader header;
    int err = ReadJournal(journal.Get(), header);
    // A journal of another name of the same file (a hard link) is as good.
    if (err == 0)
        header.path = path;
    if (err == 0)
        err = RollBackJournalFile(journalPath, header, journal.Get());
    if (err != 0)
    {
        error = RollbackFailure(path, err, journalPath);
        return false;
    }
    rolledBack = true;
    return RollBackLeftBatchJournal(folder, path, identity, error, rolledBack);
}

std::vector<wxString> RollBackInterruptedSaves()
{
    std::vector<wxString> messages;
    int err = 0;
    const std::string folder = StateFolder(err);
    if (err != 0)
        return messages;
    std::vector<std::string> journals;
    std::vector<std::string> batchFiles;
    if (DIR* handle = opendir(folder.c_str()))
    {
        const auto endsWith = [](const std::string& name, const char* suffix, size_t length) {
            return name.size() > length && name.compare(name.size() - length, length, suffix) == 0;
        };
        while (const dirent* entry = readdir(handle))
        {
            const std::string name = entry->d_name;
            if (name[0] != '.' && endsWith(name, journalSuffix, sizeof journalSuffix - 1))
                journals.push_back(folder + "/" + name);
            else if (endsWith(name, batchSuffix, sizeof batchSuffix - 1))
                batchFiles.push_back(folder + "/" + name);
        }
        closedir(handle);
    }
    std::sort(journals.begin(), journals.end());
    std::sort(batchFiles.begin(), batchFiles.end());
    for (const std::string& journal : journals)
    {
        const wxString message = RollBackOneJournal(journal);
        if (!message.empty())
            messages.push_back(message);
    }
    for (const std::string& batchFile : batchFiles)
    {
        const wxString message = RollBackOneBatchFile(batchFile);
        if (!message.empty())
            messages.push_back(message);
    }
    RemoveStaleSaveTemporariesOf(folder);
    return messages;
}
