// Tags from file names in the real notebook: the preview of the generated values and its
// apply pass, with the Generate tab's options and a file that cannot be written.

#include <sys/stat.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "book_test_support.h"
#include "busy_cursor_watch.h"
#include "gui/list/check_list_ctrl.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/generate_page.h"
#include "gui/ops/modal_frame.h"
#include "gui/ops/tags_from_names_preview.h"

class BookTagsFromNames : public BookTest
{
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        m_queen = AddMusic("id3v1v2.mp3", wxS("Queen_-_Bicycle Race.mp3"));
        m_left = AddMusic("id3v2.mp3", wxS("Left_-_Alone.mp3"));
        m_flac = AddMusic("tone.flac", wxS("Band_-_Song.flac"));
        MakeWindow();
        ASSERT_FALSE(HasFatalFailure());
        ListMusic();
        GeneratePage* page = m_book->GetGeneratePage();
        page->GetFieldEntry(TagField::Title)->SetValue(wxS("%2"));
        page->GetFieldEntry(TagField::Artist)->SetValue(wxS("%1"));
        page->GetFieldEntry(TagField::Album)->SetValue(wxS("Live %1"));
        page->GetFieldEntry(TagField::Year)->SetValue(wxString());
        page->GetFieldEntry(TagField::Genre)->SetValue(wxString());
        page->GetFieldEntry(TagField::Track)->SetValue(wxS("%3"));
        page->GetSeparatorsField()->SetValue(wxS("_-_:"));
        page->GetReplacementChoice()->SetSelection(0);  // replace all fields
        page->GetSkipBlankSourceCheckBox()->SetValue(true);
    }

    TagsFromNamesPreview* OpenPreview()
    {
        BatchPreview* before = m_book->GetPreview();
        Click(ID_BOOK_GENERATE);
        Pump(30);
        BatchPreview* preview = m_book->GetPreview();
        return preview != before ? dynamic_cast<TagsFromNamesPreview*>(preview) : nullptr;
    }

    void PressOk(PreviewWindow& window)
    {
        wxWindow* ok = window.GetOkButton();
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetId(), ID_PREVIEW_TAGS_OK);
        wxCommandEvent click(wxEVT_BUTTON, ID_PREVIEW_TAGS_OK);
        click.SetEventObject(ok);
        ok->GetEventHandler()->ProcessEvent(click);
        Pump(30);
    }

    wxString m_queen, m_left, m_flac;
};

TEST_F(BookTagsFromNames, ThePreviewShowsTheValuesEachNameGives)
{
    SelectNamed(PageMp3V2, {L"Left_-_Alone.mp3", L"Queen_-_Bicycle Race.mp3"});
    TagsFromNamesPreview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    wxCheckListCtrl* list = preview->GetWindow().GetList();
    EXPECT_EQ(preview->GetWindow().GetFrame()->GetTitle(), wxS("Rename"));
    ASSERT_EQ(list->GetColumnCount(), 8);
    const std::pair<const wchar_t*, int> columns[] = {{L"Name", 360},  {L"Title", 140}, {L"Artist", 100},
                                                      {L"Album", 100}, {L"Year", 80},   {L"Genre", 100},
                                                      {L"Track", 60},  {L"State", 70}};
    for (int c = 0; c < 8; ++c)
    {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
        ASSERT_TRUE(list->GetColumn(c, column));
        EXPECT_EQ(column.GetText(), wxString(columns[c].first));
        EXPECT_EQ(column.GetWidth(), columns[c].second);
    }
    ASSERT_EQ(list->GetRowCount(), 2);
    const wchar_t* expected[2][8] = {
        {L"Left_-_Alone", L"Alone", L"Left", L"Live Left", L"", L"", L"", L""},
        {L"Queen_-_Bicycle Race", L"Bicycle Race", L"Queen", L"Live Queen", L"", L"", L"", L""}};
    for (long row = 0; row < 2; ++row)
    {
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(list->GetCellText(row, c), wxString(expected[row][c])) << row << "," << c;
        EXPECT_TRUE(list->IsChecked(row));
        EXPECT_FALSE(list->GetRowColour(row).IsOk());
    }
    EXPECT_FALSE(m_frame->IsEnabled());
}

