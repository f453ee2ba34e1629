#pragma once
// The record of one music file: its path split into the parts the lists show, and the
// factory that opens the tag access object matching its extension.

#include <memory>

#include <wx/string.h>

#include "core/tags/music_format.h"

class MonChoicebook;
class MaListe;

class MusicFile
{
public:
    explicit MusicFile(const wxString& path);
    // With the list container, so that GetList can find the page that shows this file.
    MusicFile(const wxString& path, MonChoicebook* lists);

    // A new tag access object on the file, or null for an extension no format handles.
    // tagVersion matters for "mp3" only: 0 gives the ID3v1 tag, 1 the ID3v2 tag, any other
    // value null. The object reads the file when first asked about it (a save that only sets
    // fields reads it once, under the file's lock).
    std::unique_ptr<MusicFormat> OpenFormat(int tagVersion = 0) const;

    // The list of the container page that shows this file for that tag version, or null;
    // the same dispatch as OpenFormat. Needs the record built with the container.
    MaListe* GetList(int tagVersion = 0) const;

    // Lower-case extension without the dot; "" when there is none.
    wxString GetExtension() const { return m_extension; }
    // File name with its extension.
    wxString GetFileName() const { return m_fileName; }
    // Folder of the file without a trailing separator ("" for a file in "/"), so that the
    // full path is always folder + "/" + file name.
    wxString GetDirectory() const { return m_directory; }

private:
    wxString m_path;
    wxString m_extension;
    wxString m_fileName;
    wxString m_directory;
    MonChoicebook* m_lists;
};
