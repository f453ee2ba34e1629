#pragma once
// Carries out an HttpRequest with libcurl and keeps only the first line of the answer.

#include <chrono>
#include <optional>
#include <string>

#include "core/app/http_request.h"

// Limits of every request: to open the connection (through the proxy when there is one), and
// for the answer to make no progress at all, before its headers as within its body.
constexpr std::chrono::seconds kHttpConnectTimeout{10};
constexpr std::chrono::seconds kHttpStallTimeout{10};

// Sets libcurl up for the whole process; call once on the main thread before any request.
void InitHttpClient();

// The first line of a successful (2xx) answer's body, without its line end; nothing on any
// failure (no connection, proxy refusal, HTTP error, a limit reached). Reading stops at the
// first line end or after `maxLineLength` bytes, which counts as a failure: the first line
// is then too long to be kept.
std::optional<std::string> FetchFirstLine(const HttpRequest& request, size_t maxLineLength);
