/*
 * Reads the Proxy page's settings from the configuration and turns them, with a base address and a
 * path, into an HttpRequest. The port text is resolved to a number here, so a proxy with no usable
 * port is refused before any connection is tried.
 */
#include "core/app/http_request.h"

#include <arpa/inet.h>
#include <netdb.h>

#include "core/app/config.h"

ProxySettings ReadProxySettings()
{
    ProxySettings settings;
    settings.useProxy = ConfigReadLong(wxS("/proxy/use_proxy"), 0) != 0;
    settings.useLogin = ConfigReadLong(wxS("/proxy/use_login_proxy"), 0) != 0;
    settings.address = ConfigReadString(wxS("/proxy/address"), wxString());
    settings.port = ConfigReadString(wxS("/proxy/port"), wxString());
    settings.login = ConfigReadString(wxS("/proxy/login"), wxString());
    return settings;
}

std::optional<long> ProxyPortNumber(const wxString& text)
{
    if (text.empty())
        return std::nullopt;
    unsigned long number = 0;
    // Only an all-digit text is read as a number: "0" or "70000" gives nothing without a service
    // lookup, while "8080x" goes to the service lookup.
    if (text.find_first_not_of(wxS("0123456789")) == wxString::npos)
    {
        if (text.ToULong(&number) && number >= 1 && number <= 65535)
            return static_cast<long>(number);
        return std::nullopt;
    }
    // getservbyname_r: the update check runs on a worker thread.
    const std::string name(text.utf8_str());
    servent entry{};
    servent* found = nullptr;
    char buffer[1024];
    // A nonzero result and a null `found` both mean the system knows no such TCP service; s_port
    // is in network byte order, hence ntohs.
    if (getservbyname_r(name.c_str(), "tcp", &entry, buffer, sizeof buffer, &found) != 0 || !found)
        return std::nullopt;
    return static_cast<long>(ntohs(static_cast<uint16_t>(found->s_port)));
}

std::optional<HttpRequest> BuildGetRequest(const wxString& base, const wxString& path, const ProxySettings& proxy)
{
    HttpRequest request;
    request.url = std::string((base + path).utf8_str());
    request.headers.push_back("Content-type: text/html; charset=utf-8");
    if (!proxy.useProxy)
        return request;

    const std::optional<long> port = ProxyPortNumber(proxy.port);
    // Nothing rather than a direct request: a proxy that is switched on is never bypassed.
    if (proxy.address.empty() || !port)
        return std::nullopt;
    request.viaProxy = true;
    request.proxyHost = std::string(proxy.address.utf8_str());
    request.proxyPort = *port;
    if (proxy.useLogin)
    {
        request.proxyAuth = true;
        request.proxyLogin = std::string(proxy.login.utf8_str());
        request.proxyPassword = std::string(proxy.password.utf8_str());
    }
    return request;
}
