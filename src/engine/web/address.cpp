/*
 * Takes web addresses apart as plain text, without checking that they are well formed. ServerOf
 * cuts off everything after the host and port, and both the server comparison and the resolving of
 * references rest on it. Escaping and unescaping work byte by byte, apart from the rest.
 */
#include "engine/web/address.h"

#include "engine/core/strings.h"

#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace drevan {
namespace {

constexpr size_t kNone = std::string_view::npos;

/// "http://host:port".
std::string_view ServerOf(std::string_view address) {
    // The search begins past "://", whose slashes would otherwise end it. Callers check
    // IsWebAddress first, so the mark is there.
    return address.substr(0, address.find_first_of("/?#", address.find("://") + 3));
}

} // namespace

bool IsWebAddress(std::string_view address) {
    return EqualsIgnoreCase(address.substr(0, 7), "http://") || EqualsIgnoreCase(address.substr(0, 8), "https://");
}

bool IsSameServer(std::string_view a, std::string_view b) {
    return IsWebAddress(a) && IsWebAddress(b) && EqualsIgnoreCase(ServerOf(a), ServerOf(b));
}

std::string ResolveAddress(std::string_view base, std::string_view reference) {
    // A colon marks a scheme only when it comes before any slash, question mark or hash:
    // "mailto:x" stands alone, but "a/b:c" is relative.
    const size_t firstMark = reference.find_first_of(":/?#");
    if ((firstMark != kNone && reference[firstMark] == ':') || !IsWebAddress(base)) {
        return std::string(reference);
    }
    const std::string_view server = ServerOf(base);
    const std::string_view page = base.substr(0, base.find_first_of("?#"));
    std::string start;
    if (reference.starts_with("//")) {
        start = base.substr(0, base.find(':') + 1);
    } else if (reference.starts_with('/')) {
        start = server;
    } else if (reference.empty() || reference.starts_with('#')) {
        // The query stays and only the fragment is replaced.
        start = base.substr(0, base.find('#'));
    } else if (reference.starts_with('?')) {
        start = page;
    } else {
        start = page == server ? std::string(server) + '/' : page.substr(0, page.rfind('/') + 1);
    }
    return start.append(reference);
}

std::string EscapeAddress(std::string_view text) {
    // The percent sign is absent, so it becomes "%25" and UnescapeAddress can restore the text.
    // Text that is already escaped would be escaped twice.
    constexpr std::string_view kKept = "-._~:/?#[]@!$&'()*+,;=";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool allowed = byte < 0x80 && (std::isalnum(byte) || kKept.find(c) != kNone);
        escaped += allowed ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string UnescapeAddress(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be read: in "%4G" the parse stops after one, and the percent sign stays
        // as text.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += char(byte);
            // Skipping the digits keeps decoded text from being decoded again: "%2541" gives
            // "%41".
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

} // namespace drevan
