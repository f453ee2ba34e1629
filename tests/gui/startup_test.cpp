#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "core/app/config.h"
#include "gui/app/frame_ids.h"
#include "gui/app/kestrel_app.h"
#include "gui/app/start_folder_arg.h"
#include "gui/list/list_ctrl_panel.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "support/kestrel_window.h"

TEST(StartFolder, OnlyExactlyPathOptionAndFolderIsRecognised)
{
    struct Case
    {
        std::vector<const wchar_t*> args;
        const wchar_t* folder;
    };
    const Case cases[] = {
        {{L"kestrel", L"-p", L"/music/x"}, L"/music/x"},
        {{L"kestrel", L"--path", L"/music/with space"}, L"/music/with space"},
        {{L"kestrel", L"--path", L""}, L""},
        {{L"kestrel"}, L""},
        {{L"kestrel", L"--path"}, L""},
        {{L"kestrel", L"-p", L"/music/x", L"extra"}, L""},
        {{L"kestrel", L"-P", L"/music/x"}, L""},
        {{L"kestrel", L"/music/x", L"-p"}, L""},
    };
    for (const Case& c : cases)
    {
        wxArrayString args;
        for (const wchar_t* arg : c.args)
            args.Add(arg);
        EXPECT_EQ(StartFolderFromArgs(args), wxString(c.folder)) << wxJoin(args, ' ').utf8_str().data();
    }
}

// Language set-up reads catalogs from the "po" folder of the working folder: the build
// folder holds the compiled ones. The language is the process's, set up at start from the
// settings; each test ends with the built-in English again.
class LanguageTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        m_previousFolder = wxGetCwd();
        ASSERT_TRUE(wxSetWorkingDirectory(wxS(KESTREL_BUILD_DIR)));
        ASSERT_TRUE(wxFileExists(wxS(KESTREL_BUILD_DIR "/po/fr/kestrel.mo")));
    }
    void TearDown() override
    {
        FrameTest::TearDown();
        StartWithLanguage(wxLANGUAGE_UNKNOWN);
        wxSetWorkingDirectory(m_previousFolder);
    }

    // What start-up does with a stored language.
    static void StartWithLanguage(long language)
    {
        ConfigWriteLong(wxS("/app/language"), language);
        static_cast<Kestrel__App*>(wxTheApp)->ApplyStoredLanguage();
    }

    wxString m_previousFolder;
};

TEST_F(LanguageTest, NoTranslationLanguagesKeepBuiltInEnglish)
{
    // 1 is "no translation"; 99999 names no language at all.
    for (long language : {long(wxLANGUAGE_UNKNOWN), 99999L})
    {
        SCOPED_TRACE(language);
        StartWithLanguage(language);
        Kestrel__Frame* frame = MakeFrame();
        EXPECT_EQ(wxGetLocale(), nullptr) << "no catalog may be looked up";
        EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0), wxS("&File"));
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), wxS("Welcome!"));
        frame->Destroy();
        m_frame = nullptr;
    }
}

TEST_F(LanguageTest, FrenchCatalogTranslatesMenusAndStatus)
{
    StartWithLanguage(wxLANGUAGE_FRENCH);
    Kestrel__Frame* frame = MakeFrame();
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_EQ(bar->GetMenuLabel(0), wxS("&Fichier"));
    EXPECT_EQ(bar->GetMenuLabel(1), wxS("&Édition"));
    EXPECT_EQ(bar->FindItem(ID_MENU_REFRESH)->GetItemLabel(), wxS("&Actualiser\tF5"));
    EXPECT_EQ(bar->FindItem(ID_MENU_QUIT)->GetHelp(), wxS("Quitter l'application"));
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), wxS("Bienvenue !"));
}

// Windows made and destroyed in any order, as the tests and a second window do, all find
// the catalog: a locale owned by a window used to leave the current one dangling when an
// older window went first, and the next window's column headers crashed looking it up.
TEST_F(LanguageTest, WindowsComingAndGoingInAnyOrderKeepTheLanguage)
{
    StartWithLanguage(wxLANGUAGE_FRENCH);
    Kestrel__Frame* first = MakeFrame();
    Kestrel__Frame* second = MakeFrame();
    first->Destroy();
    ASSERT_TRUE(PumpUntil([first] { return !wxTopLevelWindows.Find(first); }));
    Kestrel__Frame* third = MakeFrame();
    for (Kestrel__Frame* frame : {second, third})
    {
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), wxS("Bienvenue !"));
        wxListItem header;
        header.SetMask(wxLIST_MASK_TEXT);
        ASSERT_TRUE(frame->GetListCtrlPanel()->GetChoicebook()->GetList(PageMp3V2)->GetColumn(ColTitle, header));
        EXPECT_EQ(header.GetText(), wxS("Titre"));
    }
    second->Destroy();
    EXPECT_EQ(wxGetTranslation(wxS("Welcome!")), wxS("Bienvenue !"));
}

TEST_F(FrameTest, DamagedPicturesCostOnlyThePictures)
{
    const wxString previousFolder = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(m_scratch));
    for (const wxString name : {wxS("splashscreen.png"), wxS("kestrel.png")})
    {
        wxFFile file(m_scratch + wxS("/") + name, wxS("w"));
        file.Write(wxS("\x89PNG\r\n\x1a\n not really"));
    }
    // Any message logged while the window builds would come up as a modal box here.
    wxLog* previousLog = wxLog::SetActiveTarget(new wxLogGui);
    Kestrel__Frame* frame = MakeFrame();
    Pump(50);
    delete wxLog::SetActiveTarget(previousLog);
    wxSetWorkingDirectory(previousFolder);

    EXPECT_FALSE(frame->GetIcon().IsOk());
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), wxS("Welcome!"));
}
