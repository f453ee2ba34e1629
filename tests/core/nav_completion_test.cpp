/*
 * These tests cover FolderCompletion, which splits typed text at its last slash and lists the
 * sub-folders of that folder whose names begin with the rest, as full paths sorted by byte order.
 * The fixture builds a scratch tree with a hidden folder, a link to a folder and a plain file
 * sharing the "Mu" prefix, so matching, link handling and file exclusion can be seen. Completion
 * keeps one folder's listing while the typed folder part stays the same and rereads the disk once
 * another folder is typed. ListSubFolders is the one-level lister underneath.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "core/nav/dir_lister.h"
#include "core/nav/folder_completion.h"
#include "support/scratch_folder.h"

namespace
{

// A scratch folder holding: Music/, Mutter/, mu/, .Hidden/, Other/ (with Other/Deep/), a link
// to Music named Musiclink, and a plain file named Mufile.
class FolderCompletionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = m_folder.Path();
        // The empty entry creates the scratch root itself, and wxPATH_MKDIR_FULL lets
        // "/Other/Deep" create Other on the way. A failed ASSERT here ends the test before any
        // case runs.
        for (const wchar_t* folder : {L"", L"/Music", L"/Mutter", L"/mu", L"/.Hidden", L"/Other/Deep"})
            ASSERT_TRUE(wxFileName::Mkdir(m_root + folder, 0700, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxFFile(m_root + wxS("/Mufile"), wxS("w")).IsOpened());
        // symlink takes narrow C strings, so the paths are passed as UTF-8.
        ASSERT_EQ(symlink((m_root + wxS("/Music")).utf8_str(), (m_root + wxS("/Musiclink")).utf8_str()), 0);
    }

    // Prefixing the scratch root makes expectations absolute, the same form Complete returns.
    std::vector<wxString> Paths(std::initializer_list<const wchar_t*> names) const
    {
        std::vector<wxString> paths;
        for (const wchar_t* name : names)
            paths.push_back(m_root + name);
        return paths;
    }

    // Declared before m_root so the folder exists when SetUp reads its path.
    ScratchFolder m_folder{"kestrel-completion"};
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
    // Text with no slash has no folder part, and a relative folder part also completes nothing, so
    // only absolute text is completed.
    for (const wchar_t* typed : {L"", L"Mu", L"relative/Mu"})
        EXPECT_TRUE(completion.Complete(typed).empty()) << wxString(typed).utf8_string();
}

// The root's own folders complete to "/name", never "//name". The folder typed is one the
// root of this machine has, whatever it is called.
TEST_F(FolderCompletionTest, RootFolderCompletesToPlainPaths)
{
    // Any root entry of two or more characters, not starting with a dot, that stat (which follows
    // links) reports as a folder will do. Two characters make "/" plus the first letter a strict
    // prefix of the path.
    std::string name;
    if (DIR* root = opendir("/"))
    {
        while (const dirent* entry = readdir(root))
        {
            struct stat st;
            const std::string candidate = entry->d_name;
            if (candidate.size() >= 2 && candidate[0] != '.' && stat(("/" + candidate).c_str(), &st) == 0 &&
                S_ISDIR(st.st_mode))
            {
                name = candidate;
                break;
            }
        }
        closedir(root);
    }
    ASSERT_FALSE(name.empty()) << "the root holds no folder";
    const wxString folder = wxS("/") + wxString::FromUTF8(name);
    const wxString typed = folder.Left(2);

    FolderCompletion completion;
    const std::vector<wxString> matches = completion.Complete(typed);
    EXPECT_NE(std::find(matches.begin(), matches.end(), folder), matches.end()) << folder;
    // Each match must extend the typed text and must not start with a doubled slash from joining
    // "/" with the name.
    for (const wxString& match : matches)
        EXPECT_TRUE(match.StartsWith(typed) && !match.StartsWith(wxS("//"))) << match;
}

TEST_F(FolderCompletionTest, ReadsEachFolderOnceWhileTypingInIt)
{
    FolderCompletion completion;
    // This first call reads the root's listing; Zebra is made afterwards, after that listing was
    // taken.
    ASSERT_EQ(completion.Complete(m_root + wxS("/Z")), std::vector<wxString>{});
    ASSERT_TRUE(wxFileName::Mkdir(m_root + wxS("/Zebra"), 0700));
    // Still the listing read at the first keystroke in this folder.
    EXPECT_EQ(completion.Complete(m_root + wxS("/Ze")), std::vector<wxString>{});
    // Typing in another folder and coming back reads the disk again.
    completion.Complete(m_root + wxS("/Other/"));
    // The "/Other/" call replaced the kept listing, so returning to the root reads it afresh and
    // Zebra appears.
    EXPECT_EQ(completion.Complete(m_root + wxS("/Ze")), Paths({L"/Zebra"}));
}

TEST_F(FolderCompletionTest, DirListerListsOneLevelInFileSystemOrder)
{
    // The lister's order follows the file system, so the test sorts it before comparing.
    // Other/Deep is absent because only one level is read.
    std::vector<wxString> listed = ListSubFolders(m_root);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, Paths({L"/.Hidden", L"/Music", L"/Musiclink", L"/Mutter", L"/Other", L"/mu"}));
    EXPECT_TRUE(ListSubFolders(m_root + wxS("/Missing")).empty());
    EXPECT_TRUE(ListSubFolders(m_root + wxS("/Mufile")).empty());
}
