#include "gui/list/list_fill.h"

#include <algorithm>
#include <array>

#include <wx/progdlg.h>
#include <wx/stopwatch.h>

#include "core/list/progress_throttle.h"
#include "core/list/row_builder.h"
#include "gui/app/frame_ids.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"

namespace {

// Rows read since the lists were last shown; handed over in batches, so that the lists
// grow behind the dialog without a repaint per file.
class PendingRows
{
public:
    explicit PendingRows(MonChoicebook& lists) : m_lists(lists) {}

    void Add(MusicPage page, const RowCells& cells) { m_rows[page].push_back(cells); }

    void ShowInLists()
    {
        for (int page = 0; page < PageCount; ++page) {
            if (m_rows[page].empty())
                continue;
            m_lists.GetList(MusicPage(page))->AppendRows(m_rows[page]);
            m_rows[page].clear();
        }
    }

private:
    MonChoicebook& m_lists;
    std::array<std::vector<RowCells>, PageCount> m_rows;
};

} // namespace

size_t FillLists(MonChoicebook& lists, const std::vector<wxString>& paths)
{
    std::vector<wxString> sorted;
    if (!std::is_sorted(paths.begin(), paths.end())) {
        sorted = paths;
        std::sort(sorted.begin(), sorted.end());
    }
    const std::vector<wxString>& ordered = sorted.empty() ? paths : sorted;

    lists.DeleteAllRows();
    PendingRows pending(lists);
    size_t read = 0;
    {
        wxProgressDialog dialog(_("Please wait"), _("Informations reading..."), 100, nullptr,
                                wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        ProgressThrottle throttle(ordered.size());
        wxStopWatch clock;
        read = ReadAllRows(
            ordered, [&pending](MusicPage page, const RowCells& cells) { pending.Add(page, cells); },
            [&](size_t done, size_t total) {
                if (!throttle.ShouldUpdate(done, clock.Time()))
                    return true;
                pending.ShowInLists();
                return dialog.Update(throttle.Percent(done), wxString());
            });
    }
    pending.ShowInLists();

    const int state = paths.empty() ? EDIT_STATE_LIST_EMPTY : EDIT_STATE_NONE_SELECTED;
    for (int page = 0; page < PageCount; ++page)
        lists.GetList(MusicPage(page))->NotifyMenuState(state);
    return read;
}
