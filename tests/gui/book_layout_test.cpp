// The notebook's tabs and controls, the live previews of the name patterns with their
// forbidden-character guard, the number guard of the ID3v2 box and the quick-move label.

#include <algorithm>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "book_test_support.h"
#include "core/tags/genre_names.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/generate_page.h"
#include "gui/ops/organize_page.h"
#include "gui/ops/rename_page.h"
#include "gui/ops/tag_copy_page.h"

// The fixture adds nothing to BookTest; each test calls MakeWindow itself, some after changing the
// config or the working folder first.
class BookLayout : public BookTest
{
};

namespace
{

// Copies the strings of any wx control that holds a list, in index order, so that a control's
// choices can be compared with an expected vector as a whole.
std::vector<wxString> Items(const wxItemContainerImmutable& control)
{
    std::vector<wxString> items;
    for (unsigned int i = 0; i < control.GetCount(); ++i)
        items.push_back(control.GetString(i));
    return items;
}

}  // namespace

TEST_F(BookLayout, TabsInOrderWithTheTagEditorFirst)
{
    MakeWindow();
    // Five tabs are expected in this order, with Tags the one selected when the window opens.
    ASSERT_EQ(m_book->GetPageCount(), 5u);
    const wxString titles[] = {wxS("Tags"), wxS("Organize"), wxS("Rename"), wxS("ID3V2 -> ID3V1"), wxS("Generate")};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(m_book->GetPageText(i), titles[i]);
    EXPECT_EQ(m_book->GetSelection(), MonBook::TabTags);
    EXPECT_EQ(LeftBox().GetTitle(), wxS("ID3v1"));
    EXPECT_EQ(RightBox().GetTitle(), wxS("ID3v2"));
}

TEST_F(BookLayout, TagFieldsOfferGenresAndYearsAndStartEmpty)
{
    MakeWindow();
    for (TagBox* box : {&LeftBox(), &RightBox()})
    {
        // Every field in kTagWriteOrder must start empty in both boxes.
        for (TagField field : kTagWriteOrder)
            EXPECT_TRUE(box->GetField(field)->GetValue().empty());
        // Both sides are sorted, so only the set of genre names is checked and not the order the
        // box offers them in.
        std::vector<wxString> genres = Items(*box->GetField(TagField::Genre));
        std::sort(genres.begin(), genres.end());
        std::vector<wxString> expectedGenres(genreNames.begin(), genreNames.end());
        std::sort(expectedGenres.begin(), expectedGenres.end());
        EXPECT_EQ(genres, expectedGenres);
        const std::vector<wxString> years = Items(*box->GetField(TagField::Year));
        // 200 entries is 1850 through 2049 inclusive: 2049 - 1850 + 1 = 200.
        ASSERT_EQ(years.size(), 200u);
        EXPECT_EQ(years.front(), wxS("1850"));
        EXPECT_EQ(years.back(), wxS("2049"));
        EXPECT_EQ(box->GetField(TagField::Year)->GetId(), ID_BOOK_YEAR_FIELD);
        EXPECT_EQ(box->GetField(TagField::Track)->GetId(), ID_BOOK_TRACK_FIELD);
        // The Title field offers no choices at all, unlike Genre and Year.
        EXPECT_EQ(box->GetField(TagField::Title)->GetCount(), 0u);
    }
    EXPECT_EQ(LeftBox().GetSaveButton()->GetId(), ID_BOOK_SAVE_TAGS);
    EXPECT_EQ(RightBox().GetSaveButton()->GetId(), ID_BOOK_SAVE_ID3V2);
}

