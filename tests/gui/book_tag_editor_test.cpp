// The tag editor: the selection feeding the fields and their suggestions, the two save
// buttons writing only what the user changed, and the page switch between tag kinds.

#include <sys/stat.h>

#include <wx/notebook.h>

#include "book_test_support.h"
#include "gui/ops/book_ids.h"

class BookTagEditor : public BookTest
{
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        m_both = AddMusic("id3v1v2.mp3", wxS("a.mp3"));
        m_v2 = AddMusic("id3v2.mp3", wxS("b.mp3"));
        m_v1 = AddMusic("id3v1.mp3", wxS("c.mp3"));
        m_flac = AddMusic("tone.flac", wxS("d.flac"));
        MakeWindow();
        ListMusic();
    }

    // Presses a save button and answers "Save changes?" with `answer`.
    void SaveWith(int buttonId, int answer)
    {
        wxTEST_DIALOG(Click(buttonId), ExpectMessageBox(wxS("Save changes?"), wxS("Information"), answer));
    }

    wxString m_both, m_v2, m_v1, m_flac;
};

TEST_F(BookTagEditor, OneSelectedRowShowsItsValuesInBothBoxes)
{
    SelectNamed(PageMp3V1, {L"a.mp3"});
    SettleFields();
    EXPECT_EQ(RightBox().GetFieldTexts(), FileTags(m_both, 1));
    EXPECT_EQ(LeftBox().GetFieldTexts(), FileTags(m_both, 0));
    EXPECT_EQ(List(PageMp3V2).GetModel().GetSelectedCount(), 1) << "the twin holds the same selection";

    // Another single row replaces the values.
    List(PageMp3V1).SelectRow(RowNamed(PageMp3V1, wxS("a.mp3")), false);
    SelectNamed(PageMp3V2, {L"b.mp3"});
    SettleFields();
    EXPECT_EQ(RightBox().GetFieldTexts(), FileTags(m_v2, 1));
    EXPECT_EQ(LeftBox().GetFieldTexts(), TagValues()) << "b.mp3 has no ID3v1 tag";
}

TEST_F(BookTagEditor, SeveralRowsShowPlaceholdersAndOfferEachValueOncePerRow)
{
    const wxString sharedTitle = FileTags(m_both, 1)[TagField::Title];
    ASSERT_EQ(FileTags(m_v2, 1)[TagField::Title], sharedTitle) << "both files carry the same ID3v2 title";
    ComboBox* rightTitle = RightBox().GetField(TagField::Title);
    ComboBox* leftTitle = LeftBox().GetField(TagField::Title);

    SelectNamed(PageMp3V1, {L"a.mp3", L"b.mp3"});
    SettleFields();
    for (TagBox* box : {&LeftBox(), &RightBox()})
        EXPECT_EQ(box->GetFieldTexts(),
                  Tags(wxS("<Title>"), wxS("<Artist>"), wxS("<Album>"), wxS("<Year>"), wxS("<Genre>"), wxS("<Track>")));
    EXPECT_EQ(rightTitle->SuggestionCount(sharedTitle), 2);
    EXPECT_EQ(leftTitle->SuggestionCount(FileTags(m_both, 0)[TagField::Title]), 1);
    EXPECT_EQ(leftTitle->SuggestionCount(sharedTitle), 0) << "ID3v2 values stay out of the ID3v1 box";
    EXPECT_TRUE(PumpUntil([&] { return rightTitle->FindString(sharedTitle, true) != wxNOT_FOUND; }));
    EXPECT_EQ(rightTitle->GetCount(), 1u);

    List(PageMp3V2).SelectRow(RowNamed(PageMp3V2, wxS("a.mp3")), false);
    EXPECT_EQ(rightTitle->SuggestionCount(sharedTitle), 1);
    List(PageMp3V2).SelectRow(RowNamed(PageMp3V2, wxS("b.mp3")), false);
    EXPECT_EQ(rightTitle->SuggestionCount(sharedTitle), 0);
    EXPECT_TRUE(PumpUntil([&] { return rightTitle->GetCount() == 0; }));
    EXPECT_EQ(RightBox().GetFieldTexts(), TagValues()) << "an empty selection empties the fields";
}

TEST_F(BookTagEditor, OtherFormatsFeedTheLeftBoxOnly)
{
    ShowListPage(PageFlac);
    SelectNamed(PageFlac, {L"d.flac"});
    SettleFields();
    EXPECT_EQ(LeftBox().GetFieldTexts(), FileTags(m_flac, 0));
    EXPECT_EQ(LeftBox().GetField(TagField::Artist)->SuggestionCount(FileTags(m_flac, 0)[TagField::Artist]), 1);
    EXPECT_EQ(RightBox().GetFieldTexts(), TagValues());
}

