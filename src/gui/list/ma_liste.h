#pragma once
// One music list: a virtual report list drawing the rows of its own MusicListModel, with
// header sorting, the row menu, keyboard commands, playing and dragging out the selection.

#include <array>
#include <functional>
#include <vector>

#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "core/list/music_list_model.h"

class ListSelectionListener;
class wxMenu;

// Commands of the row menu that only the list knows (13, 14 and 15 are the Edit menu's).
enum ListCommandId
{
    ID_LIST_PLAY = 55,
    ID_LIST_ADVANCED_PROPERTIES = 56
};

class MaListe : public wxListCtrl, private wxEventFilter
{
public:
    MaListe(wxWindow* parent, MusicPage page);
    ~MaListe() override;

    MusicPage GetPage() const { return m_page; }
    const MusicListModel& GetModel() const { return m_model; }

    // The other MP3 list (same files, order and selection), or null for the other pages.
    void SetTwin(MaListe* twin) { m_twin = twin; }
    MaListe* GetTwin() const { return m_twin; }
    void SetSelectionListener(ListSelectionListener* listener) { m_listener = listener; }
    // What F5 and the Refresh command do: rescan the tree's folder.
    void SetRescanHandler(std::function<void()> rescan) { m_rescan = std::move(rescan); }

    // Rows. Cell reads out of range give "".
    wxString GetCellText(long row, int column) const { return m_model.GetCell(row, column); }
    // The first selected row after `after` (-1 to start), -1 when none.
    long GetNextSelectedRow(long after) const { return m_model.GetNextSelected(after); }
    // Advances `row` to the next selected row and returns its cell; `row` becomes -1 and
    // the text "" when there is none.
    wxString GetNextSelectedCell(int column, long& row) const;
    wxString GetFullPath(long row) const { return m_model.GetFullPath(row); }
    void SetCellText(long row, int column, const wxString& text);
    // Inserts one row; for an MP3 list the caller inserts the same file at the same place in
    // the twin, with the other tag version's cells.
    void InsertRow(long pos, const RowCells& cells);
    // Adds a row, packed as packed_row.h says, at the end of the model only; the list shows it from the next
    // ShowNewRows(). Filling many rows this way costs one repaint per batch, not per row.
    void AppendPackedRow(std::string_view packed) { m_model.AppendPackedRow(packed); }
    void ShowNewRows() { ShowModelRows(); }
    // Empties the list without reporting deselections (the caller resets the tag editor).
    void DeleteAllRows();
    // Deletes the selected rows here and in the twin; files are never touched.
    void DeleteSelectedRows();
    void SelectAllRows();
    // Selects or deselects a row as a click would: reported and mirrored to the twin.
    void SelectRow(long row, bool selected = true);
    // Tints the row of a file an operation failed on, here and in the twin; the next
    // recolour removes the tint.
    void MarkRowFailed(long row);

    // Sorting as a click on the header of `column` does, twin included.
    void SortByColumn(int column);
    // Removes the header arrow; the sort column and direction are kept for the next click.
    void ClearSortMark();
    const SortState& GetSortState() const { return m_model.GetSortState(); }

    void SaveColumnWidths() const;
    void ResetColumnWidth(int column);

    // Posts the Edit menu state (see EditMenuState) towards the main window.
    void NotifyMenuState(int state);

    // Asks for a rescan of the tree's folder unless one was asked since F5 was last up.
    void RequestRefresh();
    // Writes the playlist of the selected rows and starts the player; false (after telling
    // the user) when it could not.
    bool Play();
    // The selected rows' full paths, one per line, as dragged out.
    wxString GetSelectedPathsText() const;
    // The row menu with its entries enabled as the current selection allows.
    wxMenu* CreateRowMenu() const;
    // Opens an "Advanced Properties" window on the first selected row of the list shown.
    void OpenAdvancedProperties();
    // The last such window opened from this list, or null once it is closed.
    wxFrame* GetPropertiesWindow() const { return m_propertiesWindow.get(); }

private:
    struct SelectionChange
    {
        long row;
        bool selected;
    };

    int FilterEvent(wxEvent& event) override;

    void OnItemSelectionEvent(wxListEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnRefreshLatchPoll(wxTimerEvent& event);
    void OnMouseUp(wxMouseEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnColumnRightClick(wxListEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnRefreshCommand(wxCommandEvent& event);
    void OnDeleteCommand(wxCommandEvent& event);
    void OnSelectAllCommand(wxCommandEvent& event);
    void OnPlayCommand(wxCommandEvent& event);
    void OnAdvancedPropertiesCommand(wxCommandEvent& event);
    void OnResetColumnCommand(wxCommandEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnBeginDrag(wxListEvent& event);

    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

    void CreateColumns();
    // Reads the control's selection and applies every row whose state differs from the model.
    void SyncSelectionFromControl();
    // Records the changes in the model and the twin, shows them in the twin, and reports
    // them: deselections, then selections, then an emptied selection.
    void ApplySelectionChanges(const std::vector<SelectionChange>& changes);
    // Makes the control show the model's selection, without reporting anything.
    void ShowModelSelection();
    void ShowModelRows();
    void ShowSortMark();
    void MarkRowFailedHere(long row);

    MusicPage m_page = PageMp3V2;
    MusicListModel m_model;
    MaListe* m_twin = nullptr;
    ListSelectionListener* m_listener = nullptr;
    std::function<void()> m_rescan;
    bool m_refreshLatch = false;
    // Watches the keyboard while the latch is set: the release of F5 may reach no window of
    // the program (the focus can be elsewhere after the rescan it asked for).
    wxTimer m_refreshLatchPoll;
    bool m_selectionEvents = true;
    bool m_syncQueued = false;
    mutable std::array<wxItemAttr, 4> m_bandAttrs;
    mutable wxItemAttr m_failedAttr;
    wxWeakRef<wxFrame> m_propertiesWindow;

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_CLASS(MaListe);
};