TEST_F(BookLayout, OperationTabsHoldTheirChoicesAndStartingValues)
{
    MakeWindow();
    OrganizePage* organize = m_book->GetOrganizePage();
    EXPECT_EQ(Items(*organize->GetPatternField()),
              (std::vector<wxString>{wxS("%1/%2"), wxS("%3/%4"), wxS("%3/%4/%1"), wxS("%3/%4/%1/%2"), wxS("%4/%1"),
                                     wxS("%4/%1/%2")}));
    EXPECT_EQ(organize->GetQuickMoveLabel()->GetLabelText(), wxS("Current quick directory : "));

    RenamePage* rename = m_book->GetRenamePage();
    EXPECT_EQ(Items(*rename->GetPatternField()), (std::vector<wxString>{wxS("%2 - %1"), wxS("%5 - %1")}));
    // The track format starts at "00", the middle of its three choices.
    EXPECT_EQ(rename->GetTrackFormatField()->GetValue(), wxS("00"));
    EXPECT_EQ(Items(*rename->GetTrackFormatField()), (std::vector<wxString>{wxS("0"), wxS("00"), wxS("000")}));

    TagCopyPage* copy = m_book->GetTagCopyPage();
    const std::pair<TagField, const wchar_t*> checks[] = {{TagField::Title, L"Title"},   {TagField::Album, L"Album"},
                                                          {TagField::Artist, L"Artist"}, {TagField::Genre, L"Genre"},
                                                          {TagField::Year, L"Year"},     {TagField::Track, L"Track"}};
    for (const auto& [field, label] : checks)
        EXPECT_EQ(copy->GetFieldCheckBox(field)->GetLabel(), wxString(label));
    EXPECT_EQ(Items(*copy->GetCaseChoice()),
              (std::vector<wxString>{wxS("No change"), wxS("Make lower"), wxS("Make UPPER"),
                                     wxS("Capitalize First Letters")}));

    // Each operation button must be found among the notebook's descendants; the id is printed when
    // one is missing.
    for (int id : {ID_BOOK_COPY_TO, ID_BOOK_MOVE_TO, ID_BOOK_QUICK_MOVE, ID_BOOK_RENAME_PREVIEW, ID_BOOK_TAG_COPY,
                   ID_BOOK_GENERATE, ID_BOOK_AUTO_TRACK})
        EXPECT_NE(wxWindow::FindWindowById(id, m_book), nullptr) << id;
}

