/*
 * Tests the Help command: the guide language code, the choice between the interface language's
 * guide and the English one, and the message boxes shown when no PDF viewer or no guide exists.
 * Each HelpTest gets its own working folder and XDG data folders in the scratch area, so the only
 * PDF viewer it can find is one the test writes itself. RecordingActions stands in for starting
 * programs and opening URLs, and appends to m_started and m_openedUrls. A desktop file changes
 * nothing until ReloadDesktopDatabase runs after it.
 */
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/mimetype.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "core/app/config.h"
#include "gui/app/frame_ids.h"
#include "gui/app/help_opener.h"
#include "gui/app/product_info.h"
#include "support/kestrel_window.h"

namespace
{

// Compared with EXPECT_EQ against the dialog's text, so these strings must match OpenHelp's
// messages character for character.
const wxString kNoViewer =
    wxS("The documentation is a pdf file and you don't have any software to open this kind of files like Adobe "
        "Acrobat Reader");
const wxString kNoGuide = wxS("Warning! No documentation found in Kestrel folder");

// Answers one help message box after checking its text and its form.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage>
{
public:
    explicit ExpectMessage(const wxString& text) : m_text(text) {}

protected:
    // Checks the text, the default message-box caption, and an OK button without Cancel. It then
    // returns wxID_OK as if the user pressed OK, so OpenHelp goes on and the test can check what
    // it did afterwards.
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), m_text);
        EXPECT_EQ(dialog->GetCaption(), wxASCII_STR(wxMessageBoxCaptionStr));
        EXPECT_TRUE(dialog->GetMessageDialogStyle() & wxOK);
        EXPECT_FALSE(dialog->GetMessageDialogStyle() & wxCANCEL);
        return wxID_OK;
    }

private:
    wxString m_text;
};

void WriteFile(const wxString& path, const char* text)
{
    // Creates any missing parent folders first, so callers can write into nested paths such as
    // data/applications. A failure here shows up in the assertion below.
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0700, wxPATH_MKDIR_FULL);
    wxFFile file(path, wxS("w"));
    // Inside a void helper, ASSERT_TRUE only leaves WriteFile, not the test, but the failure is
    // still recorded.
    ASSERT_TRUE(file.IsOpened()) << path.utf8_str().data();
    file.Write(wxString::FromUTF8(text));
}

}  // namespace

// Each test runs in its own working folder (with a quote, an apostrophe and a space in its
// name) and its own desktop database, which knows the "pdf" type but has no viewer for it
// until a test installs one.
class HelpTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        m_previousFolder = wxGetCwd();
        // The apostrophe, quotes and space in the folder name check that the guide path reaches
        // the viewer as one unchanged argument.
        m_work = m_scratch + wxS("/it's a \"work\" folder");
        ASSERT_TRUE(wxFileName::Mkdir(m_work, 0700, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxSetWorkingDirectory(m_work));
        // The previous values are kept so TearDown can restore them for later tests.
        wxGetEnv(wxS("XDG_DATA_HOME"), &m_previousDataHome);
        wxGetEnv(wxS("XDG_DATA_DIRS"), &m_previousDataDirs);
        wxSetEnv(wxS("XDG_DATA_HOME"), m_scratch + wxS("/data"));
        wxSetEnv(wxS("XDG_DATA_DIRS"), m_scratch + wxS("/system-data"));
        // Must come after the XDG variables are set, because the desktop files are read when the
        // manager initializes.
        ReloadDesktopDatabase();
    }

    void TearDown() override
    {
        // The environment is restored before the reload below, so the manager goes back to the
        // system's desktop database.
        wxSetWorkingDirectory(m_previousFolder);
        wxSetEnv(wxS("XDG_DATA_HOME"), m_previousDataHome);
        wxSetEnv(wxS("XDG_DATA_DIRS"), m_previousDataDirs);
        FrameTest::TearDown();
        ReloadDesktopDatabase();
    }

    // The type of ".pdf" files is the test's own, so the test does not depend on the system's
    // type tables; the viewers come from the desktop files of XDG_DATA_HOME/XDG_DATA_DIRS, read
    // for the types known when they are loaded.
    static void ReloadDesktopDatabase()
    {
        // ClearData forgets every known type and viewer. Associate registers only the pdf type,
        // and its returned wxFileType is deleted because only the registration matters. Initialize
        // then reads the desktop files.
        wxTheMimeTypesManager->ClearData();
        delete wxTheMimeTypesManager->Associate(
            wxFileTypeInfo(wxS("application/pdf"), wxString(), wxString(), wxS("PDF document"), wxS("pdf"), nullptr));
        wxTheMimeTypesManager->Initialize();
    }

    void InstallPdfViewer()
    {
        // With Exec "pdfview --single %f", the expected argv is pdfview, --single, then the guide
        // path as one argument.
        WriteFile(m_scratch + wxS("/data/applications/pdfview.desktop"),
                  "[Desktop Entry]\nType=Application\nName=PdfView\nExec=pdfview --single %f\n"
                  "MimeType=application/pdf;\n");
        ReloadDesktopDatabase();
    }

    // Creating the language folder separately from the guide lets tests tell "folder without
    // guide" apart from "no folder at all".
    void MakeGuideFolder(const wxString& code, bool withGuide)
    {
        const wxString folder = m_work + wxS("/doc/") + code;
        ASSERT_TRUE(wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL));
        if (withGuide)
            WriteFile(folder + wxS("/docKS.pdf"), "%PDF-1.4\n%%EOF\n");
    }

    HelpActions RecordingActions()
    {
        HelpActions actions;
        // Records each call instead of starting anything, the same way MakeFrame does for the
        // frame's own Help.
        actions.startProgram = [this](const wxArrayString& argv) { m_started.push_back(argv); };
        actions.openUrl = [this](const wxString& url) { m_openedUrls.Add(url); };
        return actions;
    }

    wxString m_previousFolder;
    wxString m_previousDataHome;
    wxString m_previousDataDirs;
    wxString m_work;
};

