#pragma once
// Where the program's run-time resources (pictures, "po" catalogs, "doc" user guide) are
// found: the working folder first, so a copy there overrides the shipped one, then the
// folder of the running program, where the build puts them, then "../share/kestrel" from
// there, where the installation puts them.

#include <wx/arrstr.h>
#include <wx/string.h>

// The folders searched, in order, as absolute paths without a trailing separator.
wxArrayString ResourceFolders();

// Absolute path of the first existing file or folder named `relative` in ResourceFolders(),
// or an empty string when none has it.
wxString FindResource(const wxString& relative);
