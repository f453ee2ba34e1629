#pragma once
// The detached worker that walks one folder for a ScanJob and deletes itself when done.

#include <memory>

#include <wx/thread.h>

class ScanJob;

class ScanThread : public wxThread
{
public:
    explicit ScanThread(std::shared_ptr<ScanJob> job);

protected:
    ExitCode Entry() override;
    // Runs on the worker once Entry has returned, so the paths are complete when the
    // owner hears of them.
    void OnExit() override;

private:
    std::shared_ptr<ScanJob> m_job;
};
