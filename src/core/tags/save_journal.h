#pragma once
// The rollback journal of a save that writes into the user's file itself. Before the first
// byte of the file changes, the bytes about to be replaced, with the file's size and
// identity, go into a journal in the state folder; once the new content is written (and,
// where asked, flushed) the journal is deleted. A process killed in between leaves the
// journal behind, and the next start of Kestrel or kestrel-cli, or the next save of that
// file, puts the old bytes back, so that the file is never left half written.
//
// A journal is named after the file's device and inode ("<device>-<inode>.journal") and
// holds its path; it is complete once it has that name (it is written under a temporary
// name first), and a checksum guards its content. The saves of a batch (see JournalReuse)
// write their journals into one file that keeps its name instead; each journal there is
// complete once its first word is written, and gone once that word is undone.

#include <string>
#include <vector>

#include <wx/string.h>

#include "core/tags/file_lock.h"

class SaveJournal
{
public:
    SaveJournal() = default;
    ~SaveJournal();
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    // How the file is about to change: `Resize` when the save may change the file's size, so
    // that a rollback gives it back its old size; `SameSize` when the save only overwrites
    // bytes, so that a rollback leaves the size alone (and keeps what another program may
    // have appended meanwhile).
    enum class Sizing
    {
        Resize,
        SameSize
    };

    // Records the `length` bytes at `offset` of the file open as `fd` (at `path`, with
    // `identity`). With `durable`, the journal is on the disk when this returns, so that it
    // also outlives a power cut. 0 or an errno; on failure nothing is recorded.
    int Begin(int fd, const std::string& path, const FileIdentity& identity, off_t offset, off_t length, Sizing sizing,
              bool durable);

    // The new content is in place: deletes the journal. 0 or an errno.
    int Commit();

    // Puts the recorded bytes and size back into the file open (for writing) as `fd`, then
    // deletes the journal. 0 or an errno; on failure the journal stays for the next start.
    int RollBack(int fd);

private:
    // Written into the batch's journal file (see JournalReuse) rather than a file of its own.
    bool m_batch = false;
    int m_descriptor = -1;
    off_t m_size = 0;
    std::string m_path;
    std::string m_folder;
    bool m_durable = false;
};

// While an object of this class lives, the journals of the process's saves are written into
// one file of the state folder, named as a save temporary of the process, that stays between
// the saves: a batch of saves then creates, renames and deletes no file per save. The file is
// locked by the process for as long as it keeps it, so that a file of this kind whose lock
// can be taken is known to be left by a process that is gone: the next start, or the next
// save of the file its journal is for (which finds it through the folder's change notices),
// rolls it back. The file is deleted when the last such object goes.
class JournalReuse
{
public:
    JournalReuse();
    ~JournalReuse();
    JournalReuse(const JournalReuse&) = delete;
    JournalReuse& operator=(const JournalReuse&) = delete;
};

// Rolls back a journal left by a killed save of the file at `path`, which has `identity` and
// which the caller has locked. True when there was none, or when it was rolled back (then
// `rolledBack` is set: the file changed); false, with `error`, when one is there and could
// not be rolled back (the save must not go on).
bool RollBackLeftJournal(const std::string& path, const FileIdentity& identity, wxString& error, bool& rolledBack);

// What every start does first: rolls back the journals of all saves that were killed, and
// removes the working copies they left in the state folder. One message per journal found,
// saying which file was put back, or why it could not be.
std::vector<wxString> RollBackInterruptedSaves();