// On the "MP3 ID3 V2" page with both tags asked for: the checked file gets both tags and
// both lists show them; the unchecked file is left alone.
TEST_F(BookTagsFromNames, ApplyingWritesTheCheckedRowsIntoBothTagsAndBothLists)
{
    m_book->GetGeneratePage()->GetBothTagsCheckBox()->SetValue(true);
    const std::string leftBytes = FileBytes(m_left);
    SelectNamed(PageMp3V2, {L"Left_-_Alone.mp3", L"Queen_-_Bicycle Race.mp3"});
    TagsFromNamesPreview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    PreviewWindow& window = preview->GetWindow();
    window.GetList()->SetCheck(0, wxCheckListCtrl::Uncheck);

    PressOk(window);

    EXPECT_EQ(window.GetList()->GetCellText(0, 7), wxString());
    EXPECT_EQ(window.GetList()->GetCellText(1, 7), wxS("<OK>"));
    TagValues v2 = FileTags(m_queen, 1);
    EXPECT_EQ(v2[TagField::Title], wxS("Bicycle Race"));
    EXPECT_EQ(v2[TagField::Artist], wxS("Queen"));
    EXPECT_EQ(v2[TagField::Album], wxS("Live Queen"));
    EXPECT_EQ(v2[TagField::Year], wxS("2004")) << "an empty value is not written";
    TagValues v1 = FileTags(m_queen, 0);
    EXPECT_EQ(v1[TagField::Title], wxS("Bicycle Race"));
    EXPECT_EQ(v1[TagField::Year], wxS("1999"));
    const long row = RowNamed(PageMp3V2, wxS("Queen_-_Bicycle Race.mp3"));
    EXPECT_EQ(RowTags(PageMp3V2, row), v2);
    EXPECT_EQ(RowTags(PageMp3V1, row), v1);
    EXPECT_EQ(FileBytes(m_left), leftBytes) << "an unchecked row's file is not touched";
    EXPECT_TRUE(PumpUntil([&] { return window.GetOkButton() == nullptr; }));
    EXPECT_EQ(window.GetCancelButton()->GetLabel(), wxS("Close"));
}

// A file that cannot be written shows "<ERROR>", and its row what the file still holds.
TEST_F(BookTagsFromNames, AFailedSaveIsShownAndTheRowKeepsWhatTheFileHolds)
{
    ASSERT_EQ(::chmod(m_left.fn_str(), 0444), 0);
    const TagValues lockedTags = FileTags(m_left, 1);
    SelectNamed(PageMp3V1, {L"Left_-_Alone.mp3", L"Queen_-_Bicycle Race.mp3"});
    ShowListPage(PageMp3V1);
    TagsFromNamesPreview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);

    PressOk(preview->GetWindow());

    EXPECT_EQ(preview->GetWindow().GetList()->GetCellText(0, 7), wxS("<ERROR>"));
    EXPECT_EQ(preview->GetWindow().GetList()->GetCellText(1, 7), wxS("<OK>"));
    const long locked = RowNamed(PageMp3V1, wxS("Left_-_Alone.mp3"));
    EXPECT_EQ(FileTags(m_left, 0), TagValues()) << "still no ID3v1 tag";
    EXPECT_EQ(RowTags(PageMp3V1, locked), TagValues()) << "not the generated values";
    EXPECT_TRUE(List(PageMp3V1).GetModel().IsMarkedFailed(locked));
    EXPECT_EQ(FileTags(m_left, 1), lockedTags);
    // The shown page's tag only: the ID3v1 tag of the writable file.
    EXPECT_EQ(FileTags(m_queen, 0)[TagField::Title], wxS("Bicycle Race"));
    EXPECT_EQ(FileTags(m_queen, 1)[TagField::Title], wxString(L"Zoë's Song"));
}

TEST_F(BookTagsFromNames, AFlacFileGetsItsOneTagAndNothingSelectedIsReported)
{
    m_book->GetGeneratePage()->GetBothTagsCheckBox()->SetValue(true);
    ShowListPage(PageFlac);
    wxTEST_DIALOG(EXPECT_EQ(OpenPreview(), nullptr),
                  ExpectMessageBox(wxS("No files selected!"), wxS("Unable to perform task")));
    SelectNamed(PageFlac, {L"Band_-_Song.flac"});
    TagsFromNamesPreview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    PressOk(preview->GetWindow());
    EXPECT_EQ(preview->GetWindow().GetList()->GetCellText(0, 7), wxS("<OK>"));
    const TagValues stored = FileTags(m_flac, 0);
    EXPECT_EQ(stored[TagField::Artist], wxS("Band"));
    EXPECT_EQ(stored[TagField::Album], wxS("Live Band"));
    EXPECT_EQ(RowTags(PageFlac, 0), stored);
}

TEST_F(BookTagsFromNames, TheBusyCursorShowsWhileTheApplyPassWrites)
{
    SelectNamed(PageMp3V2, {L"Left_-_Alone.mp3", L"Queen_-_Bicycle Race.mp3"});
    ShowListPage(PageMp3V2);
    TagsFromNamesPreview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    BusyCursorWatch watch;

    PressOk(preview->GetWindow());

    EXPECT_GT(watch.Steps(), 0) << "the tags were written";
    EXPECT_EQ(watch.BusySteps(), watch.Steps());
    EXPECT_FALSE(wxIsBusy()) << "the usual cursor once the pass is over";
}