// With several files selected and one field changed, only that field is written; the
// placeholders left in the others, Year and Track included, protect every file's values.
TEST_F(BookTagEditor, SavingWritesOnlyTheChangedFieldIntoEverySelectedFile)
{
    const wxString files[] = {m_both, m_v2, m_v1};
    std::vector<TagValues> before, otherTagBefore;
    for (const wxString& file : files)
    {
        before.push_back(FileTags(file, 1));
        otherTagBefore.push_back(FileTags(file, 0));
    }
    SelectNamed(PageMp3V2, {L"a.mp3", L"b.mp3", L"c.mp3"});
    SettleFields();
    RightBox().GetField(TagField::Album)->SetValue(wxS("Neue Platte"));
    EXPECT_EQ(RightBox().GetField(TagField::Year)->GetValue(), wxS("<Year>"));

    SaveWith(ID_BOOK_SAVE_ID3V2, wxID_OK);

    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(files[i]);
        TagValues expected = before[i];
        expected[TagField::Album] = wxS("Neue Platte");
        EXPECT_EQ(FileTags(files[i], 1), expected);
        EXPECT_EQ(FileTags(files[i], 0), otherTagBefore[i]);
        const wxString name = wxFileName(files[i]).GetFullName();
        EXPECT_EQ(RowTags(PageMp3V2, RowNamed(PageMp3V2, name)), expected) << "the row shows what the file holds";
        EXPECT_FALSE(List(PageMp3V2).GetModel().IsMarkedFailed(RowNamed(PageMp3V2, name)));
    }
    EXPECT_EQ(RightBox().GetField(TagField::Title)->GetValue(), wxS("<Title>")) << "the fields stay as they were";
}

TEST_F(BookTagEditor, CancelInTheConfirmationWritesNothing)
{
    const std::string bytes = FileBytes(m_both);
    SelectNamed(PageMp3V2, {L"a.mp3"});
    SettleFields();
    RightBox().GetField(TagField::Title)->SetValue(wxS("Never Saved"));
    SaveWith(ID_BOOK_SAVE_ID3V2, wxID_CANCEL);
    EXPECT_EQ(FileBytes(m_both), bytes);
    EXPECT_NE(List(PageMp3V2).GetCellText(RowNamed(PageMp3V2, wxS("a.mp3")), ColTitle), wxS("Never Saved"));
}

// A file that cannot be written keeps its tag; its row shows that tag, is marked in both
// twins, and one message counts the failure.
TEST_F(BookTagEditor, AReadOnlyFileIsReportedAndItsRowShowsItsUnchangedTag)
{
    ASSERT_EQ(::chmod(m_both.fn_str(), 0444), 0);
    const TagValues lockedBefore = FileTags(m_both, 1);
    SelectNamed(PageMp3V2, {L"a.mp3", L"b.mp3"});
    SettleFields();
    RightBox().GetField(TagField::Title)->SetValue(wxS("Changed"));

    wxTEST_DIALOG(Click(ID_BOOK_SAVE_ID3V2), ExpectMessageBox(wxS("Save changes?"), wxS("Information")),
                  ExpectMessageBox(wxS("1 error while performing task"), wxS("Error")));

    const long locked = RowNamed(PageMp3V2, wxS("a.mp3"));
    const long writable = RowNamed(PageMp3V2, wxS("b.mp3"));
    EXPECT_EQ(FileTags(m_both, 1), lockedBefore);
    EXPECT_EQ(RowTags(PageMp3V2, locked), lockedBefore);
    EXPECT_EQ(FileTags(m_v2, 1)[TagField::Title], wxS("Changed"));
    EXPECT_EQ(List(PageMp3V2).GetCellText(writable, ColTitle), wxS("Changed"));
    EXPECT_TRUE(List(PageMp3V2).GetModel().IsMarkedFailed(locked));
    EXPECT_TRUE(List(PageMp3V1).GetModel().IsMarkedFailed(locked));
    EXPECT_FALSE(List(PageMp3V2).GetModel().IsMarkedFailed(writable));
}

