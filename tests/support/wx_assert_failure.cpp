/*
 * Turns wx assertions into Google Test failures: once SendWxAssertsToGoogleTest installs the
 * handler, each assertion fails the running test at the asserting file and line.
 */
#include "support/wx_assert_failure.h"

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

namespace
{

void AssertToGoogleTest(const wxString& file, int line, const wxString& function, const wxString& condition,
                        const wxString& message)
{
    // The failure is non-fatal, so the test keeps running after the assertion; every wx string is
    // converted to UTF-8 for Google Test's char-based output.
    ADD_FAILURE_AT(file.utf8_str().data(), line) << "wx assert in " << function.utf8_str().data() << ": "
                                                 << condition.utf8_str().data() << " " << message.utf8_str().data();
}

}  // namespace

void SendWxAssertsToGoogleTest()
{
    wxSetAssertHandler(AssertToGoogleTest);
}
