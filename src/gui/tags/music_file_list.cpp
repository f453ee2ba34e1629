// MusicFile::GetList lives with the windows: the core record only knows the container by name.

#include "core/tags/music_file.h"

#include "core/tags/music_extension.h"
#include "gui/list/mon_choicebook.h"

MaListe* MusicFile::GetList(int tagVersion) const
{
    if (!m_lists)
        return nullptr;
    switch (KindOfExtension(m_extension))
    {
    case MusicKind::Mp3:
        if (tagVersion == 0)
            return m_lists->GetList(PageMp3V1);
        if (tagVersion == 1)
            return m_lists->GetList(PageMp3V2);
        return nullptr;
    case MusicKind::Flac: return m_lists->GetList(PageFlac);
    case MusicKind::Ogg: return m_lists->GetList(PageOgg);
    case MusicKind::Mp4: return m_lists->GetList(PageMp4);
    case MusicKind::None: break;
    }
    return nullptr;
}
