// Entry of the console test programs: starts wx's base library, which the settings store, the
// standard paths and the string conversions need, and makes every wx assert a test failure.

#include <cstdio>

#include <gtest/gtest.h>
#include <wx/init.h>

#include "support/wx_assert_failure.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer wx(argc, argv);
    if (!wx.IsOk())
    {
        std::fprintf(stderr, "wx could not be started\n");
        return 2;
    }
    SendWxAssertsToGoogleTest();
    return RUN_ALL_TESTS();
}
