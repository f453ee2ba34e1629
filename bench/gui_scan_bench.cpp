// The window side of the scan benchmark: opens the real main window, selects FOLDER in the
// tree as a user would, and measures the time from the selection to the last row shown
// (scan finished, progress dialog gone), the peak memory, the longest stretch without event
// processing, and sorting the "MP3 ID3 V2" list by Title. Needs an X server.
//
//   gui_scan_bench FOLDER

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "core/list/music_row.h"
#include "gui/app/kestrel_frame.h"
#include "gui/list/list_ctrl_panel.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/nav/mon_arbo.h"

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
    }
    double Longest() const { return m_longest; }

private:
    Clock::time_point m_last;
    bool m_started = false;
    double m_longest = 0;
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
    std::printf("rows %ld fill_seconds %.3f sort_seconds %.3f peak_mb %.1f longest_stall_ms %.0f\n", rows, fill, sort,
                usage.ru_maxrss / 1024.0, watch.Longest() * 1000);
    std::fflush(stdout);
    _exit(0);  // as the program does: no teardown of the windows
}
