// The keyring against a real gnome-keyring on the private session bus that the test command
// starts, and against keyrings that are absent or never answer.

#include <chrono>

#include <gtest/gtest.h>

#include <libsecret/secret.h>
#include <wx/ffile.h>

#include "core/app/config.h"
#include "core/app/proxy_password.h"
#include "keyring_test_support.h"
#include "ops_test_support.h"

namespace
{

// The same key names both the keyring entry and the plain value in the settings file that the
// password tests read and write.
const wxString kKey = wxS("/proxy/password");

// Over the limit only by the time a loaded machine needs to notice it.
constexpr auto kLimitSlack = std::chrono::seconds(5);

class SettingsFileTest : public PrivateSettingsTest
{
protected:
    static wxString SettingsFileText()
    {
        // Flushed first so the checks see the file's bytes on disk; if the file cannot be read,
        // the text stays empty.
        ConfigFlush();
        wxString text;
        wxFFile(ConfigFilePath()).ReadAll(&text, wxConvUTF8);
        return text;
    }
};

}  // namespace

TEST(SecretStoreTest, RoundTripInTheRealKeyring)
{
    // The store's application name is unique to this run, so its first lookup must find nothing,
    // whatever earlier runs left in the keyring.
    const SecretStore store = PrivateKeyringStore();
    EXPECT_EQ(store.Lookup(kKey).status, SecretReply::Missing) << store.Lookup(kKey).error.utf8_str().data();

    // The secret mixes multi-byte UTF-8 characters with a space, quotes, a backslash and a colon,
    // to check the round trip for both encoding and escaping.
    const wxString secret = wxString::FromUTF8("p\xC3\xA4ss w\xC3\xB6rd \xE6\x97\xA5\"'\\:");
    ASSERT_EQ(store.Store(kKey, secret).status, SecretReply::Done);
    SecretReply found = store.Lookup(kKey);
    ASSERT_EQ(found.status, SecretReply::Done) << found.error.utf8_str().data();
    EXPECT_EQ(found.value, secret);

    ASSERT_EQ(store.Store(kKey, wxS("second")).status, SecretReply::Done);  // replaces, never adds
    EXPECT_EQ(store.Lookup(kKey).value, wxS("second"));
    // Another application's entry under the same key is another entry.
    EXPECT_EQ(PrivateKeyringStore().Lookup(kKey).status, SecretReply::Missing);

    EXPECT_EQ(store.Remove(kKey).status, SecretReply::Done);
    EXPECT_EQ(store.Lookup(kKey).status, SecretReply::Missing);
    // Removing an entry that is already gone still reports Done, not Missing.
    EXPECT_EQ(store.Remove(kKey).status, SecretReply::Done);  // nothing left to remove
}

