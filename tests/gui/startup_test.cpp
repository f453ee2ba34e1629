#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "core/app/config.h"
#include "gui/app/frame_ids.h"
#include "gui/app/start_folder_arg.h"
#include "kestrel_frame_fixture.h"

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
// folder holds the compiled ones.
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
        wxSetWorkingDirectory(m_previousFolder);
    }
    wxString m_previousFolder;
};

TEST_F(LanguageTest, NoTranslationLanguagesKeepBuiltInEnglish)
{
    // 1 is "no translation"; 99999 names no language at all.
    for (long language : {long(wxLANGUAGE_UNKNOWN), 99999L})
    {
        SCOPED_TRACE(language);
        ConfigWriteLong(wxS("/app/language"), language);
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
    ConfigWriteLong(wxS("/app/language"), wxLANGUAGE_FRENCH);
    Kestrel__Frame* frame = MakeFrame();
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_EQ(bar->GetMenuLabel(0), wxS("&Fichier"));
    EXPECT_EQ(bar->GetMenuLabel(1), wxS("&Édition"));
    EXPECT_EQ(bar->FindItem(ID_MENU_REFRESH)->GetItemLabel(), wxS("&Actualiser\tF5"));
    EXPECT_EQ(bar->FindItem(ID_MENU_QUIT)->GetHelp(), wxS("Quitter l'application"));
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), wxS("Bienvenue !"));

    // The locale belongs to the window: texts shown after it is gone are English again.
    frame->Destroy();
    m_frame = nullptr;
    Pump(20);
    EXPECT_EQ(wxGetTranslation(wxS("Welcome!")), wxS("Welcome!"));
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
