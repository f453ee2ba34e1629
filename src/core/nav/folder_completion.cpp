/*
 * Splits the typed text into a folder part and a name part. It lists the folder's sub-folders
 * through a cache that holds one folder, keeps those whose last component starts with the name
 * part, and returns them sorted.
 */
#include "core/nav/folder_completion.h"

#include <algorithm>

#include <wx/dir.h>
#include <wx/filename.h>

#include "core/nav/dir_lister.h"

std::vector<wxString> FolderCompletion::Complete(const wxString& typed)
{
    std::vector<wxString> matches;
    const wxFileName parsed(typed);
    const wxString folder = parsed.GetPath(wxPATH_GET_VOLUME);
    const wxString prefix = parsed.GetFullName();
    if (folder.empty() || !wxDir::Exists(folder))
        return matches;
    for (const wxString& subFolder : SubFoldersOf(folder))
    {
        if (wxFileName(subFolder).GetFullName().StartsWith(prefix))
            matches.push_back(subFolder);
    }
    std::sort(matches.begin(), matches.end());
    return matches;
}

const std::vector<wxString>& FolderCompletion::SubFoldersOf(const wxString& folder)
{
    // The list is read again only when a different folder is asked for. An empty m_cachedFolder
    // means nothing is cached yet. A folder whose contents change keeps its old list until another
    // folder is asked for.
    if (folder != m_cachedFolder || m_cachedFolder.empty())
    {
        m_cachedSubFolders = ListSubFolders(folder);
        m_cachedFolder = folder;
    }
    return m_cachedSubFolders;
}
