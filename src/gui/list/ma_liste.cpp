/*
 * Shows a MusicListModel (m_model) in a virtual report list: OnGetItemText and OnGetItemAttr read
 * cells, band colours and failed marks from the model, and ShowModelRows pushes the model's row
 * count and selection into the control. The selection lives in both the control and the model;
 * SyncSelectionFromControl compares them row by row, and ApplySelectionChanges records each
 * difference in the model and the twin list's model, redraws the twin's selection, then tells the
 * listener and the Edit menu. Code that changes the control's selection itself does so inside
 * SelectionEventsOff, so the events this fires are ignored, and syncs once afterwards. A refresh
 * latch, cleared by any key release or when a poll finds F5 up, makes a held F5 rescan only once.
 */
#include "gui/list/ma_liste.h"

#include <algorithm>
#include <memory>

#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "core/app/config.h"
#include "core/list/twin_rows.h"
#include "gui/app/frame_ids.h"
#include "gui/list/context_menu_point.h"
#include "gui/list/list_selection_listener.h"
#include "gui/list/mon_choicebook.h"
#include "gui/list/playlist_player.h"
#include "gui/tags/adv_properties_dialog.h"

wxIMPLEMENT_CLASS(MaListe, wxListCtrl);

// clang-format off
wxBEGIN_EVENT_TABLE(MaListe, wxListCtrl)
    EVT_LIST_ITEM_SELECTED(wxID_ANY, MaListe::OnItemSelectionEvent)
    EVT_LIST_ITEM_DESELECTED(wxID_ANY, MaListe::OnItemSelectionEvent)
    EVT_KEY_DOWN(MaListe::OnKeyDown)
    EVT_KEY_UP(MaListe::OnKeyUp)
    EVT_LIST_COL_CLICK(wxID_ANY, MaListe::OnColumnClick)
    EVT_LIST_COL_RIGHT_CLICK(wxID_ANY, MaListe::OnColumnRightClick)
    EVT_CONTEXT_MENU(MaListe::OnContextMenu)
    EVT_MENU(ID_LIST_REFRESH, MaListe::OnRefreshCommand)
    EVT_MENU(ID_LIST_DELETE_SELECTED, MaListe::OnDeleteCommand)
    EVT_MENU(ID_LIST_SELECT_ALL, MaListe::OnSelectAllCommand)
    EVT_MENU(ID_LIST_PLAY, MaListe::OnPlayCommand)
    EVT_MENU(ID_LIST_ADVANCED_PROPERTIES, MaListe::OnAdvancedPropertiesCommand)
    EVT_MENU_RANGE(ColName, ColPath, MaListe::OnResetColumnCommand)
    EVT_LIST_ITEM_ACTIVATED(wxID_ANY, MaListe::OnItemActivated)
    EVT_LIST_BEGIN_DRAG(wxID_ANY, MaListe::OnBeginDrag)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

// header is marked for translation and translated in CreateColumns; widthKey is the config key of
// the saved width; defaultWidth serves when none is saved and for Reset column.
struct ColumnSpec
{
    const char* header;
    const wchar_t* widthKey;
    int defaultWidth;
};

// How often a set refresh latch looks whether F5 is still held down.
constexpr int kRefreshLatchPollMs = 30;

// Indexed by column number; the column numbers are also the menu ids of Reset column, the ColName
// to ColPath range in the event table.
const ColumnSpec kColumns[ColumnCount] = {
    {wxTRANSLATE("Name"), L"/list/columnsWidth/name", 210},
    {wxTRANSLATE("Title"), L"/list/columnsWidth/title", 100},
    {wxTRANSLATE("Artist"), L"/list/columnsWidth/artist", 100},
    {wxTRANSLATE("Album"), L"/list/columnsWidth/album", 100},
    {wxTRANSLATE("Year"), L"/list/columnsWidth/year", 55},
    {wxTRANSLATE("Genre"), L"/list/columnsWidth/genre", 100},
    {wxTRANSLATE("Track"), L"/list/columnsWidth/track", 55},
    {wxTRANSLATE("Length"), L"/list/columnsWidth/length", 55},
    {wxTRANSLATE("Path"), L"/list/columnsWidth/dir", 220},
};

// White, and any value outside the cases, fall through to white.
wxColour BandColour(RowBand band)
{
    switch (band)
    {
    case RowBand::Grey: return wxColour(240, 240, 240);
    case RowBand::LightBlue: return wxColour(206, 235, 253);
    case RowBand::PaleBlue: return wxColour(230, 248, 254);
    case RowBand::White: break;
    }
    return wxColour(255, 255, 255);
}

