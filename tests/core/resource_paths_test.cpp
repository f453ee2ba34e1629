#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "core/app/resource_paths.h"

// Resources are looked up in the working folder, then beside the program (here the test
// program); the test makes a uniquely named resource in either place.
class ResourcePathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousFolder = wxGetCwd();
        m_work = wxFileName::CreateTempFileName(wxS("kestrel-res"));
        wxRemoveFile(m_work);
        ASSERT_TRUE(wxFileName::Mkdir(m_work, 0700));
        ASSERT_TRUE(wxSetWorkingDirectory(m_work));
        m_programFolder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
        m_name = wxFileName(m_work).GetFullName() + wxS(".png");
    }
    void TearDown() override
    {
        wxSetWorkingDirectory(m_previousFolder);
        wxFileName::Rmdir(m_work, wxPATH_RMDIR_RECURSIVE);
        wxRemoveFile(m_programFolder + wxS("/") + m_name);
    }
    static void Touch(const wxString& path) { ASSERT_TRUE(wxFFile(path, wxS("w")).IsOpened()) << path; }

    wxString m_previousFolder, m_work, m_programFolder, m_name;
};

TEST_F(ResourcePathsTest, WorkingFolderFirstThenProgramFolder)
{
    EXPECT_EQ(ResourceFolders()[0], m_work);
    EXPECT_EQ(FindResource(m_name), wxString()) << "found nowhere";

    Touch(m_programFolder + wxS("/") + m_name);
    EXPECT_EQ(FindResource(m_name), m_programFolder + wxS("/") + m_name);

    Touch(m_work + wxS("/") + m_name);
    EXPECT_EQ(FindResource(m_name), m_work + wxS("/") + m_name);
}

TEST_F(ResourcePathsTest, InstalledShareFolderLast)
{
    const wxArrayString folders = ResourceFolders();
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[1], m_programFolder);
    EXPECT_EQ(folders[2], wxFileName(m_programFolder).GetPath() + wxS("/share/kestrel"));
}

TEST_F(ResourcePathsTest, FindsFoldersToo)
{
    ASSERT_TRUE(wxFileName::Mkdir(m_work + wxS("/doc/en"), 0700, wxPATH_MKDIR_FULL));
    EXPECT_EQ(FindResource(wxS("doc/en")), m_work + wxS("/doc/en"));
    EXPECT_EQ(FindResource(wxS("doc/xx")), wxString());
}