// A pattern field refuses what a file or folder name cannot hold, and its preview names
// the tags the tokens stand for.
TEST_F(BookLayout, PatternPreviewsFollowTypingAndRefuseForbiddenCharacters)
{
    MakeWindow();
    ComboBox* organize = m_book->GetOrganizePage()->GetPatternField();
    ComboBox* rename = m_book->GetRenamePage()->GetPatternField();
    wxTextCtrl* organizePreview = m_book->GetOrganizePage()->GetPreview();
    wxTextCtrl* renamePreview = m_book->GetRenamePage()->GetPreview();
    const struct
    {
        ComboBox* field;
        wxTextCtrl* preview;
        const wchar_t* start;
        const wchar_t* typed;
        const wchar_t* expectedField;
        const wchar_t* expectedPreview;
    } cases[] = {
        {organize, organizePreview, L"%1/%2", L":", L"%1/%2", L"<Artist>/<Album>"},
        {organize, organizePreview, L"%4/%1", L"/%3", L"%4/%1/%3", L"<Genre>/<Artist>/<Year>"},
        {organize, organizePreview, L"%3 ", L"*?\"<>|\\", L"%3 ", L"<Year> "},
        {rename, renamePreview, L"%2 - %1", L"/", L"%2 - %1", L"<Artist> - <Title>"},
        {rename, renamePreview, L"%5 ", L"%3%4%6", L"%5 %3%4%6", L"<Track> <Album><Year><Genre>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString(c.start) + wxS(" + ") + c.typed);
        c.field->SetValue(c.start);
        for (wxUniChar key : wxString(c.typed))
            c.field->AppendText(wxString(key));
        EXPECT_EQ(c.field->GetValue(), wxString(c.expectedField));
        EXPECT_EQ(c.preview->GetValue(), wxString(c.expectedPreview));
    }

    // Emptying one pattern empties its preview only; a change of the track format refreshes
    // the rename preview from the pattern.
    organize->SetValue(wxS("%1"));
    // Emptying the rename pattern must empty only its own preview; the organize preview keeps
    // "<Artist>" from the pattern "%1" set just before.
    rename->SetValue(wxString());
    EXPECT_TRUE(renamePreview->GetValue().empty());
    EXPECT_EQ(organizePreview->GetValue(), wxS("<Artist>"));
    // With the rename pattern empty, a new track format still leaves the preview empty.
    m_book->GetRenamePage()->GetTrackFormatField()->SetValue(wxS("000"));
    EXPECT_TRUE(renamePreview->GetValue().empty());
}

// Typing into the ID3v2 box's Year and Track fields keeps them numbers of at most four
// digits; the ID3v1 box takes anything; placeholders put there by the program stay.
TEST_F(BookLayout, NumberGuardActsOnTypingInTheId3v2BoxOnly)
{
    MakeWindow();
    // A case is either typed key by key or set at once as if pasted. Traced: typing "12a" drops
    // the "a", giving "12"; pasting "20000" keeps four digits, "2000"; pasting "19x9" keeps only
    // the digits before the "x", "19"; typing "7/12" drops the "/", giving "712"; "-5" stays as
    // typed. The ID3v1 cases keep their text unchanged.
    const struct
    {
        bool rightBox;
        TagField field;
        const wchar_t* typed;  // one key at a time
        const wchar_t* pasted;
        const wchar_t* expected;
    } cases[] = {
        {true, TagField::Year, L"12a", nullptr, L"12"},    {true, TagField::Year, nullptr, L"20000", L"2000"},
        {true, TagField::Year, L"-5", nullptr, L"-5"},     {true, TagField::Year, nullptr, L"19x9", L"19"},
        {true, TagField::Track, L"7/12", nullptr, L"712"}, {true, TagField::Track, nullptr, L"99999", L"9999"},
        {false, TagField::Year, L"19a", nullptr, L"19a"},  {false, TagField::Track, nullptr, L"3/12", L"3/12"},
    };
    for (const auto& c : cases)
    {
        ComboBox* field = (c.rightBox ? RightBox() : LeftBox()).GetField(c.field);
        SCOPED_TRACE(wxString(c.typed ? c.typed : c.pasted));
        // Cleared with ChangeValue before each case, so the previous case's text does not carry
        // over into this one.
        field->ChangeValue(wxString());
        if (c.typed)
        {
            for (wxUniChar key : wxString(c.typed))
                field->AppendText(wxString(key));
        }
        else
        {
            field->SetValue(c.pasted);
        }
        EXPECT_EQ(field->GetValue(), wxString(c.expected));
    }

    // After ShowPlaceholders the ID3v2 box must still show "<Year>" and "<Track>"; in the ID3v1
    // box a typed "5" is simply appended, giving "<Year>5".
    RightBox().ShowPlaceholders();
    LeftBox().ShowPlaceholders();
    LeftBox().GetField(TagField::Year)->AppendText(wxS("5"));
    LeftBox().GetField(TagField::Track)->AppendText(wxS("5"));
    EXPECT_EQ(RightBox().GetField(TagField::Year)->GetValue(), wxS("<Year>"));
    EXPECT_EQ(RightBox().GetField(TagField::Track)->GetValue(), wxS("<Track>"));
    EXPECT_EQ(LeftBox().GetField(TagField::Year)->GetValue(), wxS("<Year>5"));
}

TEST_F(BookLayout, QuickMoveLabelShowsTheStoredFolder)
{
    // Stored before MakeWindow, so the label must show it as soon as the window exists; the "&" is
    // expected back unchanged.
    ConfigWriteString(wxS("/notebook/tab_2/quickmove"), wxS("/srv/music & more"));
    MakeWindow();
    wxStaticText* label = m_book->GetOrganizePage()->GetQuickMoveLabel();
    EXPECT_EQ(label->GetLabelText(), wxS("Current quick directory : /srv/music & more"));
    // A new stored folder reaches the label once RefreshQuickMoveLabel is called.
    ConfigWriteString(wxS("/notebook/tab_2/quickmove"), wxS("/mnt/elsewhere"));
    m_book->RefreshQuickMoveLabel();
    EXPECT_EQ(label->GetLabelText(), wxS("Current quick directory : /mnt/elsewhere"));
}

TEST_F(BookLayout, SaveButtonsShowThePictureFromTheWorkingFolder)
{
    const wxString previous = wxGetCwd();
    // The picture is looked for in the working folder, so the build folder is made the working
    // folder before the window is built and the previous folder is set back right after.
    ASSERT_TRUE(wxSetWorkingDirectory(wxS(KESTREL_BUILD_DIR)));
    ASSERT_TRUE(wxFileExists(wxS("disquette.png")));
    MakeWindow();
    wxSetWorkingDirectory(previous);
    for (TagBox* box : {&LeftBox(), &RightBox()})
    {
        // The save button of each box must be a wxBitmapButton with a loaded picture and a size of
        // 50 by 44.
        auto* button = wxDynamicCast(box->GetSaveButton(), wxBitmapButton);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->GetBitmapLabel().IsOk());
        EXPECT_EQ(button->GetSize(), wxSize(50, 44));
    }
}
