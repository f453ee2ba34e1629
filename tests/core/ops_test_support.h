#pragma once
// Scratch folders, files and a private settings store for the operations tests.

#include <string>

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/utils.h>

// A fresh folder under the system temporary folder, removed with everything in it.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        m_path = wxFileName::CreateTempFileName(wxS("kestrel-ops"));
        wxRemoveFile(m_path);
        wxFileName::Mkdir(m_path, 0700, wxPATH_MKDIR_FULL);
    }
    ~ScratchFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const wxString& Path() const { return m_path; }
    wxString operator/(const wxString& relative) const { return m_path + wxS("/") + relative; }

private:
    wxString m_path;
};

// Writes `bytes` to `path`, creating the folders above it.
inline void WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0700, wxPATH_MKDIR_FULL);
    FILE* f = std::fopen(path.fn_str(), "wb");
    ASSERT_NE(f, nullptr) << path.utf8_str().data();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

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

// A copy of one of the committed music fixtures, placed at `path`.
inline void CopyFixture(const char* fixture, const wxString& path)
{
    WriteBytes(path, ReadBytes(wxString::FromUTF8(KESTREL_FIXTURES "/") + wxString::FromUTF8(fixture)));
}

// Tests that read or write settings get their own store file, never the user's.
class PrivateSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hadConfigHome = wxGetEnv(wxS("XDG_CONFIG_HOME"), &m_oldConfigHome);
        wxSetEnv(wxS("XDG_CONFIG_HOME"), m_configHome.Path());
        delete wxConfigBase::Set(nullptr);
    }
    void TearDown() override
    {
        delete wxConfigBase::Set(nullptr);
        if (m_hadConfigHome)
            wxSetEnv(wxS("XDG_CONFIG_HOME"), m_oldConfigHome);
        else
            wxUnsetEnv(wxS("XDG_CONFIG_HOME"));
    }

    wxInitializer m_wx;  // the settings store needs wx's application traits
    ScratchFolder m_configHome;
    bool m_hadConfigHome = false;
    wxString m_oldConfigHome;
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
