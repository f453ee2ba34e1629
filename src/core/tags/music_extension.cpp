#include "core/tags/music_extension.h"

#include <wx/filename.h>

wxString LowerExtension(const wxString& path)
{
    wxString extension;
    wxFileName::SplitPath(path, nullptr, nullptr, &extension, wxPATH_NATIVE);
    return extension.Lower();
}

bool IsMusicExtension(const wxString& lowerExtension)
{
    static const wchar_t* const extensions[] = {L"mp3", L"flac", L"ogg", L"m4a", L"aac", L"m4p"};
    for (const wchar_t* extension : extensions)
        if (lowerExtension == extension)
            return true;
    return false;
}
