#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "core/app/resource_paths.h"
#include "support/scratch_folder.h"

// Resources are looked up in the working folder, then beside the program. The build puts
// "resource-probe.txt" beside this test program, as it puts the pictures beside Kestrel;
// the test works in a scratch folder of its own and never writes beside the program.
class ResourcePathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousFolder = wxGetCwd();
        ASSERT_TRUE(wxSetWorkingDirectory(m_work.Path()));
        m_programFolder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
        ASSERT_TRUE(wxFileExists(m_programFolder + wxS("/") + kProbe)) << "the build puts it there";
    }
    void TearDown() override { wxSetWorkingDirectory(m_previousFolder); }

    static void Touch(const wxString& path) { ASSERT_TRUE(wxFFile(path, wxS("w")).IsOpened()) << path; }

    const wxString kProbe = wxS("resource-probe.txt");
    ScratchFolder m_work{"kestrel-res"};
    wxString m_previousFolder, m_programFolder;
};

TEST_F(ResourcePathsTest, WorkingFolderFirstThenProgramFolder)
{
    EXPECT_EQ(ResourceFolders()[0], m_work.Path());
    EXPECT_EQ(FindResource(wxS("no-such-resource.png")), wxString()) << "found nowhere";

    EXPECT_EQ(FindResource(kProbe), m_programFolder + wxS("/") + kProbe);
    Touch(m_work / kProbe);
    EXPECT_EQ(FindResource(kProbe), m_work / kProbe);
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
    ASSERT_TRUE(wxFileName::Mkdir(m_work / wxS("doc/en"), 0700, wxPATH_MKDIR_FULL));
    EXPECT_EQ(FindResource(wxS("doc/en")), m_work / wxS("doc/en"));
    EXPECT_EQ(FindResource(wxS("doc/xx")), wxString());
}
