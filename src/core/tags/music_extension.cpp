/*
 * Maps a file name to its music kind: the extension is split off by wxWidgets, lowered, then
 * matched exactly against a fixed table of six extensions.
 */
#include "core/tags/music_extension.h"

#include <wx/filename.h>

wxString LowerExtension(const wxString& path)
{
    wxString extension;
    wxFileName::SplitPath(path, nullptr, nullptr, &extension, wxPATH_NATIVE);
    return extension.Lower();
}

MusicKind KindOfExtension(const wxString& lowerExtension)
{
    static const struct
    {
        const wchar_t* extension;
        MusicKind kind;
    } kinds[] = {{L"mp3", MusicKind::Mp3}, {L"flac", MusicKind::Flac}, {L"ogg", MusicKind::Ogg},
                 {L"m4a", MusicKind::Mp4}, {L"aac", MusicKind::Mp4},   {L"m4p", MusicKind::Mp4}};
    // This is an exact comparison, so an upper-case "MP3" that has not gone through LowerExtension
    // falls through to None.
    for (const auto& entry : kinds)
        if (lowerExtension == entry.extension)
            return entry.kind;
    return MusicKind::None;
}
