// Entry of the GUI test program: starts wx on the X server in $DISPLAY, sends wx asserts and
// unexpected modal dialogs to GoogleTest, then runs the tests.

#include "gui_test_support.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/progdlg.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "core/app/config.h"

class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }  // no argv parsing
};

namespace
{

void AssertToGTest(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assert in " << func.utf8_str().data() << ": " << cond.utf8_str().data() << " " << msg.utf8_str().data();
}

// Without a hook an unexpected modal dialog blocks forever; this one fails the test and
// cancels the dialog. Hooks registered later (wxTEST_DIALOG) are asked first.
class FailUnexpectedModal : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        // The generic progress dialog calls the hook although it is not modal.
        if (wxDynamicCast(dialog, wxGenericProgressDialog))
            return wxID_NONE;
        ADD_FAILURE() << "unexpected modal dialog: " << dialog->GetTitle().utf8_str().data();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

bool PumpUntil(const std::function<bool()>& pred, long ms)
{
    wxStopWatch watch;
    while (!pred() && watch.Time() < ms)
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(5);
    }
    return pred();
}

void Pump(long ms)
{
    PumpUntil([] { return false; }, ms);
}

void GuiTest::SetUp()
{
    m_scratch = wxFileName::CreateTempFileName(wxS("kestrel-gui"));
    wxRemoveFile(m_scratch);
    wxFileName::Mkdir(m_scratch, 0700, wxPATH_MKDIR_FULL);
    wxSetEnv(wxS("XDG_CONFIG_HOME"), m_scratch + wxS("/config"));
    delete wxConfigBase::Set(nullptr);
}

void GuiTest::TearDown()
{
    delete wxConfigBase::Set(nullptr);
    wxFileName::Rmdir(m_scratch, wxPATH_RMDIR_RECURSIVE);
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();  // listing needs no display
    // The scans read tags in reader processes; the program beside this one is not the reader.
    setenv("KESTREL_READER", KESTREL_READER, 0);
    if (!wxEntryStart(argc, argv))
        return 2;
    wxSetAssertHandler(AssertToGTest);
    delete wxLog::SetActiveTarget(new wxLogStderr);  // wxLogGui would turn a warning into a modal box
    FailUnexpectedModal fallback;
    fallback.Register();
    int rc = wxTheApp->CallOnInit() ? RUN_ALL_TESTS() : 1;
    wxTheApp->OnExit();
    fallback.Unregister();
    wxEntryCleanup();
    return rc;
}