// Turns the list's own selection events off while code changes the control's selection.
class SelectionEventsOff
{
public:
    // Restores the saved value rather than true, so nested guards keep an outer one off:
    // ShowModelSelection's guard inside ShowModelRows's saves and restores false.
    explicit SelectionEventsOff(bool& flag) : m_flag(flag), m_saved(flag) { m_flag = false; }
    ~SelectionEventsOff() { m_flag = m_saved; }

private:
    bool& m_flag;
    bool m_saved;
};

}  // namespace

MaListe::MaListe(wxWindow* parent, MusicPage page)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_VIRTUAL | wxBORDER_SUNKEN),
      m_page(page)
{
    // One attribute per band, indexed by the RowBand value and filled once, so OnGetItemAttr can
    // return pointers into this array.
    for (int band = 0; band < int(m_bandAttrs.size()); ++band)
        m_bandAttrs[band].SetBackgroundColour(BandColour(RowBand(band)));
    // Shown in place of the band for rows the model marks as failed.
    m_failedAttr.SetBackgroundColour(wxColour(220, 170, 170));
    CreateColumns();
    // A Shift+click or a drag over rows changes a range of rows without an event per row.
    // The rows are drawn by a child window, which gets the mouse events.
    for (wxWindow* child : GetChildren())
        child->Bind(wxEVT_LEFT_UP, &MaListe::OnMouseUp, this);
    // Any key release in the program ends the refresh latch, not just one over this list.
    wxEvtHandler::AddFilter(this);
    // Owned by this list, so its timer events reach the handler bound just below by the timer's
    // id.
    m_refreshLatchPoll.SetOwner(this);
    Bind(wxEVT_TIMER, &MaListe::OnRefreshLatchPoll, this, m_refreshLatchPoll.GetId());
}

MaListe::~MaListe()
{
    // The filter list holds a pointer to this list, so it must leave it before the list is gone.
    wxEvtHandler::RemoveFilter(this);
}

int MaListe::FilterEvent(wxEvent& event)
{
    // A key release anywhere ends the latch; Event_Skip lets the event go on as usual.
    if (event.GetEventType() == wxEVT_KEY_UP)
        m_refreshLatch = false;
    return Event_Skip;
}

void MaListe::CreateColumns()
{
    for (int column = 0; column < ColumnCount; ++column)
    {
        const ColumnSpec& spec = kColumns[column];
        InsertColumn(column, wxGetTranslation(wxString::FromUTF8(spec.header)), wxLIST_FORMAT_LEFT);
        // The width saved in the config, or the column's default when none is saved.
        SetColumnWidth(column, int(ConfigReadLong(spec.widthKey, spec.defaultWidth)));
    }
}

wxString MaListe::GetNextSelectedCell(int column, long& row) const
{
    // row is both input and output: pass -1 to get the first selected row, then the returned row
    // to get the next.
    row = m_model.GetNextSelected(row);
    return m_model.GetCell(row, column);
}

void MaListe::SetCellText(long row, int column, const wxString& text)
{
    if (!m_model.SetCell(row, column, text))
        return;
    // A changed path repaints from this row to the last one, other cells repaint only their own
    // row.
    if (column == ColPath)
        RefreshItems(row, GetItemCount() - 1);
    else
        RefreshItem(row);
}

void MaListe::InsertRow(long pos, const RowCells& cells)
{
    m_model.InsertRow(pos, cells);
    // Resets the control's row count and repaints the whole list.
    ShowModelRows();
}

void MaListe::DeleteAllRows()
{
    m_model.Clear();
    ShowModelRows();
}

void MaListe::DeleteSelectedRows()
{
    // Deselection is reported before the rows go, so the listener sees each row once as deselected
    // and then, if none is left, the selection emptied.
    const std::vector<long> rows = m_model.GetSelectedRows();
    if (!rows.empty())
    {
        // Deselected first, while the rows can still be read, as the tag editor expects.
        std::vector<SelectionChange> changes;
        for (long row : rows)
            changes.push_back({row, false});
        ApplySelectionChanges(changes);
        // Rows are removed from both models together, then both controls get their new counts.
        DeleteRowsWithTwin(m_model, m_twin ? &m_twin->m_model : nullptr, rows);
        ShowModelRows();
        if (m_twin)
            m_twin->ShowModelRows();
    }
    // Reported even when nothing was selected, as long as the list is empty.
    if (m_model.GetRowCount() == 0)
        NotifyMenuState(EDIT_STATE_LIST_EMPTY);
}

