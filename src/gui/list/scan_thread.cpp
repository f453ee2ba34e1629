#include "gui/list/scan_thread.h"

#include "gui/list/scan_job.h"

// The shared pointer keeps the job alive until the walk and its done event have finished.
ScanThread::ScanThread(std::shared_ptr<ScanJob> job) : wxThread(wxTHREAD_DETACHED), m_job(std::move(job))
{
}

wxThread::ExitCode ScanThread::Entry()
{
    m_job->Walk();
    return nullptr;
}

void ScanThread::OnExit()
{
    m_job->PostDone();
}
