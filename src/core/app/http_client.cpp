#include "core/app/http_client.h"

#include <memory>

#include <curl/curl.h>

namespace
{

struct EasyDeleter
{
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// The body as it arrives, until the first line is complete.
struct FirstLine
{
    std::string text;
    size_t maxLength = 0;
    bool complete = false;
};

size_t TakeFirstLine(char* data, size_t size, size_t count, void* userData)
{
    auto* line = static_cast<FirstLine*>(userData);
    const size_t length = size * count;
    for (size_t i = 0; i < length; ++i)
    {
        if (data[i] == '\n')
        {
            line->complete = true;
            return 0;  // stops the transfer: the rest of the body is not needed
        }
        if (line->text.size() == line->maxLength)
            return 0;
        line->text += data[i];
    }
    return length;
}

}  // namespace

void InitHttpClient()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

std::optional<std::string> FetchFirstLine(const HttpRequest& request, size_t maxLineLength)
{
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl)
        return std::nullopt;
    CURL* h = curl.get();
    FirstLine line;
    line.maxLength = maxLineLength;

    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const std::string& header : request.headers)
        headers.reset(curl_slist_append(headers.release(), header.c_str()));

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Kestrel/" KESTREL_VERSION);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // runs on a worker thread
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(kHttpConnectTimeout.count()));
    // Less than one byte a second for the whole stall time ends the request.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(kHttpStallTimeout.count()));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, TakeFirstLine);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &line);

    // Only the proxy of the settings: none of the environment's (http_proxy, no_proxy).
    curl_easy_setopt(h, CURLOPT_NOPROXY, "");
    if (request.viaProxy)
    {
        curl_easy_setopt(h, CURLOPT_PROXY, request.proxyHost.c_str());
        curl_easy_setopt(h, CURLOPT_PROXYPORT, request.proxyPort);
        curl_easy_setopt(h, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
        if (request.proxyAuth)
        {
            // Basic alone: sent with the first request instead of after a refusal.
            curl_easy_setopt(h, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC));
            curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, request.proxyLogin.c_str());
            curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, request.proxyPassword.c_str());
        }
    }
    else
    {
        curl_easy_setopt(h, CURLOPT_PROXY, "");
    }

    const CURLcode result = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        return std::nullopt;
    // A body that ends without a line end is a complete first line too.
    if (!line.complete && result != CURLE_OK)
        return std::nullopt;
    if (!line.text.empty() && line.text.back() == '\r')
        line.text.pop_back();
    return line.text;
}
