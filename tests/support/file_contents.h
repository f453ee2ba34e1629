#pragma once
// What a test reads back from the disk: a file's bytes and a folder's entries.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <wx/dir.h>
#include <wx/string.h>

// The whole content of `path`, or "<missing>" when it cannot be read.
inline std::string ReadBytes(const wxString& path)
{
    FILE* f = std::fopen(path.fn_str(), "rb");
    if (!f)
        return "<missing>";
    std::string bytes;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        bytes.append(buffer, got);
    std::fclose(f);
    return bytes;
}

// The names in `folder`, hidden ones included (a left-behind temporary file shows), sorted.
inline std::vector<wxString> FolderEntries(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}
