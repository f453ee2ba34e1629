#include <gtest/gtest.h>

#include <unistd.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "core/nav/dir_lister.h"
#include "core/nav/folder_completion.h"

namespace
{

// A scratch folder holding: Music/, Mutter/, mu/, .Hidden/, Other/ (with Other/Deep/), a link
// to Music named Musiclink, and a plain file named Mufile.
class FolderCompletionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = wxFileName::CreateTempFileName(wxS("kestrel-completion"));
        wxRemoveFile(m_root);
        for (const wchar_t* folder : {L"", L"/Music", L"/Mutter", L"/mu", L"/.Hidden", L"/Other/Deep"})
            ASSERT_TRUE(wxFileName::Mkdir(m_root + folder, 0700, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxFFile(m_root + wxS("/Mufile"), wxS("w")).IsOpened());
        ASSERT_EQ(symlink((m_root + wxS("/Music")).utf8_str(), (m_root + wxS("/Musiclink")).utf8_str()), 0);
    }
    void TearDown() override { wxFileName::Rmdir(m_root, wxPATH_RMDIR_RECURSIVE); }

    std::vector<wxString> Paths(std::initializer_list<const wchar_t*> names) const
    {
        std::vector<wxString> paths;
        for (const wchar_t* name : names)
            paths.push_back(m_root + name);
        return paths;
    }

    wxString m_root;
};

}  // namespace

TEST_F(FolderCompletionTest, ListsMatchingSubFoldersOnly)
{
    struct Case
    {
        const wchar_t* typed;  // after the scratch folder
        std::vector<wxString> expected;
    } cases[] = {
        {L"/Mu", Paths({L"/Music", L"/Musiclink", L"/Mutter"})},
        {L"/Mus", Paths({L"/Music", L"/Musiclink"})},
        {L"/mu", Paths({L"/mu"})},
        {L"/", Paths({L"/.Hidden", L"/Music", L"/Musiclink", L"/Mutter", L"/Other", L"/mu"})},
        {L"/.", Paths({L"/.Hidden"})},
        {L"/Other/", Paths({L"/Other/Deep"})},
        {L"/Music/", {}},
        {L"/Mx", {}},
        {L"/Missing/Mu", {}},
        {L"/Mufile/", {}},
    };
    FolderCompletion completion;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString(c.typed).utf8_string());
        EXPECT_EQ(completion.Complete(m_root + c.typed), c.expected);
    }
}

TEST_F(FolderCompletionTest, TextWithoutAFolderPartCompletesNothing)
{
    FolderCompletion completion;
    for (const wchar_t* typed : {L"", L"Mu", L"relative/Mu"})
        EXPECT_TRUE(completion.Complete(typed).empty()) << wxString(typed).utf8_string();
}

TEST_F(FolderCompletionTest, RootFolderCompletesToPlainPaths)
{
    FolderCompletion completion;
    const std::vector<wxString> matches = completion.Complete(wxS("/tm"));
    ASSERT_FALSE(matches.empty());
    EXPECT_EQ(matches.front(), wxS("/tmp"));
}

TEST_F(FolderCompletionTest, ReadsEachFolderOnceWhileTypingInIt)
{
    FolderCompletion completion;
    ASSERT_EQ(completion.Complete(m_root + wxS("/Z")), std::vector<wxString>{});
    ASSERT_TRUE(wxFileName::Mkdir(m_root + wxS("/Zebra"), 0700));
    // Still the listing read at the first keystroke in this folder.
    EXPECT_EQ(completion.Complete(m_root + wxS("/Ze")), std::vector<wxString>{});
    // Typing in another folder and coming back reads the disk again.
    completion.Complete(m_root + wxS("/Other/"));
    EXPECT_EQ(completion.Complete(m_root + wxS("/Ze")), Paths({L"/Zebra"}));
}

TEST_F(FolderCompletionTest, DirListerListsOneLevelInFileSystemOrder)
{
    std::vector<wxString> listed = ListSubFolders(m_root);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, Paths({L"/.Hidden", L"/Music", L"/Musiclink", L"/Mutter", L"/Other", L"/mu"}));
    EXPECT_TRUE(ListSubFolders(m_root + wxS("/Missing")).empty());
    EXPECT_TRUE(ListSubFolders(m_root + wxS("/Mufile")).empty());
}
