#include "core/app/update_check.h"

#include <curl/curl.h>

#include "core/app/http_client.h"
#include "core/app/proxy_password.h"
#include "core/app/version_text.h"

ProxySettings ReadUpdateProxySettings(const SecretStore& store)
{
    ProxySettings proxy = ReadProxySettings();
    if (proxy.useProxy && proxy.useLogin)
        proxy.password = ReadProxyPassword(store);
    return proxy;
}

std::optional<wxString> FetchNewerVersion(const wxString& base, const ProxySettings& proxy, const wxString& running)
{
    const std::optional<HttpRequest> request = BuildGetRequest(base, wxS("/version.php"), proxy);
    if (!request)
        return std::nullopt;
    // A page saved as UTF-8 with a byte order mark (as editors often save PHP files) starts
    // with it; the version text follows.
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";
    // One byte more than a plain version text may have after the mark, so that a longer line
    // is refused.
    std::optional<std::string> line = FetchFirstLine(*request, kByteOrderMark.size() + kMaxVersionTextLength + 1);
    if (!line)
        return std::nullopt;
    if (line->compare(0, kByteOrderMark.size(), kByteOrderMark) == 0)
        line->erase(0, kByteOrderMark.size());
    const wxString version = wxString::FromUTF8(line->data(), line->size());
    if (!IsPlainVersionText(version) || !IsNewerVersion(version, running))
        return std::nullopt;
    return version;
}

wxString DownloadAddress(const wxString& prefix, const wxString& version, const wxString& suffix)
{
    const std::string text(version.utf8_str());
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped)
        return wxString();
    const wxString address = prefix + wxString::FromUTF8(escaped) + suffix;
    curl_free(escaped);
    return address;
}
