// A music file whose reading crashes the tag reader: the scan lists it with empty cells and
// goes on, and the tag editor shows it as unreadable and never opens it in this process (if
// it did, this test program would crash with it).

#include <wx/button.h>

#include "book_test_support.h"
#include "gui/ops/book_ids.h"
#include "gui/tags/adv_properties_dialog.h"

class BookUnreadableFile : public BookTest
{
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        m_good = AddMusic("id3v2.mp3", wxS("a.mp3"));
        // Nested ID3v2 chapter frames and nested MP4 atoms overflow TagLib's stack.
        m_crashing = AddMusic("nested_chap.mp3", wxS("b.mp3"));
        m_crashingMp4 = AddMusic("nested_moov.m4a", wxS("c.m4a"));
        MakeWindow();
        ListMusic();
    }

    // What a box shows for a file that no reader could read.
    static void ExpectShownUnreadable(TagBox& box)
    {
        EXPECT_EQ(box.GetFieldTexts(), TagValues());
        for (TagField field : kTagWriteOrder)
            EXPECT_FALSE(box.GetField(field)->IsEnabled()) << int(field);
        EXPECT_EQ(box.GetField(TagField::Title)->GetHint(), wxS("Unreadable file"));
        EXPECT_FALSE(box.GetSaveButton()->IsEnabled());
    }

    wxString m_good, m_crashing, m_crashingMp4;
};

TEST_F(BookUnreadableFile, IsListedWithEmptyCellsAmongTheOthers)
{
    ASSERT_EQ(List(PageMp3V2).GetModel().GetRowCount(), 2);
    for (MusicPage page : {PageMp3V2, PageMp3V1})
    {
        const long row = RowNamed(page, wxS("b.mp3"));
        ASSERT_NE(row, -1);
        EXPECT_EQ(RowTags(page, row), TagValues());
        EXPECT_EQ(List(page).GetCellText(row, ColLength), wxS("?"));
        EXPECT_EQ(List(page).GetCellText(row, ColPath), m_music);
    }
    EXPECT_EQ(RowTags(PageMp3V2, RowNamed(PageMp3V2, wxS("a.mp3")))[TagField::Title], wxString::FromUTF8("Zoë's Song"));
    ASSERT_EQ(List(PageMp4).GetModel().GetRowCount(), 1);
    EXPECT_EQ(List(PageMp4).GetCellText(0, ColName), wxS("c.m4a"));
    EXPECT_EQ(List(PageMp4).GetCellText(0, ColLength), wxS("?"));
}

TEST_F(BookUnreadableFile, TheEditorShowsItUnreadableAndNeverSavesIt)
{
    const std::string before = FileBytes(m_crashing);
    SelectNamed(PageMp3V2, {L"b.mp3"});
    SettleFields();
    ExpectShownUnreadable(RightBox());
    ExpectShownUnreadable(LeftBox());

    // With a readable file selected as well, the save goes ahead for that file only.
    SelectNamed(PageMp3V2, {L"a.mp3"});
    SettleFields();
    EXPECT_TRUE(RightBox().GetSaveButton()->IsEnabled());
    RightBox().GetField(TagField::Album)->ChangeValue(wxS("New Album"));
    wxTEST_DIALOG(Click(ID_BOOK_SAVE_ID3V2), ExpectMessageBox(wxS("Save changes?"), wxS("Information")),
                  ExpectMessageBox(wxS("1 error while performing task"), wxS("Error")));
    EXPECT_EQ(FileTags(m_good, 1)[TagField::Album], wxS("New Album"));
    EXPECT_EQ(FileBytes(m_crashing), before);
    EXPECT_EQ(RowTags(PageMp3V2, RowNamed(PageMp3V2, wxS("b.mp3"))), TagValues());

    // Alone again, it is shown unreadable again; another file brings the fields back.
    List(PageMp3V2).SelectRow(RowNamed(PageMp3V2, wxS("a.mp3")), false);
    SettleFields();
    ExpectShownUnreadable(RightBox());
    List(PageMp3V2).SelectRow(RowNamed(PageMp3V2, wxS("b.mp3")), false);
    SelectNamed(PageMp3V2, {L"a.mp3"});
    SettleFields();
    EXPECT_TRUE(RightBox().GetField(TagField::Title)->IsEnabled());
    EXPECT_EQ(RightBox().GetField(TagField::Title)->GetHint(), wxString());
    EXPECT_EQ(RightBox().GetFieldTexts(), FileTags(m_good, 1));
}

TEST_F(BookUnreadableFile, OfAnotherFormatTheLeftBoxShowsItUnreadable)
{
    ShowListPage(PageMp4);
    SelectNamed(PageMp4, {L"c.m4a"});
    SettleFields();
    ExpectShownUnreadable(LeftBox());
}

TEST_F(BookUnreadableFile, ItsAdvancedPropertiesShowTheFileButNoTagData)
{
    for (const auto& [page, name] : {std::make_pair(PageMp4, L"c.m4a"), std::make_pair(PageMp3V2, L"b.mp3")})
    {
        ShowListPage(page);
        SelectNamed(page, {name});
        List(page).OpenAdvancedProperties();
        auto* window = dynamic_cast<AdvPropertiesDialog*>(List(page).GetPropertiesWindow());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetPictureButton(), nullptr) << wxString(name);
        for (const PropertyText& text : window->GetTexts())
            EXPECT_FALSE(text.multiline) << wxString(name) << ": " << text.label;
        EXPECT_FALSE(window->GetTexts().empty()) << "the file's own facts are still shown";
        window->Destroy();
        List(page).SelectRow(RowNamed(page, name), false);
    }
}
