#include "engine/net/url.h"

#include "engine/core/strings.h"

#include <algorithm>

namespace drevan {

std::string UrlScheme(std::string_view url) {
    const size_t end = url.find("://");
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

} // namespace drevan
