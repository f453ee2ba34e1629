/*
 * Keeps the rows of a virtual report list in m_rows (cell texts, a check image index and an
 * optional background) and gives them to wxListCtrl through the OnGetItem* overrides, so the
 * control only asks for the rows it draws. The check box is the row's small image: the constructor
 * builds a two-image list whose indices 0 and 1 equal the Check and Uncheck values, so one int is
 * both the check state and the image. A click on the icon toggles the row through OnLeftDown, and
 * the context menu's two commands go through OnCheckSelected to CheckSelected, which walks the
 * selected rows. SetCellText, SetRowColour and SetCheck check the row's range and repaint only
 * that row, while AppendRows repaints the whole list once.
 */
#include "gui/list/check_list_ctrl.h"

#include <memory>

#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include "gui/list/context_menu_point.h"

wxIMPLEMENT_CLASS(wxCheckListCtrl, wxListCtrl);

// clang-format off
wxBEGIN_EVENT_TABLE(wxCheckListCtrl, wxListCtrl)
    EVT_CONTEXT_MENU(wxCheckListCtrl::OnContextMenu)
    EVT_MENU(ID_CHECK_SELECTED, wxCheckListCtrl::OnCheckSelected)
    EVT_MENU(ID_UNCHECK_SELECTED, wxCheckListCtrl::OnCheckSelected)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

// Used for both the image list and the pictures; the pixel coordinates in CheckBoxPicture reach
// index 14, so they assume this size.
constexpr int kImageSize = 16;

// A 16 x 16 check box: a grey top-left edge over a black one, a light grey bottom-right
// edge, a white inside with a black tick when checked, and a transparent surround. Set pixel
// by pixel: lines drawn through a device context come out smoothed on some platforms.
wxBitmap CheckBoxPicture(bool checked)
{
    // The mask key: every pixel still this colour when drawing ends becomes transparent at the
    // SetMaskColour call below.
    const unsigned char transparent[] = {255, 0, 255};
    wxImage image(kImageSize, kImageSize);
    image.SetRGB(wxRect(0, 0, kImageSize, kImageSize), transparent[0], transparent[1], transparent[2]);
    // The rectangle covers 3 to 13 on both axes, inside the black edge at 2 and the light edge at
    // 14.
    image.SetRGB(wxRect(3, 3, 11, 11), 255, 255, 255);
    // Row 1 and column 1 from 1 to 14; the corner pixels (14, 1) and (1, 14) are overwritten by
    // the light grey loop below.
    for (int i = 1; i <= 14; ++i)
    {
        image.SetRGB(i, 1, 0x80, 0x80, 0x80);
        image.SetRGB(1, i, 0x80, 0x80, 0x80);
    }
    for (int i = 2; i <= 13; ++i)
    {
        image.SetRGB(i, 2, 0, 0, 0);
        image.SetRGB(2, i, 0, 0, 0);
    }
    for (int i = 1; i <= 14; ++i)
    {
        image.SetRGB(i, 14, 0xc0, 0xc0, 0xc0);
        image.SetRGB(14, i, 0xc0, 0xc0, 0xc0);
    }
    if (checked)
    {
        // Three pixels thick: down from (4, 7) to (6, 9), then up to (11, 4).
        for (int x = 4; x <= 11; ++x)
        {
            // Worked: x = 4 gives top 7, x = 6 gives 9, x = 11 gives 9 - 5 = 4; each column fills
            // top to top + 2.
            const int top = x <= 6 ? 7 + (x - 4) : 9 - (x - 6);
            image.SetRGB(wxRect(x, top, 1, 3), 0, 0, 0);
        }
    }
    image.SetMaskColour(transparent[0], transparent[1], transparent[2]);
    return wxBitmap(image);
}

}  // namespace

wxCheckListCtrl::wxCheckListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, style | wxLC_VIRTUAL)
{
    // The third argument asks for masks, so the surround drawn in the key colour shows the list's
    // background.
    auto* images = new wxImageList(kImageSize, kImageSize, true);
    images->Add(CheckBoxPicture(true));   // 0: checked
    images->Add(CheckBoxPicture(false));  // 1: unchecked
    // AssignImageList hands the list to the control, which deletes it with itself.
    AssignImageList(images, wxIMAGE_LIST_SMALL);
    // The rows are drawn by a child window, which gets the clicks.
    // The second press of a quick double click on a box comes as a double click.
    for (wxWindow* child : GetChildren())
    {
        child->Bind(wxEVT_LEFT_DOWN, &wxCheckListCtrl::OnLeftDown, this);
        child->Bind(wxEVT_LEFT_DCLICK, &wxCheckListCtrl::OnLeftDown, this);
    }
}

long wxCheckListCtrl::AppendRow(std::vector<wxString> cells)
{
    // Image -1 draws no box at all until SetCheck is called; an invalid colour means no own
    // background.
    m_rows.push_back(Row{std::move(cells), -1, wxColour()});
    SetItemCount(long(m_rows.size()));
    // The new row's index, e.g. 0 for the first row appended.
    return long(m_rows.size()) - 1;
}

