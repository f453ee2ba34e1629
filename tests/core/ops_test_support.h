#pragma once
// Scratch folders, files and a private settings store for the operations tests.

#include <string>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include "support/file_contents.h"
#include "support/private_settings.h"
#include "support/scratch_folder.h"

// Writes `bytes` to `path`, creating the folders above it.
inline void WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0700, wxPATH_MKDIR_FULL);
    FILE* f = std::fopen(path.fn_str(), "wb");
    ASSERT_NE(f, nullptr) << path.utf8_str().data();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A copy of one of the committed music fixtures, placed at `path`.
inline void CopyFixture(const char* fixture, const wxString& path)
{
    WriteBytes(path, ReadBytes(wxString::FromUTF8(KESTREL_FIXTURES "/") + wxString::FromUTF8(fixture)));
}

// Tests that read or write settings get their own store file, never the user's.
class PrivateSettingsTest : public ::testing::Test
{
protected:
    ScratchFolder m_configHome{"kestrel-ops"};
    PrivateSettings m_settings{m_configHome.Path()};
};

#include "core/ops/tag_values.h"
#include "core/tags/music_file.h"

// The six fields of one tag of a file as the lists would show them.
inline TagValues TagsOf(const wxString& path, int tagVersion)
{
    const std::unique_ptr<MusicFormat> format = MusicFile(path).OpenFormat(tagVersion);
    return format ? ReadTagValues(*format) : TagValues();
}

// Title, Artist, Album, Year, Genre, Track: the order of the list columns.
inline TagValues Tags(const wchar_t* title, const wchar_t* artist, const wchar_t* album, const wchar_t* year,
                      const wchar_t* genre, const wchar_t* track)
{
    return TagValues{{title, artist, album, year, genre, track}};
}

inline std::string Describe(const TagValues& values)
{
    std::string text;
    for (const wxString& v : values.text)
        text += "[" + std::string(v.utf8_str().data()) + "]";
    return text;
}
