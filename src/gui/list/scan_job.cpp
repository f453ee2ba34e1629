/*
 * Runs one folder walk. The job owns the reader pool, started on the thread that creates the job;
 * on the worker, Walk hands each file found to the readers and keeps the paths in order, then
 * PostDone queues ID_SCAN_DONE to the owner under the lock that ForgetOwner also takes. StartScan
 * shares the job with a detached thread.
 */
#include "gui/list/scan_job.h"

#include <deque>

#include <wx/log.h>

#include "core/list/dir_walk.h"
#include "core/list/walk_into_pool.h"
#include "gui/list/scan_thread.h"

ReaderPoolSettings WindowReaderSettings()
{
    ReaderPoolSettings settings;
    settings.niceness = 5;
    return settings;
}

ScanJob::ScanJob(const wxString& folder, bool recursive, wxEvtHandler* owner)
    : m_folder(folder), m_recursive(recursive), m_readers(std::make_unique<ReaderPool>(WindowReaderSettings())),
      m_owner(owner)
{
    // Here, not on the worker, which ends before the reading does.
    m_readers->Start();
}

void ScanJob::ForgetOwner()
{
    wxMutexLocker lock(m_ownerLock);
    m_owner = nullptr;
}

void ScanJob::Walk()
{
    // Folders that cannot be read are skipped; no message box may come from this thread.
    wxLogNull quiet;
    std::deque<wxString> found;
    const std::vector<size_t> order = WalkIntoPool(m_folder, m_recursive, &m_stop, found, *m_readers);
    m_paths = TakeInOrder(found, order);
    // Set only after the paths are stored, so TakeReaders gives the pool out only when a walk has
    // really run.
    m_walked = true;
}

void ScanJob::PostDone()
{
    wxMutexLocker lock(m_ownerLock);
    if (!m_owner)
        return;
    auto* done = new wxCommandEvent(wxEVT_MENU, ID_SCAN_DONE);
    done->SetInt(-1);
    wxQueueEvent(m_owner, done);
}

std::shared_ptr<ScanJob> StartScan(const wxString& folder, bool recursive, wxEvtHandler* owner)
{
    auto job = std::make_shared<ScanJob>(folder, recursive, owner);
    auto* thread = new ScanThread(job);
    if (thread->Run() != wxTHREAD_NO_ERROR)
    {
        // A detached thread that never ran does not delete itself, so it is deleted here.
        delete thread;
        // The owner is still told, so it never waits forever; m_walked stays false, so TakeReaders
        // gives null.
        job->PostDone();
    }
    return job;
}
