/*
 * Judges addresses by their text alone, without touching the network; the web checks build on
 * UrlScheme, where an empty result means refusal.
 */
#include "engine/net/url.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <curl/curl.h>
#include <memory>

namespace drevan {

std::string UrlScheme(std::string_view url) {
    const size_t end = url.find("://");
    // A control character anywhere in the address refuses it, not just one in the scheme.
    if (end == url.npos || std::ranges::any_of(url, [](unsigned char c) { return c < 0x20 || c == 0x7F; })) {
        return {};
    }
    const std::string scheme = ToLower(url.substr(0, end));
    return scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == scheme.npos ? scheme : "";
}

bool IsWebUrl(std::string_view url) {
    const std::string scheme = UrlScheme(url);
    return scheme == "http" || scheme == "https";
}

bool IsReachableWebUrl(std::string_view url) {
    if (!IsWebUrl(url)) {
        return false;
    }
    // The chain below stops at the first failure, so a null handle is never used.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    const bool reachable = parts &&
                           curl_url_set(parts.get(), CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK &&
                           curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && host && *host;
    // The host is libcurl's allocation; curl_free accepts the null left by an earlier failure.
    curl_free(host);
    return reachable;
}

} // namespace drevan
