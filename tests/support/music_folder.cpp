/*
 * Copies fixture files into a test's folder under new names, creating the folders between; a
 * failed copy or create is an EXPECT failure, so the test goes on.
 */
#include "support/music_folder.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>

wxString AddMusic(const wxString& folder, const char* fixture, const wxString& relative)
{
    const wxString target = folder + wxS("/") + relative;
    // Creates every missing folder on the way; existing ones are fine.
    wxFileName::Mkdir(wxFileName(target).GetPath(), 0700, wxPATH_MKDIR_FULL);
    // An empty fixture name gives an empty file instead, overwriting any file already there.
    if (fixture[0] == '\0')
        EXPECT_TRUE(wxFile().Create(target, true)) << target;
    else
        EXPECT_TRUE(wxCopyFile(wxString::FromUTF8(KESTREL_FIXTURES "/") + wxString::FromUTF8(fixture), target))
            << target;
    return target;
}

wxString MakeMusicFolder(const wxString& folder, const std::vector<std::pair<const char*, const char*>>& files)
{
    for (const auto& [fixture, relative] : files)
        AddMusic(folder, fixture, wxString::FromUTF8(relative));
    return folder;
}
