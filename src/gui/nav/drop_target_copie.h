#pragma once
// Makes the folder tree a place to drop files on: the folder under the mouse is highlighted,
// and a drop of text naming files (one path or file address per line) asks whether to copy
// them into that folder, then has the tree copy them.

#include <wx/dnd.h>
#include <wx/treebase.h>

class MonArbo;

class DropTargetCopie : public wxTextDropTarget
{
public:
    explicit DropTargetCopie(MonArbo* tree);

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
    void OnLeave() override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;
    // Asks "Copy file(s) in <folder>" and starts the copy; false when nothing was started (no
    // folder under the mouse, the user said Cancel, a copy still running).
    bool OnDropText(wxCoord x, wxCoord y, const wxString& text) override;

private:
    // The folder item at (x, y) in the tree control, invalid over empty space.
    wxTreeItemId ItemAt(wxCoord x, wxCoord y) const;
    void Highlight(const wxTreeItemId& item);

    MonArbo* m_tree;
    wxTreeItemId m_highlighted;
};
