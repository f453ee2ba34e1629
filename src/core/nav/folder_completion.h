#pragma once
// Completion of a folder path being typed: the sub-folders of the folder part whose names
// start with the last part.

#include <vector>

#include <wx/string.h>

class FolderCompletion
{
public:
    // Full paths of the sub-folders of typed's folder part whose last component starts with
    // typed's name part (case-sensitive; every sub-folder when the name part is empty), in
    // ordinal order. Empty when the folder part does not exist.
    std::vector<wxString> Complete(const wxString& typed);

private:
    // The sub-folders of one folder are read once, not at every keystroke.
    const std::vector<wxString>& SubFoldersOf(const wxString& folder);

    wxString m_cachedFolder;
    std::vector<wxString> m_cachedSubFolders;
};
