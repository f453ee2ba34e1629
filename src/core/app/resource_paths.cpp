#include "core/app/resource_paths.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

wxArrayString ResourceFolders()
{
    wxArrayString folders;
    folders.Add(wxGetCwd());
    const wxString programFolder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    if (programFolder.empty())
        return folders;
    if (folders.Index(programFolder) == wxNOT_FOUND)
        folders.Add(programFolder);
    // An installed program lives in <prefix>/bin with its resources in <prefix>/share/kestrel;
    // found from the program's own place, a copy of the whole installation works anywhere.
    wxFileName installed = wxFileName::DirName(programFolder + wxS("/../share/kestrel"));
    installed.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    const wxString installedFolder = installed.GetPath();
    if (folders.Index(installedFolder) == wxNOT_FOUND)
        folders.Add(installedFolder);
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
