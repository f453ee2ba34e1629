/*
 * Tests the app's config helpers against a store kept in each test's own scratch folder: where the
 * file lives, defaults for missing or malformed values, round trips, booleans read as integers and
 * back, writes that must survive an immediate process exit, and values kept under concurrent
 * writers and a flusher. Each test writes through the helpers, calls Reopen so that the next read
 * comes from the file rather than from memory, and then checks what it reads back.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "core/app/config.h"
#include "support/private_settings.h"
#include "support/scratch_folder.h"

// Each test gets an empty store in its own folder; "reopening" drops the store so the next
// helper call reads the file again, as a new process would.
class ConfigTest : public ::testing::Test
{
protected:
    static void Reopen() { PrivateSettings::Reopen(); }

    // The members are built in their declaration order: the scratch folder exists before m_folder
    // reads its path, and the store is opened only after that. Changing the order would read a
    // member that has not been built yet.
    ScratchFolder m_scratch{"kestrel-config"};
    const wxString m_folder = m_scratch.Path();
    PrivateSettings m_settings{m_folder};
};

TEST_F(ConfigTest, StoreLivesInTheUserConfigFolder)
{
    // The file is Kestrel/Kestrel.conf under the settings folder, and the first write creates it.
    EXPECT_EQ(ConfigFilePath(), m_folder + wxS("/Kestrel/Kestrel.conf"));
    ConfigWriteString(wxS("/tree/path"), wxS("/music"));
    EXPECT_TRUE(wxFileName::FileExists(ConfigFilePath()));
}

TEST_F(ConfigTest, MissingKeysGiveTheReadersDefault)
{
    EXPECT_EQ(ConfigReadString(wxS("/tree/path"), wxS("fallback")), wxS("fallback"));
    EXPECT_EQ(ConfigReadLong(wxS("/app/frameWidth"), -1), -1);
    // Both defaults are checked, so a reader that always gave one fixed answer would fail.
    EXPECT_TRUE(ConfigReadBool(wxS("/tree/recursive"), true));
    EXPECT_FALSE(ConfigReadBool(wxS("/tree/recursive"), false));
}

TEST_F(ConfigTest, WrittenValuesSurviveReopening)
{
    // Besides an é in UTF-8, the text holds quotes, a backslash, a semicolon, an equals sign and a
    // hash, characters that a line-based store could misread.
    const wxString text = wxString::FromUTF8("Caf\xC3\xA9 \"quoted\" \\ back; = sign #hash");
    ConfigWriteString(wxS("/notebook/capitalize"), text);
    ConfigWriteString(wxS("/tree/path"), wxString());
    ConfigWriteLong(wxS("/app/frameX"), -5);
    ConfigWriteLong(wxS("/notebook/tab_4/capitalize"), 3);
    ConfigWriteBool(wxS("/tree/save_dir"), false);
    ConfigWriteBool(wxS("/notebook/tab_4/copie"), true);
    Reopen();
    EXPECT_EQ(ConfigReadString(wxS("/notebook/capitalize"), wxString()), text);
    // An empty string that was written reads back as empty rather than as the default; compare the
    // empty frameHeight below, which the integer reader turns into its default.
    EXPECT_EQ(ConfigReadString(wxS("/tree/path"), wxS("default")), wxString()) << "an empty value is a value";
    EXPECT_EQ(ConfigReadLong(wxS("/app/frameX"), 0), -5);
    EXPECT_EQ(ConfigReadLong(wxS("/notebook/tab_4/capitalize"), 0), 3);
    EXPECT_FALSE(ConfigReadBool(wxS("/tree/save_dir"), true));
    EXPECT_TRUE(ConfigReadBool(wxS("/notebook/tab_4/copie"), false));
}

// A boolean written as true or false reads back as 1 or 0 through the integer reader, and the
// integers 1 and 0 read back as booleans.
TEST_F(ConfigTest, BooleansAndIntegersInterchange)
{
    ConfigWriteBool(wxS("/proxy/use_proxy"), true);
    ConfigWriteBool(wxS("/tree/has_history"), false);
    ConfigWriteLong(wxS("/notebook/tab_4/replace"), 1);
    ConfigWriteLong(wxS("/notebook/tab_5/gen_replace"), 0);
    Reopen();
    EXPECT_EQ(ConfigReadLong(wxS("/proxy/use_proxy"), 0), 1);
    EXPECT_EQ(ConfigReadLong(wxS("/tree/has_history"), 7), 0);
    EXPECT_TRUE(ConfigReadBool(wxS("/notebook/tab_4/replace"), false));
    EXPECT_FALSE(ConfigReadBool(wxS("/notebook/tab_5/gen_replace"), true));
}

// "wide" is not a number, "perhaps" is not a boolean, and "" is no integer; each must give
// whatever default the caller passes, which is why recursive is read with both defaults.
TEST_F(ConfigTest, MalformedStoredValuesGiveTheDefault)
{
    ConfigWriteString(wxS("/app/frameWidth"), wxS("wide"));
    ConfigWriteString(wxS("/tree/recursive"), wxS("perhaps"));
    ConfigWriteString(wxS("/app/frameHeight"), wxS(""));
    Reopen();
    EXPECT_EQ(ConfigReadLong(wxS("/app/frameWidth"), -1), -1);
    EXPECT_EQ(ConfigReadLong(wxS("/app/frameHeight"), -1), -1);
    EXPECT_TRUE(ConfigReadBool(wxS("/tree/recursive"), true));
    EXPECT_FALSE(ConfigReadBool(wxS("/tree/recursive"), false));
}

TEST_F(ConfigTest, WriteIsOnDiskWhenTheProcessEndsAtOnce)
{
    // The child writes and then leaves through _exit, which skips destructors and atexit handlers.
    // The values can only be found after Reopen if each write reached the file before it returned.
    // The parent first checks that the child exited normally with status 0.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ConfigWriteBool(wxS("/app/frameMaximized"), true);
        ConfigWriteLong(wxS("/app/frameWidth"), 1234);
        _exit(0);  // no destructor, no atexit flush
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Reopen();
    EXPECT_TRUE(ConfigReadBool(wxS("/app/frameMaximized"), false));
    EXPECT_EQ(ConfigReadLong(wxS("/app/frameWidth"), -1), 1234);
}

// Four threads each own two keys and read back their own value after every write, while another
// thread calls ConfigFlush until the writers finish. A read that misses the value just written is
// counted. After a reopen, each thread's last round, 199, must be the value on disk.
TEST_F(ConfigTest, ConcurrentWritersReadersAndFlusherKeepEveryValue)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 200;
    std::atomic<bool> writersDone{false};
    std::atomic<int> mismatches{0};
    std::thread flusher([&] {
        while (!writersDone)
            ConfigFlush();
    });
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
    {
        workers.emplace_back([t, &mismatches] {
            const wxString text = wxString::Format(wxS("/thread%d/text"), t);
            const wxString number = wxString::Format(wxS("/thread%d/number"), t);
            for (int round = 0; round < kRounds; ++round)
            {
                ConfigWriteLong(number, round);
                ConfigWriteString(text, wxString::Format(wxS("value %d of %d"), round, t));
                if (ConfigReadLong(number, -1) != round ||
                    ConfigReadString(text, wxString()) != wxString::Format(wxS("value %d of %d"), round, t))
                    ++mismatches;
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    // The flag is set only after every worker has joined, so the flusher runs for the whole time
    // the writers are busy.
    writersDone = true;
    flusher.join();

    EXPECT_EQ(mismatches, 0);
    Reopen();
    for (int t = 0; t < kThreads; ++t)
    {
        EXPECT_EQ(ConfigReadLong(wxString::Format(wxS("/thread%d/number"), t), -1), kRounds - 1);
        EXPECT_EQ(ConfigReadString(wxString::Format(wxS("/thread%d/text"), t), wxString()),
                  wxString::Format(wxS("value %d of %d"), kRounds - 1, t));
    }
}
