// The window side of the scan benchmark: opens the real main window, selects FOLDER in the
// tree as a user would, and measures the time from the selection to the last row shown
// (scan finished, progress dialog gone), the peak memory, the longest stretch without event
// processing, and sorting the "MP3 ID3 V2" list by Title. Needs an X server.
//
// It also says where the time went: the walk (selection to the progress dialog shown), the
// processor time of the window's own thread while the rows were read and shown, and that of
// the reader processes.
//
// Then it scans the folder again and clicks the progress dialog's Abort button a third of the
// way through, as a user does (xdotool through the X server, since the window thread is busy
// in the dialog's loop), and measures the time from the click to the Abort answered (the
// dialog gone, the rows read so far in the lists and the event loop running again), and to
// the window settled (everything the dialog covered repainted). Both include starting
// xdotool, a few milliseconds.
//
//   gui_scan_bench FOLDER

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/progdlg.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "core/list/music_row.h"
#include "gui/app/kestrel_frame.h"
#include "gui/list/list_ctrl_panel.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/nav/mon_arbo.h"

extern char** environ;

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};
wxIMPLEMENT_APP_NO_MAIN(BenchApp);

namespace
{

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Processor seconds of the calling thread.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

wxWindow* ShownProgressDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (wxDynamicCast(window, wxGenericProgressDialog) && window->IsShown())
            return window;
    return nullptr;
}

bool ProgressDialogShown()
{
    return ShownProgressDialog() != nullptr;
}

// Clicks the middle of `button` through the X server; false when xdotool could not be started.
bool ClickThroughX(wxWindow* button, pid_t& clicker)
{
    const wxPoint middle = button->GetScreenRect().GetPosition() + button->GetSize() / 2;
    const std::string x = std::to_string(middle.x);
    const std::string y = std::to_string(middle.y);
    char* argv[] = {const_cast<char*>("xdotool"), const_cast<char*>("mousemove"), const_cast<char*>(x.c_str()),
                    const_cast<char*>(y.c_str()),  const_cast<char*>("click"),     const_cast<char*>("1"),
                    nullptr};
    return posix_spawnp(&clicker, "xdotool", nullptr, nullptr, argv, environ) == 0;
}

// Clicks the progress dialog's Abort button once it has been shown for `delay`.
class AbortClicker : public wxTimer
{
public:
    explicit AbortClicker(Clock::duration delay) : m_delay(delay) {}
    void Notify() override
    {
        wxWindow* dialog = ShownProgressDialog();
        if (m_clicked)
        {
            // Timers run before repainting, so this is the first moment the loop runs again.
            if (!dialog && !m_answered)
            {
                m_answered = true;
                m_answeredAt = Clock::now();
            }
            return;
        }
        if (!dialog)
            return;
        const auto now = Clock::now();
        if (!m_dialogSeen)
        {
            m_dialogSeen = true;
            m_dialogAt = now;
        }
        wxWindow* abort = dialog->FindWindow(wxID_CANCEL);
        if (now - m_dialogAt < m_delay || !abort)
            return;
        m_clicked = ClickThroughX(abort, m_clicker);
        m_clickedAt = Clock::now();
    }
    bool DialogSeen() const { return m_dialogSeen; }
    bool Clicked() const { return m_clicked; }
    Clock::time_point ClickedAt() const { return m_clickedAt; }
    bool Answered() const { return m_answered; }
    Clock::time_point AnsweredAt() const { return m_answeredAt; }
    void Reap() const
    {
        if (m_clicked)
            waitpid(m_clicker, nullptr, 0);
    }

private:
    Clock::duration m_delay;
    bool m_dialogSeen = false;
    Clock::time_point m_dialogAt;
    bool m_clicked = false;
    Clock::time_point m_clickedAt;
    bool m_answered = false;
    Clock::time_point m_answeredAt;
    pid_t m_clicker = 0;
};

// Fires every 10 ms whenever the event loop runs; the longest gap between two firings is
// the longest time the window could not repaint or react to Cancel/Abort.
class LoopWatch : public wxTimer
{
public:
    void Notify() override
    {
        const auto now = Clock::now();
        if (m_started)
            m_longest = std::max(m_longest, std::chrono::duration<double>(now - m_last).count());
        m_last = now;
        m_started = true;
        // The tags are read on this thread behind the progress dialog, whose updates run the
        // event loop: the first firing that sees the dialog marks the end of the walk.
        if (!m_dialogSeen && ProgressDialogShown())
        {
            m_dialogSeen = true;
            m_dialogAt = now;
            m_threadSecondsAtDialog = ThreadSeconds();
        }
    }
    double Longest() const { return m_longest; }
    // Seconds from `start` to the progress dialog; 0 when it never showed.
    double DialogAfter(Clock::time_point start) const
    {
        return m_dialogSeen ? std::chrono::duration<double>(m_dialogAt - start).count() : 0;
    }
    double ThreadSecondsAtDialog() const { return m_threadSecondsAtDialog; }

private:
    Clock::time_point m_last;
    bool m_started = false;
    double m_longest = 0;
    bool m_dialogSeen = false;
    Clock::time_point m_dialogAt;
    double m_threadSecondsAtDialog = 0;
};

