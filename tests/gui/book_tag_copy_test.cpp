// The tag copy tab: fields copied between the two ID3 tags of the selected MP3 files, in the
// direction of the list shown, after which the other list shows what each file holds.

#include <sys/stat.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>

#include "book_test_support.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/tag_copy_page.h"

class BookTagCopy : public BookTest
{
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        m_both = AddMusic("id3v1v2.mp3", wxS("a.mp3"));
        m_v2 = AddMusic("id3v2.mp3", wxS("b.mp3"));
        m_v1 = AddMusic("id3v1.mp3", wxS("c.mp3"));
        MakeWindow();
        ListMusic();
    }

    void Choose(std::initializer_list<TagField> fields, int replacement, int caseMode, bool skipBlankSource)
    {
        TagCopyPage* page = m_book->GetTagCopyPage();
        for (TagField field : kTagWriteOrder)
            page->GetFieldCheckBox(field)->SetValue(false);
        for (TagField field : fields)
            page->GetFieldCheckBox(field)->SetValue(true);
        page->GetReplacementChoice()->SetSelection(replacement);
        page->GetCaseChoice()->SetSelection(caseMode);
        page->GetSkipBlankSourceCheckBox()->SetValue(skipBlankSource);
    }

    // Every listed row of `page` shows what its file's tag `version` holds.
    void ExpectRowsShowTheFiles(MusicPage page, int version)
    {
        for (const wxString& file : {m_both, m_v2, m_v1})
        {
            const wxString name = wxFileName(file).GetFullName();
            EXPECT_EQ(RowTags(page, RowNamed(page, name)), FileTags(file, version)) << name;
        }
    }

    wxString m_both, m_v2, m_v1;
};

// "Replace only blank fields": a file whose ID3v1 title is set keeps it, and its row says so;
// a file without ID3v1 tag receives the ID3v2 values in upper case.
TEST_F(BookTagCopy, FromId3v2OnlyIntoBlankFieldsShowsWhatEachFileKept)
{
    const TagValues bothV1 = FileTags(m_both, 0);
    const TagValues sourceOfB = FileTags(m_v2, 1);
    const TagValues id3v2Before = FileTags(m_both, 1);
    Choose({TagField::Title, TagField::Artist}, 1, 2, true);
    SelectNamed(PageMp3V2, {L"a.mp3", L"b.mp3"});

    Click(ID_BOOK_TAG_COPY);

    const TagValues a = FileTags(m_both, 0);
    EXPECT_EQ(a[TagField::Title], bothV1[TagField::Title]);
    EXPECT_EQ(a[TagField::Artist], bothV1[TagField::Artist]);
    const TagValues b = FileTags(m_v2, 0);
    ASSERT_EQ(sourceOfB[TagField::Title], wxString::FromUTF8("Zo\xc3\xab's Song"));
    EXPECT_EQ(b[TagField::Title], wxString::FromUTF8("ZO\xc3\x8b'S SONG"));
    EXPECT_EQ(b[TagField::Artist], wxS("KESTREL ENSEMBLE"));
    EXPECT_TRUE(b[TagField::Album].empty()) << "an unchecked field is not copied";
    EXPECT_EQ(FileTags(m_both, 1), id3v2Before) << "the source tag is not changed";
    ExpectRowsShowTheFiles(PageMp3V1, 0);
}

// On the "MP3 ID3 V1" page the copy goes the other way; with "Copy only if source is not
// blank" a file without ID3v1 tag keeps its ID3v2 values.
TEST_F(BookTagCopy, FromId3v1ReplacingAllButBlankSources)
{
    const TagValues bothV1 = FileTags(m_both, 0);
    const TagValues onlyV1 = FileTags(m_v1, 0);
    const TagValues untouched = FileTags(m_v2, 1);
    ShowListPage(PageMp3V1);
    Choose({TagField::Album, TagField::Year}, 0, 0, true);
    SelectNamed(PageMp3V1, {L"a.mp3", L"b.mp3", L"c.mp3"});

    Click(ID_BOOK_TAG_COPY);

    EXPECT_EQ(FileTags(m_both, 1)[TagField::Album], bothV1[TagField::Album]);
    EXPECT_EQ(FileTags(m_both, 1)[TagField::Year], bothV1[TagField::Year]);
    EXPECT_EQ(FileTags(m_v1, 1)[TagField::Album], onlyV1[TagField::Album]);
    EXPECT_EQ(FileTags(m_v2, 1), untouched);
    ExpectRowsShowTheFiles(PageMp3V2, 1);
}

TEST_F(BookTagCopy, AFileThatCannotBeWrittenIsMarkedAndReported)
{
    ASSERT_EQ(::chmod(m_both.fn_str(), 0444), 0);
    const TagValues lockedV1 = FileTags(m_both, 0);
    Choose({TagField::Title}, 0, 0, false);
    SelectNamed(PageMp3V2, {L"a.mp3", L"b.mp3"});

    wxTEST_DIALOG(Click(ID_BOOK_TAG_COPY), ExpectMessageBox(wxS("1 error while performing task"), wxS("Error")));

    const long locked = RowNamed(PageMp3V1, wxS("a.mp3"));
    EXPECT_EQ(FileTags(m_both, 0), lockedV1);
    EXPECT_EQ(RowTags(PageMp3V1, locked), lockedV1);
    EXPECT_TRUE(List(PageMp3V1).GetModel().IsMarkedFailed(locked));
    EXPECT_TRUE(List(PageMp3V2).GetModel().IsMarkedFailed(locked));
    EXPECT_FALSE(List(PageMp3V1).GetModel().IsMarkedFailed(RowNamed(PageMp3V1, wxS("b.mp3"))));
    EXPECT_EQ(FileTags(m_v2, 0)[TagField::Title], FileTags(m_v2, 1)[TagField::Title]);
}
