#pragma once
// The settings the operations read, with their defaults. Thin on purpose: the text and file
// functions take these values as parameters, so only the callers touch the store.

#include <wx/string.h>

// The symbols after which "Capitalize First Letters" starts a new word (besides white space)
// when the user has not chosen others: the ten digits and 31 punctuation marks.
wxString DefaultCapitalizeSymbols();

// "/notebook/capitalize", its default when missing.
wxString ReadCapitalizeSymbols();

// "/notebook/replace_char": the text that stands in for characters a file name may not hold.
// An empty stored value counts as "_", since an empty replacement would silently join words.
wxString ReadReplacementText();

// "/notebook/clean_dir": whether folders emptied by a move are removed (default true).
bool ReadRemoveEmptyFolders();

// "/notebook/tab_2/quickmove": the folder the quick move files into ("" when unset).
wxString ReadQuickMoveFolder();
void WriteQuickMoveFolder(const wxString& folder);
