#pragma once
// The tag access object of one opened music file and one kind of tag in it. Callers only
// ever see this interface; the concrete classes behind it open the file through TagLib.
// An object of this base class behaves as a file without any tag.

#include <wx/string.h>

class MusicFormat
{
public:
    virtual ~MusicFormat() = default;

    // Whether the file on disk carries a tag of this object's kind.
    virtual bool HasTag() const;

    // Text fields; "" when the field or the whole tag is missing.
    virtual wxString GetArtist() const;
    virtual wxString GetTitle() const;
    virtual wxString GetAlbum() const;
    virtual wxString GetGenre() const;
    // Decimal numbers; "" when the number is 0.
    virtual wxString GetTrack() const;
    virtual wxString GetYear() const;
    // Play length as FormatLength gives it, or the translated "?" when it cannot be read.
    virtual wxString GetLength() const;

    // Setters change the tag in memory only; nothing reaches the disk before Save.
    virtual void SetArtist(const wxString& artist);
    virtual void SetTitle(const wxString& title);
    virtual void SetAlbum(const wxString& album);
    virtual void SetGenre(const wxString& genre);
    // Negative numbers are stored as 0 (no number).
    virtual void SetTrack(int track);
    virtual void SetYear(int year);

    // Writes the tag to the file. True only when the new tag reached the disk; on false
    // the file is exactly as it was and SaveError() says why.
    virtual bool Save();

    // Why Save would fail whatever the setters were given, as far as that can be told
    // without writing (a file that could not be read, a read-only file); "" otherwise.
    virtual wxString SaveObstacle() const;

    // Why the last Save returned false ("" after a successful one).
    wxString SaveError() const { return m_saveError; }

protected:
    wxString m_saveError;
};