void MaListe::SelectAllRows()
{
    if (m_model.GetRowCount() == 0)
        return;
    {
        // Selecting every row fires an event per row; with the guard they are ignored and one sync
        // follows.
        SelectionEventsOff off(m_selectionEvents);
        SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    SyncSelectionFromControl();
}

void MaListe::SelectRow(long row, bool selected)
{
    // Checked against the control's rows: rows appended but not shown yet cannot be selected.
    if (row < 0 || row >= GetItemCount())
        return;
    {
        SelectionEventsOff off(m_selectionEvents);
        SetItemState(row, selected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    }
    // Reports only when the model did not already hold that state.
    if (m_model.IsSelected(row) != selected)
        ApplySelectionChanges({{row, selected}});
}

void MaListe::MarkRowFailed(long row)
{
    // The twin's row of the same index is marked as well.
    MarkRowFailedHere(row);
    if (m_twin)
        m_twin->MarkRowFailedHere(row);
}

void MaListe::MarkRowFailedHere(long row)
{
    m_model.MarkFailed(row);
    // The model is marked even for a row not shown yet; only a shown row is repainted.
    if (row >= 0 && row < GetItemCount())
        RefreshItem(row);
}

void MaListe::SortByColumn(int column)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // Both models are sorted together so the twins keep their rows in step; the folder option
    // defaults to on.
    const bool byFolder = ConfigReadBool(wxS("/list/sort_by_dir"), true);
    SortWithTwin(m_model, m_twin ? &m_twin->m_model : nullptr, column, byFolder);
    ShowModelRows();
    ShowSortMark();
    if (m_twin)
    {
        m_twin->ShowModelRows();
        m_twin->ShowSortMark();
    }
}

void MaListe::ClearSortMark()
{
    RemoveSortIndicator();
}

void MaListe::ShowSortMark()
{
    const SortState& state = m_model.GetSortState();
    // Column -1 means unsorted and shows no mark; the indicator's second argument is true for
    // ascending.
    if (state.column >= 0)
        ShowSortIndicator(state.column, !state.descending);
}

void MaListe::SaveColumnWidths() const
{
    for (int column = 0; column < ColumnCount; ++column)
        ConfigWriteLong(kColumns[column].widthKey, GetColumnWidth(column));
}

void MaListe::ResetColumnWidth(int column)
{
    if (column < 0 || column >= ColumnCount)
        return;
    SetColumnWidth(column, kColumns[column].defaultWidth);
    // The header keeps drawing the old widths after its own menu has closed until something
    // repaints it; the header and the rows are child windows of the list.
    for (wxWindow* child : GetChildren())
        child->Refresh();
}

void MaListe::NotifyMenuState(int state)
{
    // The list sits on a page panel, so the grandparent is the window holding the container; the
    // parent is used when there is none.
    wxWindow* target = GetGrandParent() ? GetGrandParent() : GetParent();
    if (!target)
        return;
    wxCommandEvent event(wxEVT_MENU, ID_EDIT_MENU_STATE);
    event.SetInt(state);
    // Queued, so the receiver handles it after the current handler has returned.
    target->GetEventHandler()->AddPendingEvent(event);
}

void MaListe::RequestRefresh()
{
    if (m_refreshLatch)
        return;
    m_refreshLatch = true;
    // Repeated key presses while F5 is held call back here and return at once; e.g. F5 held for a
    // second rescans only once.
    m_refreshLatchPoll.Start(kRefreshLatchPollMs);
    if (m_rescan)
        m_rescan();
}

void MaListe::OnRefreshLatchPoll(wxTimerEvent& event)
{
    // F5 still down: the latch stays and the timer keeps polling.
    if (wxGetKeyState(WXK_F5))
        return;
    m_refreshLatch = false;
    m_refreshLatchPoll.Stop();
}

bool MaListe::Play()
{
    const wxString paths = GetSelectedPathsText();
    if (paths.empty())
        return false;
    // The playlist gets one path per line, the last one ended with a newline too.
    return PlayPlaylist(paths + wxS("\n"));
}

wxString MaListe::GetSelectedPathsText() const
{
    wxString text;
    // Selected rows in model order, joined by newlines without a trailing one: two rows give
    // "a\nb".
    for (long row = m_model.GetNextSelected(-1); row != -1; row = m_model.GetNextSelected(row))
    {
        if (!text.empty())
            text += wxS("\n");
        text += m_model.GetFullPath(row);
    }
    return text;
}

wxMenu* MaListe::CreateRowMenu() const
{
    // Delete and Play need at least one selected row, Advanced Properties exactly one, Select all
    // any row.
    const long selected = m_model.GetSelectedCount();
    auto* menu = new wxMenu;
    menu->Append(ID_LIST_REFRESH, _("&Refresh\tF5"));
    menu->Append(ID_LIST_DELETE_SELECTED, _("&Delete\tDel"));
    menu->Append(ID_LIST_SELECT_ALL, _("&Select all\tCtrl-A"));
    menu->Append(ID_LIST_PLAY, _("&Play"));
    menu->Append(ID_LIST_ADVANCED_PROPERTIES, _("Advanced Properties"));
    menu->Enable(ID_LIST_DELETE_SELECTED, selected > 0);
    menu->Enable(ID_LIST_SELECT_ALL, m_model.GetRowCount() > 0);
    menu->Enable(ID_LIST_PLAY, selected > 0);
    menu->Enable(ID_LIST_ADVANCED_PROPERTIES, selected == 1);
    return menu;
}

wxString MaListe::OnGetItemText(long item, long column) const
{
    return m_model.GetCell(item, int(column));
}

wxItemAttr* MaListe::OnGetItemAttr(long item) const
{
    // A failed mark wins over the row's band colour.
    if (m_model.IsMarkedFailed(item))
        return &m_failedAttr;
    return &m_bandAttrs[size_t(m_model.GetBand(item))];
}

void MaListe::OnItemSelectionEvent(wxListEvent& event)
{
    SyncSelectionFromControl();
}

void MaListe::OnMouseUp(wxMouseEvent& event)
{
    event.Skip();
    // Any number of mouse releases before the queued call runs give one sync; CallAfter runs it
    // after the control has applied the click's selection.
    if (!m_syncQueued)
    {
        m_syncQueued = true;
        CallAfter([this] {
            m_syncQueued = false;
            SyncSelectionFromControl();
        });
    }
}

void MaListe::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
    // Skipped first so the control still handles the key; while the latch is set Ctrl+A and Delete
    // are ignored.
    if (m_refreshLatch)
        return;
    const int modifiers = event.GetModifiers();
    const int key = event.GetKeyCode();
    // Both the key code and the Unicode key are compared with 'A'.
    if (modifiers == wxMOD_CONTROL && (key == 'A' || event.GetUnicodeKey() == 'A'))
        SelectAllRows();
    else if (modifiers == wxMOD_NONE && key == WXK_DELETE)
        DeleteSelectedRows();
    // F5 is left to the Edit menu's accelerator, which GTK fires wherever the focus is, this
    // list included: handling it here as well would rescan twice.
}

