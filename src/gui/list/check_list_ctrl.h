#pragma once
// A report list whose rows carry a check box, drawn as the row's small image (image 0
// checked, image 1 unchecked). A click on the box toggles the row; the context menu checks
// or unchecks the selected rows. The rows are held by the control itself and drawn on demand,
// so that a preview of tens of thousands of files opens at once.

#include <vector>

#include <wx/listctrl.h>

enum CheckListCommandId
{
    ID_CHECK_SELECTED = 444,
    ID_UNCHECK_SELECTED = 445
};

class wxCheckListCtrl : public wxListCtrl
{
public:
    enum CheckMode
    {
        Check = 0,
        Uncheck = 1,
        Toggle = -1
    };

    // The caller chooses the style (report style) and inserts the columns and rows.
    wxCheckListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxLC_REPORT);

    // A row to append: one text per column, its box, its own background (invalid: none).
    struct NewRow
    {
        std::vector<wxString> cells;
        bool checked = true;
        wxColour colour;
    };

    // Appends a row with one text per column; its check box is not set yet (not checked).
    long AppendRow(std::vector<wxString> cells);
    // Appends many rows with one repaint for all of them.
    void AppendRows(std::vector<NewRow> rows);
    long GetRowCount() const { return long(m_rows.size()); }
    wxString GetCellText(long row, int column) const;
    void SetCellText(long row, int column, const wxString& text);
    // A background colour that draws the eye to a row.
    void SetRowColour(long row, const wxColour& colour);
    // The row's own colour; invalid when it has none.
    wxColour GetRowColour(long row) const;

    void SetCheck(long row, int mode);
    // True exactly when the row shows the checked image.
    bool IsChecked(long row) const;
    // Per row, whether it is checked.
    std::vector<bool> GetCheckStates() const;

    // The context menu, with its entries enabled as the selection allows.
    wxMenu* CreateCheckMenu() const;

private:
    struct Row
    {
        std::vector<wxString> cells;
        int image = -1;   // -1: never set
        wxColour colour;  // invalid: the list's own background
    };

    void OnLeftDown(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnCheckSelected(wxCommandEvent& event);
    // Sets the check of every selected row.
    void CheckSelected(int mode);

    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

    std::vector<Row> m_rows;
    mutable wxItemAttr m_colouredAttr;

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_CLASS(wxCheckListCtrl);
};
