// The update check against a real HTTP server and a real proxy on 127.0.0.1, both recording
// what they receive.

#include <chrono>

#include <gtest/gtest.h>

#include "core/app/http_client.h"
#include "core/app/product_version.h"
#include "core/app/update_check.h"
#include "core/app/version_text.h"
#include "loopback_http.h"

namespace
{

// A host name that never resolves: only a proxy can reach it.
const char* const kUnresolvableHost = "updates.kestrel.invalid";

// Checks against `base` using the running version, so every expectation below is relative to
// ProductVersion, which a test below pins to 2.5.2.
std::optional<wxString> Check(const std::string& base, const ProxySettings& proxy = ProxySettings())
{
    return FetchNewerVersion(wxString::FromUTF8(base), proxy, ProductVersion());
}

// Points the settings at the loopback proxy by its port. useLogin keeps its default, so no
// credentials are sent unless a test sets them.
ProxySettings ThroughProxy(const LoopbackHttp& proxy)
{
    ProxySettings settings;
    settings.useProxy = true;
    settings.address = wxS("127.0.0.1");
    settings.port = wxString::Format(wxS("%d"), proxy.Port());
    return settings;
}

}  // namespace

// VersionNumber reads digits from the start, skips dots and stops at the first other character:
// 2.5.3 beta gives 253, ".2.5" gives 25 and -2.5.3 gives 0. It is computed even for texts that are
// not plain, and it stops growing at 2147483647. A 32-character text is still plain, while one of
// 33 is not.
TEST(VersionTextTest, PlainTextsAndTheirNumbers)
{
    struct Case
    {
        const char* text;
        bool plain;
        long number;
    };
    const Case cases[] = {
        {"2.5.2", true, 252},
        {"2.5.3", true, 253},
        {"3.0.0", true, 300},
        {"10.0", true, 100},
        {"2.6.0-beta", true, 260},
        {"2.6.0-RC1", true, 260},
        {"", false, 0},
        {"beta", false, 0},
        {".2.5", false, 25},
        {"-2.5.3", false, 0},
        {"2.5.3 beta", false, 253},
        {"2.5.3\"", false, 253},
        {"../2.5.3", false, 0},
        {"2.5/../x", false, 25},
        {"2.5.3\r", false, 253},
        {"2.5.3_1", false, 253},
        {"12345678901234567890123456789012", true, 2147483647},
        {"123456789012345678901234567890123", false, 2147483647},
    };
    for (const Case& c : cases)
    {
        const wxString text = wxString::FromUTF8(c.text);
        EXPECT_EQ(IsPlainVersionText(text), c.plain) << c.text;
        EXPECT_EQ(VersionNumber(text), c.number) << c.text;
    }
    // A non-ASCII letter after the digits makes the text not plain.
    EXPECT_FALSE(IsPlainVersionText(wxString::FromUTF8("2.5.\xC3\xA9")));
    EXPECT_EQ(ProductVersion(), wxS("2.5.2"));
}

TEST(VersionTextTest, DownloadAddressEncodesTheVersion)
{
    // The version goes between base and suffix, percent-encoded, so spaces, quotes, slashes, ?, =
    // and # cannot alter the address's path, query or fragment.
    EXPECT_EQ(DownloadAddress(wxS("https://example.org/releases/"), wxS("2.6.0-beta"), wxString()),
              wxS("https://example.org/releases/2.6.0-beta"));
    EXPECT_EQ(DownloadAddress(wxS("https://example.org/kestrel-"), wxS("2.5.3"), wxS(".tar.gz")),
              wxS("https://example.org/kestrel-2.5.3.tar.gz"));
    // Never reached with a checked version text, but the address must stay one address.
    EXPECT_EQ(DownloadAddress(wxS("https://example.org/"), wxS("1 \"x\"/../?a=b#c"), wxString()),
              wxS("https://example.org/1%20%22x%22%2F..%2F%3Fa%3Db%23c"));
}

// Accepted ports are bare digits from 1 to 65535 or a service name the system knows. 0, signs,
// leading spaces and trailing letters are refused.
TEST(ProxyPortTest, NumbersAndServiceNames)
{
    EXPECT_EQ(ProxyPortNumber(wxS("8080")), 8080);
    EXPECT_EQ(ProxyPortNumber(wxS("1")), 1);
    EXPECT_EQ(ProxyPortNumber(wxS("65535")), 65535);
    EXPECT_EQ(ProxyPortNumber(wxS("http")), 80);  // from the system's service names
    for (const char* refused : {"", "0", "65536", "99999", "80a", "-80", " 80", "no-such-service"})
        EXPECT_FALSE(ProxyPortNumber(wxString::FromUTF8(refused))) << refused;
}

