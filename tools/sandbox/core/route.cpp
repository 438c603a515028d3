#include "sandbox/core/route.h"

#include "engine/core/strings.h"

namespace drevan::sandbox {

std::optional<std::string> MatchPath(std::string_view pattern, std::string_view path) {
    const std::size_t fixed = pattern.ends_with('*') ? pattern.size() - 1 : std::string_view::npos;
    if (!EqualsIgnoreCase(pattern.substr(0, fixed), path.substr(0, fixed))) {
        return std::nullopt;
    }
    return std::string(path.substr(std::min(fixed, path.size())));
}

std::string EscapeHtml(std::string_view text) {
    constexpr std::string_view special = "&<>\"'";
    std::string escaped;
    for (const char character : text) {
        if (special.find(character) == std::string_view::npos) {
            escaped += character;
        } else {
            escaped += "&#" + std::to_string(character) + ";";
        }
    }
    return escaped;
}

} // namespace drevan::sandbox