void MaListe::OnKeyUp(wxKeyEvent& event)
{
    m_refreshLatch = false;
    event.Skip();
    // Shift+arrow keys and the list's own Ctrl+A change ranges of rows quietly.
    SyncSelectionFromControl();
}

void MaListe::OnColumnClick(wxListEvent& event)
{
    SortByColumn(event.GetColumn());
}

void MaListe::OnColumnRightClick(wxListEvent& event)
{
    const int column = event.GetColumn();
    if (column < 0 || column >= ColumnCount)
        return;
    wxMenu menu;
    // The item's id is the column it resets.
    menu.Append(column, _("&Reset column"));
    // The mouse position in client coordinates, where the header was clicked.
    PopupMenu(&menu, ScreenToClient(wxGetMousePosition()));
}

void MaListe::OnResetColumnCommand(wxCommandEvent& event)
{
    // The menu id is the column number.
    ResetColumnWidth(event.GetId());
}

void MaListe::OnContextMenu(wxContextMenuEvent& event)
{
    std::unique_ptr<wxMenu> menu(CreateRowMenu());
    PopupMenu(menu.get(), ContextMenuPoint(*this, event));
}

void MaListe::OnRefreshCommand(wxCommandEvent& event)
{
    RequestRefresh();
}

void MaListe::OnDeleteCommand(wxCommandEvent& event)
{
    DeleteSelectedRows();
}

