#include "core/app/resource_paths.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

wxArrayString ResourceFolders()
{
    wxArrayString folders;
    folders.Add(wxGetCwd());
    const wxString programFolder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    if (!programFolder.empty() && folders.Index(programFolder) == wxNOT_FOUND)
        folders.Add(programFolder);
    return folders;
}

wxString FindResource(const wxString& relative)
{
    for (const wxString& folder : ResourceFolders())
    {
        const wxString candidate = folder + wxFileName::GetPathSeparator() + relative;
        if (wxFileName::Exists(candidate))
            return candidate;
    }
    return wxString();
}
