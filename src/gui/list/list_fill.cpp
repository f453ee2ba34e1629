#include "gui/list/list_fill.h"

#include <algorithm>
#include <string_view>

#include <wx/progdlg.h>
#include <wx/stopwatch.h>

#include "core/list/progress_throttle.h"
#include "core/list/background_row_reader.h"
#include "gui/app/frame_ids.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"

namespace
{

// New rows are shown in batches: every batch repaints the list behind the dialog, which
// costs far more than a progress step (a few milliseconds against a fraction of one).
constexpr long kShowRowsEveryMs = 500;

// The longest wait for the readers' rows before the dialog is updated anyway, so that a file
// that takes long to read does not freeze the window.
constexpr long kWaitForRowsMs = 50;

void ShowNewRows(MonChoicebook& lists)
{
    for (int page = 0; page < PageCount; ++page)
        lists.GetList(MusicPage(page))->ShowNewRows();
}

}  // namespace

size_t FillLists(MonChoicebook& lists, const std::vector<wxString>& paths)
{
    std::vector<wxString> sorted;
    if (!std::is_sorted(paths.begin(), paths.end()))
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
        BackgroundRowReader readers(ordered);
        RowBatch rows;
        while (readers.TakeRows(rows, kWaitForRowsMs))
        {
            rows.ForEach(
                [&lists](MusicPage page, std::string_view packed) { lists.GetList(page)->AppendPackedRow(packed); });
            const long now = clock.Time();
            if (!throttle.ShouldUpdate(now))
                continue;
            if (now - rowsShownAt >= kShowRowsEveryMs)
            {
                rowsShownAt = now;
                ShowNewRows(lists);
            }
            // Abort keeps the rows read in order up to the first file left unread.
            if (!dialog.Update(throttle.Percent(readers.GetFilesRead()), wxString()))
                readers.Stop();
        }
        read = readers.GetFilesHandedOver();
    }
    ShowNewRows(lists);

    const int state = paths.empty() ? EDIT_STATE_LIST_EMPTY : EDIT_STATE_NONE_SELECTED;
    for (int page = 0; page < PageCount; ++page)
        lists.GetList(MusicPage(page))->NotifyMenuState(state);
    return read;
}
