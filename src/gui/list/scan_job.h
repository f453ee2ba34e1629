#pragma once
// One folder scan: the walk of a folder on a worker thread, its stop request and the music
// files it found, with the tag readers that start on those files while the walk goes on. The
// directory tree starts it, shows the wait popup, and on ID_SCAN_DONE hands GetPaths() and
// TakeReaders() to FillLists.

#include <atomic>
#include <memory>
#include <vector>

#include <wx/event.h>
#include <wx/string.h>
#include <wx/thread.h>

#include "core/list/reader_pool.h"

// Command id of the wxEVT_MENU event (integer -1) queued to the scan's owner when the walk
// has ended: finished, cancelled, or the folder missing.
constexpr int ID_SCAN_DONE = 1234;

// The settings of the readers that fill the lists: a step below the window in priority.
ReaderPoolSettings WindowReaderSettings();

class ScanJob
{
public:
    ScanJob(const wxString& folder, bool recursive, wxEvtHandler* owner);

    // Asks the walk to stop soon; the files found so far are kept. Any thread.
    void Cancel() { m_stop = true; }
    bool IsCancelled() const { return m_stop; }

    // The music files found, in ordinal path order. Read it only after ID_SCAN_DONE has
    // arrived: until then the worker may still write it.
    const std::vector<wxString>& GetPaths() const { return m_paths; }

    // The readers of the files found, in the order of GetPaths(), with what they have read
    // so far; null once taken, or when no walk ran (no worker could be started). Only after
    // ID_SCAN_DONE, as GetPaths().
    std::unique_ptr<ReaderPool> TakeReaders() { return m_walked ? std::move(m_readers) : nullptr; }

    // The owner calls this before it is destroyed, so a walk still running does not post
    // to a deleted window.
    void ForgetOwner();

    // The worker's side: walks the folder into GetPaths(), handing each file to the readers as
    // it is found, then queues ID_SCAN_DONE to the owner, if there still is one.
    void Walk();
    void PostDone();

private:
    const wxString m_folder;
    const bool m_recursive;
    std::atomic<bool> m_stop{false};
    std::vector<wxString> m_paths;
    // Started on the thread that creates the job: see ReaderPool::Start.
    std::unique_ptr<ReaderPool> m_readers;
    bool m_walked = false;
    wxMutex m_ownerLock;
    wxEvtHandler* m_owner;
};

// Starts walking `folder` on a detached worker thread. ID_SCAN_DONE always follows, also
// when the thread cannot be started. Only one scan may fill the lists at a time; the
// caller keeps the job until ID_SCAN_DONE has been handled.
std::shared_ptr<ScanJob> StartScan(const wxString& folder, bool recursive, wxEvtHandler* owner);
