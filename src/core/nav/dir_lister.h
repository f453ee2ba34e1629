#pragma once
// The direct sub-folders of one folder.

#include <vector>

#include <wx/dir.h>

// Collects the full path of each sub-folder the walk meets without entering it, so a walk
// with this traverser lists one level only.
class DirLister : public wxDirTraverser
{
public:
    explicit DirLister(std::vector<wxString>& folders) : m_folders(folders) {}

    wxDirTraverseResult OnFile(const wxString& path) override;
    wxDirTraverseResult OnDir(const wxString& path) override;

private:
    std::vector<wxString>& m_folders;
};

// Full paths of the sub-folders of folder (hidden ones included), in the order the file
// system lists them; empty when the folder cannot be read.
std::vector<wxString> ListSubFolders(const wxString& folder);