void MaListe::OnSelectAllCommand(wxCommandEvent& event)
{
    SelectAllRows();
}

void MaListe::OnPlayCommand(wxCommandEvent& event)
{
    Play();
}

void MaListe::OnAdvancedPropertiesCommand(wxCommandEvent& event)
{
    OpenAdvancedProperties();
}

void MaListe::OpenAdvancedProperties()
{
    // The list sits on a page panel of the list container.
    auto* lists = dynamic_cast<MonChoicebook*>(GetGrandParent());
    m_propertiesWindow = new AdvPropertiesDialog(lists, this, wxID_ANY, _("Advanced Properties"));
}

void MaListe::OnItemActivated(wxListEvent& event)
{
    Play();
}

void MaListe::OnBeginDrag(wxListEvent& event)
{
    // The selected paths travel as newline-separated text; with no selection nothing is dragged.
    const wxString paths = GetSelectedPathsText();
    if (paths.empty())
        return;
    wxTextDataObject data(paths);
    wxDropSource source(data, this);
    source.DoDragDrop(wxDrag_AllowMove);
}

void MaListe::SyncSelectionFromControl()
{
    // While a guard is active the control's state is being set from the model, so there is nothing
    // to record.
    if (!m_selectionEvents)
        return;
    std::vector<SelectionChange> changes;
    // Rows appended but not shown yet are not in the control, and none of them is selected.
    const long count = std::min(m_model.GetRowCount(), long(GetItemCount()));
    for (long row = 0; row < count; ++row)
    {
        // A row counts as changed only when the control and the model disagree.
        const bool shown = GetItemState(row, wxLIST_STATE_SELECTED) != 0;
        if (shown != m_model.IsSelected(row))
            changes.push_back({row, shown});
    }
    if (!changes.empty())
        ApplySelectionChanges(changes);
}

void MaListe::ApplySelectionChanges(const std::vector<SelectionChange>& changes)
{
    MusicListModel* twinModel = m_twin ? &m_twin->m_model : nullptr;
    for (const SelectionChange& change : changes)
        SetSelectedWithTwin(m_model, twinModel, change.row, change.selected);
    // Redraws the twin's control from its model, which was just changed here.
    if (m_twin)
        m_twin->ShowModelSelection();

    // Order for the listener: each deselected row, then the Edit menu state and each selected row,
    // then the emptied call. Moving a click from row 3 to row 5 reports row 3 off, then row 5 on.
    bool anySelected = false;
    bool anyDeselected = false;
    for (const SelectionChange& change : changes)
    {
        if (change.selected)
        {
            anySelected = true;
            continue;
        }
        anyDeselected = true;
        if (m_listener)
            m_listener->OnRowSelectionChanged(*this, change.row, false);
    }
    if (anySelected)
    {
        NotifyMenuState(EDIT_STATE_ROWS_SELECTED);
        for (const SelectionChange& change : changes)
            if (change.selected && m_listener)
                m_listener->OnRowSelectionChanged(*this, change.row, true);
    }
    // Only after a deselection that left the model with no selected row.
    if (anyDeselected && m_model.GetSelectedCount() == 0)
    {
        NotifyMenuState(EDIT_STATE_NONE_SELECTED);
        if (m_listener)
            m_listener->OnSelectionEmptied(*this);
    }
}

void MaListe::ShowModelSelection()
{
    SelectionEventsOff off(m_selectionEvents);
    const long count = std::min(m_model.GetRowCount(), long(GetItemCount()));
    const long selected = m_model.GetSelectedCount();
    // Neither side has a selection: no work at all.
    if (selected == 0 && GetSelectedItemCount() == 0)
        return;
    // All rows or none wanted: one SetItemState on -1 covers every row, e.g. 500 selected rows in
    // one call; otherwise only differing rows are changed.
    if (selected == 0 || selected == count)
    {
        if (count > 0)
            SetItemState(-1, selected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
        return;
    }
    for (long row = 0; row < count; ++row)
    {
        const bool wanted = m_model.IsSelected(row);
        if ((GetItemState(row, wxLIST_STATE_SELECTED) != 0) != wanted)
            SetItemState(row, wanted ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    }
}

void MaListe::ShowModelRows()
{
    // The guard keeps the control's own selection events from being fed back into the model.
    SelectionEventsOff off(m_selectionEvents);
    // The count is set first so the selection pass below covers every model row.
    SetItemCount(m_model.GetRowCount());
    ShowModelSelection();
    Refresh();
}