TEST(GuideLanguage, CodeIsCanonicalNameUpToUnderscore)
{
    EXPECT_EQ(GuideLanguageCode(wxLANGUAGE_GERMAN), wxS("de"));
    EXPECT_EQ(GuideLanguageCode(wxLANGUAGE_FRENCH), wxS("fr"));
    EXPECT_EQ(GuideLanguageCode(wxLANGUAGE_ENGLISH_US), wxS("en"));
    EXPECT_EQ(GuideLanguageCode(wxLANGUAGE_ESPERANTO), wxS("eo"));
    // A language without a canonical name gives an empty code.
    EXPECT_EQ(GuideLanguageCode(wxLANGUAGE_UNKNOWN), wxString());
}

TEST_F(HelpTest, OpensTheGuideOfTheLanguageElseEnglishWithTheViewer)
{
    struct Case
    {
        const char* name;
        bool frenchFolder, frenchGuide, englishFolder, englishGuide;
        const wchar_t* opened;  // the guide given to the viewer
    };
    const Case cases[] = {
        {"both guides", true, true, true, true, L"/doc/fr/docKS.pdf"},
        {"French only", true, true, false, false, L"/doc/fr/docKS.pdf"},
        {"no French folder", false, false, true, true, L"/doc/en/docKS.pdf"},
        {"French folder without guide", true, false, true, true, L"/doc/en/docKS.pdf"},
    };
    // OpenHelp reads the interface language from this setting, so French is tried before English.
    ConfigWriteLong(wxS("/app/language"), wxLANGUAGE_FRENCH);
    InstallPdfViewer();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Removes the previous case's folders so each case starts with no doc folder.
        wxFileName::Rmdir(m_work + wxS("/doc"), wxPATH_RMDIR_RECURSIVE);
        if (c.frenchFolder)
            MakeGuideFolder(wxS("fr"), c.frenchGuide);
        if (c.englishFolder)
            MakeGuideFolder(wxS("en"), c.englishGuide);
        // Only m_started is cleared: no case may open a URL, so m_openedUrls must stay empty
        // across every case.
        m_started.clear();
        OpenHelp(RecordingActions());
        ASSERT_EQ(m_started.size(), 1u);
        // The path stays one argument, quotes and all.
        ASSERT_EQ(m_started[0].size(), 3u);
        EXPECT_EQ(m_started[0][0], wxS("pdfview"));
        EXPECT_EQ(m_started[0][1], wxS("--single"));
        // The guide path is absolute, under the working folder; for example, in the "no French
        // folder" case it is m_work + "/doc/en/docKS.pdf".
        EXPECT_EQ(m_started[0].Last(), m_work + c.opened);
        EXPECT_TRUE(m_openedUrls.empty());
    }
}

TEST_F(HelpTest, WithoutViewerSaysSoAndStartsNothing)
{
    // The guide exists, but SetUp's database knows the pdf type without any viewer for it.
    MakeGuideFolder(wxS("en"), true);
    wxTEST_DIALOG(OpenHelp(RecordingActions()), ExpectMessage(kNoViewer));
    EXPECT_TRUE(m_started.empty());
    EXPECT_TRUE(m_openedUrls.empty());
}

TEST_F(HelpTest, WithoutGuideShowsTheWebSiteAndWarns)
{
    // The language folder exists without docKS.pdf, so the product web site is opened and the
    // warning is shown.
    MakeGuideFolder(wxS("en"), false);
    wxTEST_DIALOG(OpenHelp(RecordingActions()), ExpectMessage(kNoGuide));
    ASSERT_EQ(m_openedUrls.size(), 1u);
    EXPECT_EQ(m_openedUrls[0], ProductWebSite());
    EXPECT_TRUE(m_started.empty());
}

TEST_F(HelpTest, WithoutDocFoldersDoesNothing)
{
    InstallPdfViewer();
    ASSERT_TRUE(wxFileName::Mkdir(m_work + wxS("/doc"), 0700));  // no language folder inside
    OpenHelp(RecordingActions());                                // an unexpected message box would fail the test
    EXPECT_TRUE(m_started.empty());
    EXPECT_TRUE(m_openedUrls.empty());
}

TEST_F(HelpTest, F1OfTheWindowRunsTheHelp)
{
    InstallPdfViewer();
    MakeGuideFolder(wxS("en"), true);
    // MakeFrame installs its own recording actions on the frame. Command processes the menu event
    // synchronously, so m_started is filled as soon as Command returns.
    MakeFrame();
    Command(ID_MENU_HELP);
    ASSERT_EQ(m_started.size(), 1u);
    EXPECT_EQ(m_started[0].Last(), m_work + wxS("/doc/en/docKS.pdf"));
}