// On an MP3 page the left box writes the ID3v1 tag; its Year and Track take the number the
// text starts with (the left box has no typing guard).
TEST_F(BookTagEditor, LeftBoxWritesTheId3v1TagOfTheRowsSelected)
{
    const struct
    {
        const wchar_t* year;
        const wchar_t* track;
        const wchar_t* storedYear;
        const wchar_t* storedTrack;
    } cases[] = {
        {L"2004abc", L"3/12", L"2004", L"3"},
        {L"abc", L"", L"", L""},
    };
    SelectNamed(PageMp3V2, {L"a.mp3"});
    SettleFields();
    const TagValues id3v2 = FileTags(m_both, 1);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString(c.year));
        LeftBox().GetField(TagField::Title)->SetValue(wxS("Left Box"));
        LeftBox().GetField(TagField::Year)->SetValue(c.year);
        LeftBox().GetField(TagField::Track)->SetValue(c.track);
        SaveWith(ID_BOOK_SAVE_TAGS, wxID_OK);
        const TagValues stored = FileTags(m_both, 0);
        EXPECT_EQ(stored[TagField::Title], wxS("Left Box"));
        EXPECT_EQ(stored[TagField::Year], wxString(c.storedYear));
        EXPECT_EQ(stored[TagField::Track], wxString(c.storedTrack));
        EXPECT_EQ(RowTags(PageMp3V1, RowNamed(PageMp3V1, wxS("a.mp3"))), stored);
        EXPECT_EQ(FileTags(m_both, 1), id3v2);
    }
}

TEST_F(BookTagEditor, PageSwitchParksAndRestoresTheTagCopyTab)
{
    wxWindow* copyPage = m_book->GetPage(MonBook::TabTagCopy);
    m_book->SetSelection(MonBook::TabTagCopy);

    ShowListPage(PageFlac);
    EXPECT_EQ(m_book->GetPageCount(), 4u);
    EXPECT_EQ(m_book->GetSelection(), MonBook::TabTags);
    EXPECT_EQ(m_book->GetParkedCopyPage(), copyPage);
    EXPECT_FALSE(m_book->GetTagsPage()->IsId3v2BoxShown());
    EXPECT_EQ(LeftBox().GetTitle(), wxS("Tags"));
    EXPECT_EQ(m_book->GetPageText(3), wxS("Generate"));

    ShowListPage(PageOgg);
    EXPECT_EQ(m_book->GetPageCount(), 4u);

    ShowListPage(PageMp3V1);
    ASSERT_EQ(m_book->GetPageCount(), 5u);
    EXPECT_EQ(m_book->GetPage(MonBook::TabTagCopy), copyPage);
    EXPECT_EQ(m_book->GetPageText(MonBook::TabTagCopy), wxS("ID3V1->ID3V2"));
    EXPECT_EQ(m_book->GetSelection(), MonBook::TabTags);
    EXPECT_TRUE(m_book->GetTagsPage()->IsId3v2BoxShown());
    EXPECT_EQ(LeftBox().GetTitle(), wxS("ID3V1"));
    EXPECT_EQ(m_book->GetParkedCopyPage(), nullptr);

    ShowListPage(PageMp3V2);
    EXPECT_EQ(m_book->GetPageText(MonBook::TabTagCopy), wxS("ID3V2->ID3V1"));
}

TEST_F(BookTagEditor, AParkedTagCopyTabIsDestroyedWithTheNotebook)
{
    bool destroyed = false;
    m_book->GetPage(MonBook::TabTagCopy)->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        destroyed = true;
        event.Skip();
    });
    ShowListPage(PageMp4);
    ASSERT_NE(m_book->GetParkedCopyPage(), nullptr);
    m_frame->Destroy();
    m_frame = nullptr;
    EXPECT_TRUE(PumpUntil([&] { return destroyed; }));
}

// Switching between the two MP3 lists keeps what the user was looking at.
TEST_F(BookTagEditor, SwitchingTwinsKeepsTheScrollPositionAndColumnWidths)
{
    for (int i = 0; i < 80; ++i)
        AddMusic("notag.mp3", wxString::Format(wxS("many/%02d.mp3"), i));
    const int scans = m_scansDone;
    m_tree->Rescan();
    WaitForScans(scans + 1);
    MaListe& v2 = List(PageMp3V2);
    MaListe& v1 = List(PageMp3V1);
    ASSERT_GT(v2.GetItemCount(), 80);

    v2.SetColumnWidth(ColTitle, 321);
    v2.EnsureVisible(70);
    ASSERT_TRUE(PumpUntil([&] { return v2.GetTopItem() > 0; }));
    ShowListPage(PageMp3V1);
    EXPECT_EQ(v1.GetColumnWidth(ColTitle), 321);
    EXPECT_TRUE(PumpUntil([&] { return v1.GetTopItem() == v2.GetTopItem(); }))
        << v1.GetTopItem() << " instead of " << v2.GetTopItem();

    v1.SetColumnWidth(ColArtist, 111);
    v1.EnsureVisible(0);
    ASSERT_TRUE(PumpUntil([&] { return v1.GetTopItem() == 0; }));
    ShowListPage(PageMp3V2);
    EXPECT_EQ(v2.GetColumnWidth(ColArtist), 111);
    EXPECT_TRUE(PumpUntil([&] { return v2.GetTopItem() == 0; })) << v2.GetTopItem();
}