class UpdateCheckTest : public ::testing::Test
{
protected:
    // Every fixture test needs the loopback server. Without it, each test would fail on the
    // connection rather than on what it checks.
    void SetUp() override { ASSERT_TRUE(m_server.IsRunning()); }
    LoopbackHttp m_server;
};

TEST_F(UpdateCheckTest, DirectRequestAsSent)
{
    m_server.Answer("2.5.3\n");
    EXPECT_EQ(Check(m_server.BaseUrl()), wxS("2.5.3"));
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].line, "GET /version.php HTTP/1.1");
    EXPECT_EQ(requests[0].headers.at("host"), "127.0.0.1:" + std::to_string(m_server.Port()));
    EXPECT_EQ(requests[0].headers.at("content-type"), "text/html; charset=utf-8");
    EXPECT_EQ(requests[0].headers.count("proxy-authorization"), 0u);
}

TEST_F(UpdateCheckTest, OnlyPlainNewerVersionsAreReported)
{
    struct Case
    {
        std::string body;
        int status;
        const char* expected;  // nullptr: nothing reported
    };
    // A version is reported only when it is plain and its number is above 252. 10.0 gives 100 and
    // is refused. A status of 404 or 500 reports nothing, even with a newer body.
    const Case cases[] = {
        {"2.5.2\n", 200, nullptr},                      // the running version
        {"2.5.1\n", 200, nullptr},                      // older
        {"2.5.3\n", 200, "2.5.3"},                      // newer
        {"3.0.0\r\nrest of the page\n", 200, "3.0.0"},  // only the first line counts
        {"10.0\n", 200, nullptr},                       // 100 < 252
        {"2.6.0-beta\n", 200, "2.6.0-beta"},            // 260
        {"2.6.0", 200, "2.6.0"},                        // no line end
        {"\357\273\2772.6.0\r\n", 200, "2.6.0"},        // after a UTF-8 byte order mark
        {"2.6\357\273\277.0\n", 200, nullptr},          // a mark anywhere else
        {"", 200, nullptr},
        {"\n2.6.0\n", 200, nullptr},
        {"2.6.0 \"quoted\"\n", 200, nullptr},  // spaces and quotes
        {"2.6.0/../../evil\n", 200, nullptr},
        {"../2.6.0\n", 200, nullptr},
        {"2.6.0\xC3\xA9\n", 200, nullptr},
        {"3" + std::string(5000, '9') + "\n", 200, nullptr},  // 5 kB
        {"2.6.0\n", 404, nullptr},
        {"2.6.0\n", 500, nullptr},
    };
    for (const Case& c : cases)
    {
        // Each case makes exactly one request, so the count checked after the loop shows that no
        // case was skipped or retried.
        m_server.Answer(c.body, c.status);
        const std::optional<wxString> newer = Check(m_server.BaseUrl());
        if (c.expected)
            EXPECT_EQ(newer, wxString::FromUTF8(c.expected)) << c.body.substr(0, 40);
        else
            EXPECT_FALSE(newer) << c.body.substr(0, 40) << " gave " << newer->utf8_str().data();
    }
    EXPECT_EQ(m_server.Requests().size(), std::size(cases));
}

TEST_F(UpdateCheckTest, ThroughProxyWithAbsoluteAddress)
{
    LoopbackHttp proxy(LoopbackHttp::Proxy);
    ASSERT_TRUE(proxy.IsRunning());
    m_server.Answer("2.6.0\n");
    // The endpoint's host cannot resolve, so getting the answer and the server's single request
    // show the request went through the proxy.
    const std::string endpoint = std::string("http://") + kUnresolvableHost + ":" + std::to_string(m_server.Port());

    EXPECT_EQ(Check(endpoint, ThroughProxy(proxy)), wxS("2.6.0"));
    const auto atProxy = proxy.Requests();
    ASSERT_EQ(atProxy.size(), 1u);
    // Through a proxy, the request line carries the absolute address, not just the path, and Host
    // names the endpoint rather than the proxy.
    EXPECT_EQ(atProxy[0].line, "GET " + endpoint + "/version.php HTTP/1.1");
    EXPECT_EQ(atProxy[0].headers.at("host"), std::string(kUnresolvableHost) + ":" + std::to_string(m_server.Port()));
    EXPECT_EQ(atProxy[0].headers.at("content-type"), "text/html; charset=utf-8");
    // Authentication off: no credentials, even with a login stored.
    EXPECT_EQ(atProxy[0].headers.count("proxy-authorization"), 0u);
    ASSERT_EQ(m_server.Requests().size(), 1u);
}

