#pragma once
// The one command line the program understands: "-p FOLDER" or "--path FOLDER".

#include <wx/arrstr.h>
#include <wx/string.h>

// The folder to select at start from the program's arguments (argv[0] included), or an
// empty string for any other command line. The folder is not checked here.
wxString StartFolderFromArgs(const wxArrayString& args);