// The program's own entry, as other keyring tools find it: application "Kestrel", key
// "/proxy/password".
TEST(SecretStoreTest, ProgramEntryCarriesApplicationAndKey)
{
    const SecretStore program;
    ASSERT_EQ(program.Store(kKey, wxS("visible to seahorse")).status, SecretReply::Done);
    // With SECRET_SCHEMA_DONT_MATCH_NAME, the lookup matches on the two attributes alone, whatever
    // schema name the program stored under. The null entry ends the attribute list.
    const SecretSchema anySchema = {"any",
                                    SECRET_SCHEMA_DONT_MATCH_NAME,
                                    {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                     {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                     {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                    0,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr};
    GError* error = nullptr;
    // Attribute name and value pairs end with nullptr. A null result means either no match or an
    // error, hence the fallback message.
    gchar* found = secret_password_lookup_sync(&anySchema, nullptr, &error, "application", "Kestrel", "key",
                                               "/proxy/password", nullptr);
    ASSERT_NE(found, nullptr) << (error ? error->message : "no entry");
    EXPECT_STREQ(found, "visible to seahorse");
    secret_password_free(found);
    // Removed so the program's own application leaves no entry in the keyring.
    EXPECT_EQ(program.Remove(kKey).status, SecretReply::Done);
}

TEST(SecretStoreTest, AbsentKeyringFailsAtOnce)
{
    // Until the end of the test, every keyring call goes to a bus name nobody owns.
    const KeyringServiceName noKeyring(kAbsentKeyringService);
    const SecretStore absent = PrivateKeyringStore();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(absent.Lookup(kKey).status, SecretReply::Unavailable);
    const SecretReply stored = absent.Store(kKey, wxS("pw"));
    EXPECT_EQ(stored.status, SecretReply::Unavailable);
    EXPECT_FALSE(stored.error.empty());
    EXPECT_EQ(absent.Remove(kKey).status, SecretReply::Unavailable);
    // All three calls together must finish before a single time limit has passed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, SecretStore::kTimeLimit);
}

TEST(SecretStoreTest, SilentKeyringIsGivenUpAtTheLimit)
{
    SilentKeyring silent;
    // If the name could not be taken, the timing checks below would measure nothing, so the test
    // stops here.
    ASSERT_TRUE(silent.IsOnBus());
    const KeyringServiceName hangingKeyring(silent.BusName());
    const SecretStore store = PrivateKeyringStore();
    for (int call = 0; call < 2; ++call)
    {
        const auto start = std::chrono::steady_clock::now();
        // The first pass is a lookup and the second a store. Each must wait at least kTimeLimit
        // and give up within kLimitSlack after it.
        const SecretReply reply = call == 0 ? store.Lookup(kKey) : store.Store(kKey, wxS("pw"));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(reply.status, SecretReply::Unavailable);
        EXPECT_GE(took, SecretStore::kTimeLimit);
        EXPECT_LT(took, SecretStore::kTimeLimit + kLimitSlack);
    }
}

TEST_F(SettingsFileTest, SavedPasswordGoesToTheKeyringOnly)
{
    const SecretStore store = PrivateKeyringStore();
    ConfigWriteString(kKey, wxS("old plain"));
    EXPECT_TRUE(SaveProxyPassword(store, wxS("s3cret")));
    // The default "absent" tells the cases apart: an empty result shows the key is kept with an
    // empty value, not deleted.
    EXPECT_EQ(ConfigReadString(kKey, wxS("absent")), wxString());
    EXPECT_EQ(SettingsFileText().Find(wxS("s3cret")), wxNOT_FOUND);
    EXPECT_EQ(ReadProxyPassword(store), wxS("s3cret"));

    // An empty password removes the entry.
    EXPECT_TRUE(SaveProxyPassword(store, wxString()));
    // Saving an empty password removes the entry instead of storing an empty secret.
    EXPECT_EQ(store.Lookup(kKey).status, SecretReply::Missing);
    EXPECT_EQ(ReadProxyPassword(store), wxString());
}

TEST_F(SettingsFileTest, PlainPasswordIsReadThenMovedIntoTheKeyring)
{
    const SecretStore store = PrivateKeyringStore();
    ConfigWriteString(kKey, wxS("from an old version"));
    EXPECT_EQ(ReadProxyPassword(store), wxS("from an old version"));
    // The first read moves the plain value into the keyring and empties it in the settings file.
    EXPECT_EQ(store.Lookup(kKey).value, wxS("from an old version"));
    EXPECT_EQ(ConfigReadString(kKey, wxS("absent")), wxString());
    EXPECT_EQ(SettingsFileText().Find(wxS("from an old version")), wxNOT_FOUND);
    // The second read can only come from the keyring, since the settings value is now empty.
    EXPECT_EQ(ReadProxyPassword(store), wxS("from an old version"));

    // The keyring's entry wins over a plain value written later by hand.
    ConfigWriteString(kKey, wxS("hand-written"));
    EXPECT_EQ(ReadProxyPassword(store), wxS("from an old version"));
    // Removed so the entry does not outlive the test.
    store.Remove(kKey);
}

TEST_F(SettingsFileTest, WithoutKeyringPasswordIsNeverWrittenInClear)
{
    const KeyringServiceName noKeyring(kAbsentKeyringService);
    const SecretStore absent = PrivateKeyringStore();
    ConfigWriteString(kKey, wxS("plain"));
    // Still read, but not moved: there is nowhere to move it.
    EXPECT_EQ(ReadProxyPassword(absent), wxS("plain"));
    // The plain value stays, since without a keyring removing it would lose the password.
    EXPECT_EQ(ConfigReadString(kKey, wxString()), wxS("plain"));

    EXPECT_FALSE(SaveProxyPassword(absent, wxS("n3w")));
    // A failed save still empties the plain value rather than writing the new password there.
    EXPECT_EQ(ConfigReadString(kKey, wxS("absent")), wxString());
    // The new password appears nowhere in the settings file.
    EXPECT_EQ(SettingsFileText().Find(wxS("n3w")), wxNOT_FOUND);
    // No password, nothing to store: not a failure.
    EXPECT_TRUE(SaveProxyPassword(absent, wxString()));
}
