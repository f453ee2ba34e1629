// The batch operations' windows in French: the preview window with its results, the check
// list's menu and the "Auto Track" window take their texts from the catalog.

#include <memory>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>

#include "book_test_support.h"
#include "gui/app/language_setup.h"
#include "gui/list/check_list_ctrl.h"
#include "gui/ops/batch_preview.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/modal_frame.h"
#include "gui/ops/rename_page.h"
#include "gui/ops/track_frame.h"

class BatchInFrench : public BookTest
{
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        // The catalogs are looked up in the "po" folder of the working folder; the build
        // folder holds the compiled ones.
        m_previousFolder = wxGetCwd();
        ASSERT_TRUE(wxSetWorkingDirectory(wxS(KESTREL_BUILD_DIR)));
        ASSERT_TRUE(wxFileExists(wxS(KESTREL_BUILD_DIR "/po/fr/kestrel.mo")));
        m_locale = std::make_unique<wxLocale>();
        ASSERT_TRUE(SetUpLanguage(*m_locale, wxLANGUAGE_FRENCH));
        AddMusic("id3v1v2.mp3", wxS("a.mp3"));
        AddMusic("id3v2.mp3", wxS("b.mp3"));  // the same ID3v2 tag as a.mp3
        MakeWindow();
        ASSERT_FALSE(HasFatalFailure());
        ListMusic();
    }

    void TearDown() override
    {
        BookTest::TearDown();
        m_locale.reset();  // the other tests of the binary speak English again
        wxSetWorkingDirectory(m_previousFolder);
    }

    std::unique_ptr<wxLocale> m_locale;
    wxString m_previousFolder;
};

TEST_F(BatchInFrench, ThePreviewItsResultsAndTheAutoTrackWindow)
{
    // Both files get one name: the first is renamed, the second fails.
    m_book->GetRenamePage()->GetPatternField()->SetValue(wxS("%1"));
    SelectNamed(PageMp3V2, {L"a.mp3", L"b.mp3"});
    Click(ID_BOOK_RENAME_PREVIEW);
    Pump(30);
    ASSERT_NE(m_book->GetPreview(), nullptr);
    PreviewWindow& window = m_book->GetPreview()->GetWindow();
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(window.GetFrame()->GetTitle(), wxS("Renommer"));
    wxCheckListCtrl* list = window.GetList();
    const wchar_t* headers[] = {L"Ancien nom", L"Nouveau nom", L"État"};
    for (int c = 0; c < 3; ++c)
    {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT);
        ASSERT_TRUE(list->GetColumn(c, column));
        EXPECT_EQ(column.GetText(), wxString(headers[c]));
    }
    EXPECT_EQ(window.GetCancelButton()->GetLabel(), wxS("Annuler"));

    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    std::unique_ptr<wxMenu> menu(list->CreateCheckMenu());
    EXPECT_EQ(menu->GetLabel(ID_CHECK_SELECTED), wxS("&Cocher la sélection"));
    EXPECT_EQ(menu->GetLabel(ID_UNCHECK_SELECTED), wxS("&Décocher la sélection"));

    wxCommandEvent ok(wxEVT_BUTTON, ID_PREVIEW_RENAME_OK);
    ok.SetEventObject(window.GetOkButton());
    window.GetOkButton()->GetEventHandler()->ProcessEvent(ok);
    Pump(30);
    EXPECT_EQ(list->GetCellText(0, 2), wxS("<OK>"));
    EXPECT_EQ(list->GetCellText(1, 2), wxS("<ERREUR>"));
    EXPECT_EQ(window.GetCancelButton()->GetLabel(), wxS("Fermer"));
    window.GetFrame()->Close();
    ASSERT_TRUE(PumpUntil([&] { return !window.IsOpen(); }));

    Click(ID_BOOK_AUTO_TRACK);
    TrackFrame* track = nullptr;
    for (wxWindow* child : m_book->GetChildren())
        if (auto* frame = dynamic_cast<TrackFrame*>(child))
            track = frame;
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->GetTitle(), wxS("Numérotation automatique"));
    EXPECT_EQ(track->GetRestartCheckBox()->GetLabel(), wxS("Recommencer à chaque nouveau dossier"));
    EXPECT_EQ(wxWindow::FindWindowById(ID_TRACK_CLOSE, track)->GetLabel(), wxS("Fermer"));
    track->Destroy();
}