void PumpWhile(bool (*busy)(MonArbo*), MonArbo* tree)
{
    while (busy(tree))
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: gui_scan_bench FOLDER\n");
        return 2;
    }
    wxFileName folderName = wxFileName::DirName(wxString::FromUTF8(argv[1]));
    folderName.MakeAbsolute();
    const wxString folder = folderName.GetPath();
    // A fresh settings file each run: a remembered folder would be selected at start, and
    // selecting it again would then not scan.
    char configDir[] = "/tmp/kestrel-bench-XXXXXX";
    if (!mkdtemp(configDir))
        return 1;
    wxSetEnv(wxS("XDG_CONFIG_HOME"), wxString::FromUTF8(configDir));
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv))
        return 2;
    wxTheApp->CallOnInit();

    auto* frame = new Kestrel__Frame(nullptr, wxS("Kestrel"));
    frame->Show();
    for (int i = 0; i < 50; ++i)
    {
        wxYield();
        wxMilliSleep(2);
    }
    MonArbo* tree = frame->GetTree();
    MaListe* v2 = frame->GetListCtrlPanel()->GetChoicebook()->GetList(PageMp3V2);

    LoopWatch watch;
    watch.Start(10);
    const auto start = Clock::now();
    tree->SetPath(folder);
    PumpWhile([](MonArbo* t) { return t->IsScanning(); }, tree);
    const double fill = Seconds(start);
    const double fillThreadSeconds = ThreadSeconds() - watch.ThreadSecondsAtDialog();
    watch.Stop();

    long rows = 0;
    for (int page = 0; page < PageCount; ++page)
        rows += frame->GetListCtrlPanel()->GetChoicebook()->GetList(MusicPage(page))->GetItemCount();

    const auto sortStart = Clock::now();
    v2->SortByColumn(ColTitle);
    v2->Update();
    const double sort = Seconds(sortStart);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The readers have ended and been waited for by now.
    rusage readers{};
    getrusage(RUSAGE_CHILDREN, &readers);
    const double readerSeconds = double(readers.ru_utime.tv_sec + readers.ru_stime.tv_sec) +
                                 double(readers.ru_utime.tv_usec + readers.ru_stime.tv_usec) / 1e6;

    // The same folder again, aborted a third of the way through the reading.
    const double reading = fill - watch.DialogAfter(start);
    AbortClicker clicker(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(reading / 3)));
    clicker.Start(5);
    tree->Rescan();
    const auto rescanStart = Clock::now();
    // The whole scan may run inside one of these calls, when the selection arrives in wxYield.
    while (!tree->IsScanning() && !clicker.DialogSeen() && Seconds(rescanStart) < 10)
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(1);
    }
    PumpWhile([](MonArbo* t) { return t->IsScanning(); }, tree);
    const auto stoppedAt = Clock::now();
    clicker.Stop();
    clicker.Reap();
    long abortRows = 0;
    for (int page = 0; page < PageCount; ++page)
        abortRows += frame->GetListCtrlPanel()->GetChoicebook()->GetList(MusicPage(page))->GetItemCount();
    // -1: the reading ended before the click could be made.
    const bool aborted = clicker.Clicked() && abortRows < rows;
    const auto since = [&clicker](Clock::time_point end) {
        return std::chrono::duration<double, std::milli>(end - clicker.ClickedAt()).count();
    };
    const double abortMs = aborted ? since(clicker.Answered() ? clicker.AnsweredAt() : stoppedAt) : -1;
    const double settledMs = aborted ? since(stoppedAt) : -1;
    std::printf("rows %ld fill_seconds %.3f sort_seconds %.3f peak_mb %.1f longest_stall_ms %.0f walk_seconds %.3f "
                "window_thread_cpu_seconds %.3f reader_cpu_seconds %.3f reader_peak_mb %.1f abort_ms %.0f "
                "abort_settled_ms %.0f abort_rows %ld\n",
                rows, fill, sort, usage.ru_maxrss / 1024.0, watch.Longest() * 1000, watch.DialogAfter(start),
                fillThreadSeconds, readerSeconds, readers.ru_maxrss / 1024.0, abortMs, settledMs, abortRows);
    std::fflush(stdout);
    _exit(0);  // as the program does: no teardown of the windows
}
