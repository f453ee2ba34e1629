#pragma once
// The first thing the program does with files at its start: the saves a killed Kestrel or
// kestrel-cli left halfway are undone (see save_journal.h), and the status bar says so.

#include <wx/frame.h>

// Undoes the interrupted saves and shows what was done in the status bar of `frame`.
void UndoInterruptedSaves(wxFrame& frame);
