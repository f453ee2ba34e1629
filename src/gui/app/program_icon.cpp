/*
 * Loads the program icon from the resource picture, returning an invalid icon when the file is
 * missing or cannot be read as PNG.
 */
#include "gui/app/program_icon.h"

#include <wx/image.h>
#include <wx/log.h>

#include "core/app/resource_paths.h"

wxIcon ProgramIcon()
{
    wxIcon icon;
    const wxString file = FindResource(wxS("kestrel.png"));
    if (file.empty())
        return icon;
    wxImage picture;
    {
        wxLogNull quiet;  // a damaged picture only costs the icon
        if (!picture.LoadFile(file, wxBITMAP_TYPE_PNG))
            return icon;
    }
    icon.CopyFromBitmap(wxBitmap(picture));
    return icon;
}
