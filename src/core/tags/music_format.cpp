/*
 * Default bodies for a file with no writable tag: getters return empty text, setters drop their
 * values, and Save always fails with the same message SaveObstacle gives in advance.
 */
#include "core/tags/music_format.h"

#include <wx/translation.h>

bool MusicFormat::HasTag() const
{
    return false;
}

wxString MusicFormat::GetArtist() const
{
    return wxString();
}

wxString MusicFormat::GetTitle() const
{
    return wxString();
}

wxString MusicFormat::GetAlbum() const
{
    return wxString();
}

wxString MusicFormat::GetGenre() const
{
    return wxString();
}

wxString MusicFormat::GetTrack() const
{
    return wxString();
}

wxString MusicFormat::GetYear() const
{
    return wxString();
}

wxString MusicFormat::GetLength() const
{
    // The unknown length still goes through translation.
    return wxGetTranslation(wxS("?"));
}

void MusicFormat::SetArtist(const wxString&)
{
}
void MusicFormat::SetTitle(const wxString&)
{
}
void MusicFormat::SetAlbum(const wxString&)
{
}
void MusicFormat::SetGenre(const wxString&)
{
}
void MusicFormat::SetTrack(int)
{
}
void MusicFormat::SetYear(int)
{
}

wxString MusicFormat::SaveObstacle() const
{
    return wxGetTranslation(wxS("This file has no tag that can be written."));
}

bool MusicFormat::Save()
{
    // The reason is stored in m_saveError so that SaveError() can report it after the false
    // return.
    m_saveError = wxGetTranslation(wxS("This file has no tag that can be written."));
    return false;
}
