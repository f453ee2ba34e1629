// Entry of the GUI test program: starts wx on the X server in $DISPLAY with Kestrel's own
// application object (so the process owns one locale, as the program does), sends wx
// asserts and unexpected modal dialogs to GoogleTest, then runs the tests.

#include <wx/log.h>

#include "gui/app/kestrel_app.h"
#include "support/modal_hook.h"
#include "support/wx_assert_failure.h"

namespace
{

// The program's application object without its start-up: each test makes its own windows.
class TestApp : public Kestrel__App
{
public:
    bool OnInit() override { return true; }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();  // listing needs no display
    // The scans read tags in reader processes; the program beside this one is not the reader.
    setenv("KESTREL_READER", KESTREL_READER, 0);
    if (!wxEntryStart(argc, argv))
        return 2;
    SendWxAssertsToGoogleTest();
    delete wxLog::SetActiveTarget(new wxLogStderr);  // wxLogGui would turn a warning into a modal box
    FailUnexpectedModal fallback;
    fallback.Register();
    int rc = wxTheApp->CallOnInit() ? RUN_ALL_TESTS() : 1;
    wxTheApp->OnExit();
    fallback.Unregister();
    wxEntryCleanup();
    return rc;
}
