/*
 * Builds a file record from a path by splitting it into lowered extension, file name and folder.
 * It turns the extension's kind into a new tag access object; mp3 is the only kind with two such
 * objects, one per tag.
 */
#include "core/tags/music_file.h"

#include <wx/filename.h>

#include "core/tags/music_extension.h"
#include "core/tags/music_format_flac.h"
#include "core/tags/music_format_id3v1.h"
#include "core/tags/music_format_id3v2.h"
#include "core/tags/music_format_mp4.h"
#include "core/tags/music_format_ogg.h"

MusicFile::MusicFile(const wxString& path) : MusicFile(path, nullptr)
{
}

MusicFile::MusicFile(const wxString& path, MonChoicebook* lists)
    : m_path(path), m_extension(LowerExtension(path)), m_lists(lists)
{
    wxString name;
    wxString extension;
    bool hasExtension = false;
    wxFileName::SplitPath(path, nullptr, &m_directory, &name, &extension, &hasExtension, wxPATH_NATIVE);
    // The dot is put back only when SplitPath reports an extension, so "notes" stays "notes" and
    // "a.mp3" is rebuilt as "a.mp3".
    m_fileName = hasExtension ? name + wxS(".") + extension : name;
    // The root folder, too, loses its separator, so that joining never doubles it.
    while (m_directory.EndsWith(wxS("/")))
        m_directory.RemoveLast();
}

std::unique_ptr<MusicFormat> MusicFile::OpenFormat(int tagVersion) const
{
    switch (KindOfExtension(m_extension))
    {
    case MusicKind::Mp3:
        if (tagVersion == 0)
            return std::make_unique<MusicFormatID3V1>(m_path);
        if (tagVersion == 1)
            return std::make_unique<MusicFormatID3V2>(m_path);
        // For mp3, any tagVersion other than 0 or 1 gives null, just as an unknown extension does.
        return nullptr;
    case MusicKind::Ogg: return std::make_unique<MusicFormatOGG>(m_path);
    case MusicKind::Flac: return std::make_unique<MusicFormatFLAC>(m_path);
    case MusicKind::Mp4: return std::make_unique<MusicFormatMP4>(m_path);
    case MusicKind::None: break;
    }
    return nullptr;
}
