#pragma once
// One HTTP GET as the update check sends it, built from the proxy settings before any
// connection is made: what goes on the wire is decided here, and the client only carries it out.

#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

// The Proxy page of the options window.
struct ProxySettings
{
    bool useProxy = false;
    bool useLogin = false;  // only counts together with useProxy
    wxString address;
    wxString port;  // a number or a service name, as typed
    wxString login;
    wxString password;
};

// "/proxy/use_proxy", "/proxy/use_login_proxy", "/proxy/address", "/proxy/port" and
// "/proxy/login"; the password is left empty, since it takes a call to the keyring
// (ReadProxyPassword) that only its users should make.
ProxySettings ReadProxySettings();

struct HttpRequest
{
    std::string url;                   // absolute, UTF-8
    std::vector<std::string> headers;  // "Name: value" lines sent with the request
    bool viaProxy = false;
    std::string proxyHost;
    long proxyPort = 0;
    bool proxyAuth = false;  // Basic authentication at the proxy
    std::string proxyLogin;  // UTF-8
    std::string proxyPassword;
};

// The TCP port a proxy port text names: a decimal number from 1 to 65535, or a service name
// known to the system ("http-alt"); nothing otherwise.
std::optional<long> ProxyPortNumber(const wxString& text);

// GET `base` + `path` with the header "Content-type: text/html; charset=utf-8", directly or
// through the proxy (with Basic authentication when both switches are on; an empty login or
// password still counts). Nothing when the proxy is on and its address is empty or its port
// names no port.
std::optional<HttpRequest> BuildGetRequest(const wxString& base, const wxString& path, const ProxySettings& proxy);
