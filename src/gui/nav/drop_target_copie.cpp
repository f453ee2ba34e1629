/*
 * Drives a drop onto the folder tree. ItemAt hit-tests the inner tree control and accepts only an
 * item with a non-empty path, and Highlight keeps at most one item drop-highlighted; the drag
 * callbacks combine the two. OnDropText clears the highlight, refuses while a copy runs, asks for
 * confirmation and then hands the text to MonArbo::StartDropCopy.
 */
#include "gui/nav/drop_target_copie.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>

#include "gui/nav/mon_arbo.h"

DropTargetCopie::DropTargetCopie(MonArbo* tree) : m_tree(tree)
{
}

wxTreeItemId DropTargetCopie::ItemAt(wxCoord x, wxCoord y) const
{
    int flags = 0;
    const wxTreeItemId item = m_tree->GetTreeCtrl()->HitTest(wxPoint(x, y), flags);
    // Over an item's indent, its button or the space right of its label, or on an item without a
    // path, the result is invalid, so no folder takes the drop there.
    if (!item.IsOk() || !(flags & wxTREE_HITTEST_ONITEM) || m_tree->GetPath(item).empty())
        return wxTreeItemId();
    return item;
}

void DropTargetCopie::Highlight(const wxTreeItemId& item)
{
    // OnDragOver calls this on every mouse move, so an unchanged item must not be redrawn each
    // time.
    if (item == m_highlighted)
        return;
    wxTreeCtrl* tree = m_tree->GetTreeCtrl();
    if (m_highlighted.IsOk())
        tree->SetItemDropHighlight(m_highlighted, false);
    m_highlighted = item;
    if (m_highlighted.IsOk())
        tree->SetItemDropHighlight(m_highlighted, true);
}

wxDragResult DropTargetCopie::OnEnter(wxCoord x, wxCoord y, wxDragResult def)
{
    return OnDragOver(x, y, def);
}

// Dropped files are only ever copied. Answering "move" would let the program they came from
// delete them, while the copy has not even started.
wxDragResult DropTargetCopie::OnDragOver(wxCoord x, wxCoord y, wxDragResult def)
{
    const wxTreeItemId item = ItemAt(x, y);
    Highlight(item);
    return item.IsOk() ? wxDragCopy : wxDragNone;
}

void DropTargetCopie::OnLeave()
{
    Highlight(wxTreeItemId());
}

wxDragResult DropTargetCopie::OnData(wxCoord x, wxCoord y, wxDragResult def)
{
    // Turns any accepted answer into a copy, whatever def held.
    return wxTextDropTarget::OnData(x, y, def) == wxDragNone ? wxDragNone : wxDragCopy;
}

bool DropTargetCopie::OnDropText(wxCoord x, wxCoord y, const wxString& text)
{
    const wxTreeItemId item = ItemAt(x, y);
    Highlight(wxTreeItemId());
    if (!item.IsOk() || m_tree->IsDropCopying())
        return false;
    const wxString folder = m_tree->GetPath(item);
    if (wxMessageBox(_("Copy file(s) in ") + folder, _("Information"), wxOK | wxCANCEL | wxICON_INFORMATION) != wxOK)
        return false;
    return m_tree->StartDropCopy(text, folder);
}
