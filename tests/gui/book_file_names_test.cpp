// Files and folders whose names are not UTF-8 (a Latin-1 name from an old disk, a name cut
// inside a character), with the file-name conversion the program sets at its start: the tree
// opens the folder, the lists show their rows and the tag editor saves into them.

#include <sys/stat.h>

#include "book_test_support.h"
#include "core/app/file_name_encoding.h"
#include "gui/ops/book_ids.h"

namespace
{
// A name as the file system holds it, in the program's file-name conversion.
wxString FsName(const std::string& bytes)
{
    return wxString(bytes.c_str(), *wxConvFileName);
}

bool ExistsAsBytes(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}
}  // namespace

class BookFileNames : public BookTest
{
protected:
    void SetUp() override
    {
        m_previousConv = wxConvFileName;
        UseLosslessFileNames();
        BookTest::SetUp();
    }
    void TearDown() override
    {
        BookTest::TearDown();
        wxConvFileName = m_previousConv;
    }

    wxMBConv* m_previousConv = nullptr;
};

TEST_F(BookFileNames, NamesThatAreNotUtf8AreListedAndTheirTagsSaved)
{
    const std::string folder = "Caf\xe9";
    const std::string mp3 = "Caf\xe9 song.mp3";
    const std::string flac = "Cut \xe2\x99.flac";
    const wxString mp3Path = AddMusic("id3v1v2.mp3", FsName(folder + "/" + mp3));
    const wxString flacPath = AddMusic("tone.flac", FsName(folder + "/" + flac));
    const std::string music(m_music.fn_str().data());
    ASSERT_TRUE(ExistsAsBytes(music + "/" + folder + "/" + mp3)) << "the fixture has the name in its bytes";
    ASSERT_TRUE(ExistsAsBytes(music + "/" + folder + "/" + flac));
    MakeWindow();
    const int scans = m_scansDone;
    m_tree->SetPath(m_music + wxS("/") + FsName(folder));
    WaitForScans(scans + 1);

    ASSERT_NE(RowNamed(PageMp3V2, FsName(mp3)), -1);
    ShowListPage(PageFlac);
    ASSERT_NE(RowNamed(PageFlac, FsName(flac)), -1);
    EXPECT_EQ(RowTags(PageFlac, RowNamed(PageFlac, FsName(flac))), FileTags(flacPath, 0));

    ShowListPage(PageMp3V2);
    List(PageMp3V2).SelectRow(RowNamed(PageMp3V2, FsName(mp3)));
    SettleFields();
    EXPECT_EQ(RightBox().GetFieldTexts(), FileTags(mp3Path, 1)) << "the editor read the file";
    RightBox().GetField(TagField::Title)->SetValue(wxS("Saved Under Its Name"));
    wxTEST_DIALOG(Click(ID_BOOK_SAVE_ID3V2), ExpectMessageBox(wxS("Save changes?"), wxS("Information")));

    EXPECT_EQ(FileTags(mp3Path, 1)[TagField::Title], wxS("Saved Under Its Name"));
    const long row = RowNamed(PageMp3V2, FsName(mp3));
    EXPECT_EQ(List(PageMp3V2).GetCellText(row, ColTitle), wxS("Saved Under Its Name"));
    EXPECT_FALSE(List(PageMp3V2).GetModel().IsMarkedFailed(row));
    EXPECT_TRUE(ExistsAsBytes(music + "/" + folder + "/" + mp3)) << "the file kept its name";
}
