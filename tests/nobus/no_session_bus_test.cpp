// The proxy password on a desktop with no session bus at all (no keyring can answer): this
// program takes the bus away from itself before anything can connect to it.

#include <stdlib.h>

#include <chrono>

#include <gtest/gtest.h>
#include <wx/ffile.h>

#include "core/app/config.h"
#include "core/app/proxy_password.h"
#include "core/app/secret_store.h"
#include "ops_test_support.h"

using NoSessionBusTest = PrivateSettingsTest;

TEST_F(NoSessionBusTest, PasswordIsNeitherStoredNorWrittenInClear)
{
    const SecretStore desktop;
    const auto start = std::chrono::steady_clock::now();
    const SecretReply lookup = desktop.Lookup(wxS("/proxy/password"));
    EXPECT_EQ(lookup.status, SecretReply::Unavailable);
    EXPECT_FALSE(lookup.error.empty());

    ConfigWriteString(wxS("/proxy/password"), wxS("left by an old version"));
    EXPECT_EQ(ReadProxyPassword(desktop), wxS("left by an old version"));

    EXPECT_FALSE(SaveProxyPassword(desktop, wxS("n3w-s3cret")));
    ConfigFlush();
    wxString file;
    ASSERT_TRUE(wxFFile(ConfigFilePath()).ReadAll(&file, wxConvUTF8));
    EXPECT_NE(file.Find(wxS("password=")), wxNOT_FOUND);
    EXPECT_EQ(file.Find(wxS("n3w-s3cret")), wxNOT_FOUND);
    EXPECT_EQ(file.Find(wxS("left by an old version")), wxNOT_FOUND);
    // Each call fails at once; none waits for the limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, SecretStore::kTimeLimit);
}

int main(int argc, char** argv)
{
    // A bus address that leads nowhere, and no display to start a bus through.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kestrel-no-session-bus", 1);
    unsetenv("DISPLAY");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
