#pragma once
// How a music list tells the rest of the program (the tag editor) that its selection changed.

class MaListe;

class ListSelectionListener
{
public:
    virtual ~ListSelectionListener() = default;

    // Called once for every row whose selected state changed, whatever the gesture (click,
    // Shift or Ctrl click, keyboard, select all, deleting selected rows), while the row's
    // cells can still be read. For the MP3 lists only the list the user acted on reports;
    // its twin already holds the same selection when this is called.
    virtual void OnRowSelectionChanged(MaListe& list, long row, bool selected) = 0;

    // Called after the changes above when the list has no selected row left.
    virtual void OnSelectionEmptied(MaListe& list) = 0;
};
