#include "core/nav/dir_lister.h"

#include <wx/log.h>

wxDirTraverseResult DirLister::OnFile(const wxString&)
{
    return wxDIR_CONTINUE;
}

wxDirTraverseResult DirLister::OnDir(const wxString& path)
{
    m_folders.push_back(path);
    return wxDIR_IGNORE;
}

std::vector<wxString> ListSubFolders(const wxString& folder)
{
    std::vector<wxString> folders;
    // An unreadable folder simply has nothing to offer; wx would otherwise log an error box.
    wxLogNull quiet;
    if (!wxDir::Exists(folder))
        return folders;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return folders;
    DirLister lister(folders);
    dir.Traverse(lister, wxString(), wxDIR_DIRS | wxDIR_HIDDEN);
    return folders;
}
