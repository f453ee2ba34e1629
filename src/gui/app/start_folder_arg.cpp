/*
 * Example: {program, "-p", "/music"} gives "/music"; any other argument count gives an empty
 * string.
 */
#include "gui/app/start_folder_arg.h"

wxString StartFolderFromArgs(const wxArrayString& args)
{
    if (args.size() != 3)
        return wxString();
    if (args[1] != wxS("-p") && args[1] != wxS("--path"))
        return wxString();
    return args[2];
}
