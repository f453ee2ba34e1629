#include "gui/list/list_fill.h"

#include <algorithm>
#include <string_view>

#include <wx/evtloop.h>
#include <wx/progdlg.h>
#include <wx/stopwatch.h>

#include "core/list/background_row_reader.h"
#include "core/list/progress_throttle.h"
#include "gui/app/frame_ids.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/list/scan_job.h"

namespace
{

// New rows are shown in batches: every batch repaints the list behind the dialog, which
// costs far more than a progress step (a few milliseconds against a fraction of one).
constexpr long kShowRowsEveryMs = 500;

// The longest wait for the readers' rows before the dialog is updated anyway, so that a file
// that takes long to read does not freeze the window.
constexpr long kWaitForRowsMs = 50;

// Between two updates of the dialog the window's own events (repaints, the Abort button) are
// run this often: an update repaints the dialog and costs tens of milliseconds under load,
// too much to make more often, and the loop must not wait for it.
constexpr long kRunEventsEveryMs = 40;

// The rows that arrive after the folder walk, read while it went on, can be tens of thousands
// at once: the clock is looked at every so many while they are added.
constexpr size_t kRowsBetweenClockLooks = 4096;

// Runs the repaints and the clicks waiting, the events the progress dialog's own updates run
// (the dialog is application-modal: the clicks can only reach it).
void RunWindowEvents()
{
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
        loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
}

void ShowNewRows(MonChoicebook& lists)
{
    for (int page = 0; page < PageCount; ++page)
        lists.GetList(MusicPage(page))->ShowNewRows();
}

}  // namespace

size_t FillLists(MonChoicebook& lists, const std::vector<wxString>& paths, std::unique_ptr<ReaderPool> readers)
{
    std::vector<wxString> sorted;
    if (!readers && !std::is_sorted(paths.begin(), paths.end()))
    {
        sorted = paths;
        std::sort(sorted.begin(), sorted.end());
    }
    const std::vector<wxString>& ordered = sorted.empty() ? paths : sorted;

    lists.DeleteAllRows();
    size_t read = 0;
    {
        wxProgressDialog dialog(_("Please wait"), _("Informations reading..."), 100, nullptr,
                                wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        ProgressThrottle throttle(ordered.size());
        wxStopWatch clock;
        long rowsShownAt = 0;
        long eventsRunAt = 0;
        BackgroundRowReader reading(readers ? std::move(readers)
                                            : std::make_unique<ReaderPool>(ordered, WindowReaderSettings()));
        // Updates the dialog at the throttle's pace and runs the event loop in between; Abort
        // keeps the rows read in order up to the first file left unread.
        const auto keepWindowAlive = [&] {
            const long now = clock.Time();
            if (throttle.ShouldUpdate(now))
            {
                if (now - rowsShownAt >= kShowRowsEveryMs)
                {
                    rowsShownAt = now;
                    ShowNewRows(lists);
                }
                if (!dialog.Update(throttle.Percent(reading.GetFilesRead()), wxString()))
                    reading.Stop();
            }
            else if (now - eventsRunAt >= kRunEventsEveryMs)
            {
                RunWindowEvents();
                if (dialog.WasCancelled())
                    reading.Stop();
            }
            else
            {
                return;
            }
            eventsRunAt = clock.Time();
        };
        RowBatch rows;
        while (reading.TakeRows(rows, kWaitForRowsMs))
        {
            size_t added = 0;
            rows.ForEach([&](MusicPage page, std::string_view packed) {
                lists.GetList(page)->AppendPackedRow(packed);
                if (++added % kRowsBetweenClockLooks == 0)
                    keepWindowAlive();
            });
            keepWindowAlive();
        }
        read = reading.GetFilesHandedOver();
    }
    ShowNewRows(lists);

    const int state = paths.empty() ? EDIT_STATE_LIST_EMPTY : EDIT_STATE_NONE_SELECTED;
    for (int page = 0; page < PageCount; ++page)
        lists.GetList(MusicPage(page))->NotifyMenuState(state);
    return read;
}
