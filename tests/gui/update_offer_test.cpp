// The update check as the program runs it: UpdateThread against a real HTTP server (and
// proxy) on 127.0.0.1, and the question on the GUI thread.

#include <optional>
#include <vector>

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include "core/app/config.h"
#include "gui/app/language_setup.h"
#include "gui/app/update_offer.h"
#include "gui/app/update_thread.h"
#include "support/gui_test.h"
#include "keyring_test_support.h"
#include "loopback_http.h"

namespace
{

// A message box that must show `message` under `caption`, answered with `answer`.
class ExpectQuestion : public wxExpectModalBase<wxMessageDialog, ExpectQuestion>
{
public:
    ExpectQuestion(const wxString& message, const wxString& caption, int answer)
        : m_message(message), m_caption(caption), m_answer(answer)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), m_message);
        EXPECT_EQ(dialog->GetTitle(), m_caption);
        EXPECT_TRUE(dialog->GetMessageDialogStyle() & wxYES_NO);
        EXPECT_TRUE(dialog->GetMessageDialogStyle() & wxICON_QUESTION);
        return m_answer;
    }

private:
    wxString m_message;
    wxString m_caption;
    int m_answer;
};

}  // namespace

class UpdateOfferTest : public GuiTest
{
protected:
    // Runs one check as the start-up does and waits for its end on the GUI thread; the newer
    // version, if any, is offered for download.
    void RunCheck(const std::string& endpoint)
    {
        bool finished = false;
        UpdateLinks links = m_links;
        links.endpoint = wxString::FromUTF8(endpoint);
        auto* thread = new UpdateThread(links.endpoint, m_keyring, [&](const std::optional<wxString>& newer) {
            m_results.push_back(newer);
            OfferNewerVersion(newer, links, [this](const wxString& url) { m_openedUrls.push_back(url); });
            finished = true;
        });
        ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
        // The stall limits of the check are 10 seconds; a loaded machine adds its own.
        ASSERT_TRUE(PumpUntil([&] { return finished; }, 40000));
    }

    LoopbackHttp m_server;
    SecretStore m_keyring = PrivateKeyringStore();
    UpdateLinks m_links{wxString(), wxS("https://example.org/releases/kestrel-"), wxS(".tar.xz")};
    std::vector<std::optional<wxString>> m_results;
    std::vector<wxString> m_openedUrls;
};

TEST_F(UpdateOfferTest, NewerVersionIsOfferedAndOpenedOnYes)
{
    ASSERT_TRUE(m_server.IsRunning());
    m_server.Answer("2.6.0-beta\n");
    wxTEST_DIALOG(RunCheck(m_server.BaseUrl()),
                  ExpectQuestion(wxS("Version 2.6.0-beta is available.\nWould you like to download it now ?"),
                                 wxS("A new version is available"), wxID_YES));
    ASSERT_EQ(m_openedUrls.size(), 1u);
    EXPECT_EQ(m_openedUrls[0], wxS("https://example.org/releases/kestrel-2.6.0-beta.tar.xz"));

    m_server.Answer("2.5.3\n");
    wxTEST_DIALOG(RunCheck(m_server.BaseUrl()),
                  ExpectQuestion(wxS("Version 2.5.3 is available.\nWould you like to download it now ?"),
                                 wxS("A new version is available"), wxID_NO));
    EXPECT_EQ(m_openedUrls.size(), 1u);
}

// The question speaks the language of the interface.
TEST_F(UpdateOfferTest, QuestionIsAskedInFrench)
{
    const wxString previousFolder = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(wxS(KESTREL_BUILD_DIR)));  // where the build put the catalogs
    {
        wxLocale french;
        EXPECT_TRUE(SetUpLanguage(french, wxLANGUAGE_FRENCH));
        wxTEST_DIALOG(OfferNewerVersion(wxString(wxS("2.6.0-beta")), m_links,
                                        [this](const wxString& url) { m_openedUrls.push_back(url); }),
                      ExpectQuestion(wxString::FromUTF8("La version 2.6.0-beta est disponible.\n"
                                                        "Voulez-vous la t\xC3\xA9l\xC3\xA9"
                                                        "charger maintenant ?"),
                                     wxS("Une nouvelle version est disponible"), wxID_YES));
    }
    wxSetWorkingDirectory(previousFolder);
    ASSERT_EQ(m_openedUrls.size(), 1u);
    EXPECT_EQ(m_openedUrls[0], wxS("https://example.org/releases/kestrel-2.6.0-beta.tar.xz"));
}

// Only a plain newer version reaches the GUI thread; anything else ends the check without a
// word (an unexpected message box fails the test). Stalled servers: the core tests.
TEST_F(UpdateOfferTest, NothingElseIsShown)
{
    ASSERT_TRUE(m_server.IsRunning());
    for (const std::string& body : {std::string("2.5.2\n"), std::string("10.0\n"), std::string("3.0.0 \"x\"\n"),
                                    std::string("../3.0.0\n"), "3" + std::string(5000, '0') + "\n"})
    {
        m_server.Answer(body);
        RunCheck(m_server.BaseUrl());
    }
    RunCheck("http://127.0.0.1:1");  // refused
    ASSERT_EQ(m_results.size(), 6u);
    for (const std::optional<wxString>& result : m_results)
        EXPECT_FALSE(result);
    EXPECT_TRUE(m_openedUrls.empty());
}

// The proxy settings and the keyring's password, as the options window stores them, reach
// the proxy.
TEST_F(UpdateOfferTest, ProxyCredentialsComeFromSettingsAndKeyring)
{
    LoopbackHttp proxy(LoopbackHttp::Proxy);
    ASSERT_TRUE(m_server.IsRunning() && proxy.IsRunning());
    m_server.Answer("2.5.2\n");
    ConfigWriteBool(wxS("/proxy/use_proxy"), true);
    ConfigWriteBool(wxS("/proxy/use_login_proxy"), true);
    ConfigWriteString(wxS("/proxy/address"), wxS("127.0.0.1"));
    ConfigWriteString(wxS("/proxy/port"), wxString::Format(wxS("%d"), proxy.Port()));
    ConfigWriteString(wxS("/proxy/login"), wxS("alice"));
    ASSERT_EQ(m_keyring.Store(wxS("/proxy/password"), wxS("pw")).status, SecretReply::Done);

    RunCheck("http://updates.kestrel.invalid:" + std::to_string(m_server.Port()));
    const auto requests = proxy.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].headers.at("proxy-authorization"), "Basic YWxpY2U6cHc=");
    EXPECT_EQ(m_server.Requests().size(), 1u);
    m_keyring.Remove(wxS("/proxy/password"));
}