void wxCheckListCtrl::AppendRows(std::vector<NewRow> rows)
{
    m_rows.reserve(m_rows.size() + rows.size());
    for (NewRow& row : rows)
        m_rows.push_back(Row{std::move(row.cells), row.checked ? Check : Uncheck, row.colour});
    // One SetItemCount and one Refresh for the whole batch, however many rows it holds.
    SetItemCount(long(m_rows.size()));
    Refresh();
}

wxString wxCheckListCtrl::GetCellText(long row, int column) const
{
    // Rows may hold fewer cells than the list has columns; a missing cell reads as empty text.
    if (row < 0 || row >= GetRowCount() || column < 0 || size_t(column) >= m_rows[row].cells.size())
        return wxString();
    return m_rows[row].cells[column];
}

void wxCheckListCtrl::SetCellText(long row, int column, const wxString& text)
{
    // The column is checked against the control's columns, not the row's cells: with 2 cells,
    // column 4 grows the row to 5 cells, cells 2 and 3 empty.
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount())
        return;
    std::vector<wxString>& cells = m_rows[row].cells;
    if (size_t(column) >= cells.size())
        cells.resize(size_t(column) + 1);
    cells[column] = text;
    RefreshItem(row);
}

void wxCheckListCtrl::SetRowColour(long row, const wxColour& colour)
{
    if (row < 0 || row >= GetRowCount())
        return;
    m_rows[row].colour = colour;
    RefreshItem(row);
}

wxColour wxCheckListCtrl::GetRowColour(long row) const
{
    // Out of range gives an invalid colour, which OnGetItemAttr treats as no colour.
    return row >= 0 && row < GetRowCount() ? m_rows[row].colour : wxColour();
}

void wxCheckListCtrl::SetCheck(long row, int mode)
{
    if (row < 0 || row >= GetRowCount())
        return;
    int& image = m_rows[row].image;
    // A never-set row (-1) is not Uncheck, so a toggle makes it unchecked; any mode other than
    // Check or Toggle unchecks.
    if (mode == Toggle)
        image = image == Uncheck ? Check : Uncheck;
    else
        image = mode == Check ? Check : Uncheck;
    RefreshItem(row);
}

bool wxCheckListCtrl::IsChecked(long row) const
{
    // A row whose box was never set counts as not checked.
    return row >= 0 && row < GetRowCount() && m_rows[row].image == Check;
}

std::vector<bool> wxCheckListCtrl::GetCheckStates() const
{
    std::vector<bool> states;
    states.reserve(m_rows.size());
    for (const Row& row : m_rows)
        states.push_back(row.image == Check);
    return states;
}

wxMenu* wxCheckListCtrl::CreateCheckMenu() const
{
    auto* menu = new wxMenu;
    menu->Append(ID_CHECK_SELECTED, _("&Check selected"));
    menu->Append(ID_UNCHECK_SELECTED, _("&Uncheck selected"));
    // With no selection both entries are disabled.
    const bool anySelected = GetSelectedItemCount() > 0;
    menu->Enable(ID_CHECK_SELECTED, anySelected);
    menu->Enable(ID_UNCHECK_SELECTED, anySelected);
    return menu;
}

void wxCheckListCtrl::OnLeftDown(wxMouseEvent& event)
{
    // The click goes on to the list, so that it selects the row as well.
    event.Skip();
    int flags = 0;
    const long row = HitTest(event.GetPosition(), flags);
    // Only the icon area toggles; a click on the text only selects. A double click reaches here
    // twice, so it toggles twice.
    if (row != wxNOT_FOUND && (flags & wxLIST_HITTEST_ONITEMICON))
        SetCheck(row, Toggle);
}

void wxCheckListCtrl::OnContextMenu(wxContextMenuEvent& event)
{
    // PopupMenu returns once the menu is closed, so the menu is freed after its command has been
    // handled.
    std::unique_ptr<wxMenu> menu(CreateCheckMenu());
    PopupMenu(menu.get(), ContextMenuPoint(*this, event));
}

void wxCheckListCtrl::OnCheckSelected(wxCommandEvent& event)
{
    // Both ids share this handler; the unchecking id gives Uncheck.
    CheckSelected(event.GetId() == ID_CHECK_SELECTED ? Check : Uncheck);
}

void wxCheckListCtrl::CheckSelected(int mode)
{
    // Starting from -1, GetNextItem returns the selected rows in order and -1 after the last.
    for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        SetCheck(row, mode);
}

wxString wxCheckListCtrl::OnGetItemText(long item, long column) const
{
    return GetCellText(item, int(column));
}

int wxCheckListCtrl::OnGetItemImage(long item) const
{
    // -1 tells the control to draw no image.
    return item >= 0 && item < GetRowCount() ? m_rows[item].image : -1;
}

wxItemAttr* wxCheckListCtrl::OnGetItemAttr(long item) const
{
    // Rows without their own colour get nullptr, the list's default look.
    const wxColour colour = GetRowColour(item);
    if (!colour.IsOk())
        return nullptr;
    // One mutable attribute is refilled for every coloured row, so the pointer always carries the
    // colour of the last row asked for.
    m_colouredAttr.SetBackgroundColour(colour);
    return &m_colouredAttr;
}
