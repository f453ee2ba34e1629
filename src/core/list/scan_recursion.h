#pragma once
// Whether a folder scan goes down into sub-folders.

#include <wx/string.h>

// The "/tree/recursive" setting decides, except that the file system root is only ever
// scanned for its own files: walking a whole disk is never what a click on "/" means.
bool ScanIsRecursive(const wxString& folder, bool recursiveSetting);