TEST_F(UpdateCheckTest, ProxyAuthenticationIsBasicOfLoginColonPassword)
{
    LoopbackHttp proxy(LoopbackHttp::Proxy);
    ASSERT_TRUE(proxy.IsRunning());
    m_server.Answer("2.6.0\n");
    struct Case
    {
        const char* login;
        const char* password;
        const char* header;
    };
    // Each expected header is Basic over login, a colon and password. The cases cover UTF-8
    // letters, a colon inside the password, and an empty login or password, which still send the
    // header.
    const Case cases[] = {
        {"alice", "pw", "Basic YWxpY2U6cHc="},
        {"j\xC3\xBCrgen", "p\xC3\xA4ss:w\xC3\xB6rd", "Basic asO8cmdlbjpww6Rzczp3w7ZyZA=="},  // UTF-8, colon inside
        {"", "", "Basic Og=="},
        {"bob", "", "Basic Ym9iOg=="},
    };
    const std::string endpoint = std::string("http://") + kUnresolvableHost + ":" + std::to_string(m_server.Port());
    for (const Case& c : cases)
    {
        ProxySettings settings = ThroughProxy(proxy);
        settings.useLogin = true;
        settings.login = wxString::FromUTF8(c.login);
        settings.password = wxString::FromUTF8(c.password);
        EXPECT_EQ(Check(endpoint, settings), wxS("2.6.0")) << c.login;
    }
    const auto atProxy = proxy.Requests();
    ASSERT_EQ(atProxy.size(), std::size(cases));
    // Requests are matched to cases by index, which relies on the proxy recording them in the
    // order they were sent.
    for (size_t i = 0; i < atProxy.size(); ++i)
    {
        ASSERT_EQ(atProxy[i].headers.count("proxy-authorization"), 1u) << cases[i].login;
        EXPECT_EQ(atProxy[i].headers.at("proxy-authorization"), cases[i].header) << cases[i].login;
    }
}

TEST_F(UpdateCheckTest, UnusableProxyEndsTheCheckWithoutConnecting)
{
    m_server.Answer("2.6.0\n");
    ProxySettings settings;
    settings.useProxy = true;
    settings.address = wxS("127.0.0.1");
    // Ports that ProxyPortNumber refuses, and after them an empty address, must end the check
    // before it connects, so the server records no request at all.
    for (const char* port : {"", "0", "70000", "no-such-service"})
    {
        settings.port = wxString::FromUTF8(port);
        EXPECT_FALSE(Check(m_server.BaseUrl(), settings)) << port;
    }
    settings.port = wxString::Format(wxS("%d"), m_server.Port());
    settings.address = wxString();
    EXPECT_FALSE(Check(m_server.BaseUrl(), settings));
    EXPECT_TRUE(m_server.Requests().empty());
}

// Both stalls end at the limit for an answer that makes no progress, not at some later
// time-out of the system or the server.
TEST_F(UpdateCheckTest, StalledServersEndTheCheckWithinTheLimit)
{
    const auto bound = kHttpStallTimeout + std::chrono::seconds(10);  // the limit and a loaded machine's slack
    // The first stall gets no answer, and the second stops after sending 2.6. Both requests still
    // reach the server, as the final count of 2 shows.
    m_server.AnswerNothing();
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Check(m_server.BaseUrl()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, bound);

    m_server.StallAfter("2.6");
    start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Check(m_server.BaseUrl()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, bound);
    EXPECT_EQ(m_server.Requests().size(), 2u);
}

TEST(UpdateCheckFailureTest, RefusedConnectionEndsAtOnce)
{
    int port = 0;
    {
        // Leaving the block ends the server, so `port` has no listener. The refused connection
        // must end well within kHttpConnectTimeout rather than waiting for it.
        LoopbackHttp closed;  // a port that was just in use, now refused
        ASSERT_TRUE(closed.IsRunning());
        port = closed.Port();
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Check("http://127.0.0.1:" + std::to_string(port)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kHttpConnectTimeout);
}
