#include "engine/ui/text/rich_text.h"

#include "engine/core/strings.h"
#include "engine/core/utf8.h"

#include <algorithm>

namespace drevan {
namespace {

constexpr size_t kLongestTag = 32;
constexpr float kLargestSize = 500;

std::string_view Unquoted(std::string_view value) {
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseTagColor(std::string_view value) {
    // Pure red, the colour of every warning, is hard to read on dark panels, and pure magenta and pure yellow glare
    // beside the theme's own violet and amber: each takes the theme's shade.
    if (EqualsIgnoreCase(value, "red")) {
        return Color::FromBytes(0xFF, 0x63, 0x63);
    }
    if (EqualsIgnoreCase(value, "magenta")) {
        return Color::FromBytes(0xB0, 0x6C, 0xFF);
    }
    if (EqualsIgnoreCase(value, "yellow")) {
        return Color::FromBytes(0xFF, 0xB5, 0x3D);
    }
    return Color::Parse(value);
}

/// The tags that are open. One that is never closed holds to the end; a closing tag too many does nothing.
class OpenTags {
public:
    /// Takes what stands between the angle brackets. False when that is no tag.
    bool Read(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string name = ToLower(tag.substr(0, equals));
        if (equals != std::string_view::npos) {
            return Open(name, Unquoted(tag.substr(equals + 1)));
        }
        if (name == "b" || name == "/b") {
            _bold = std::max(_bold + (name == "b" ? 1 : -1), 0);
        } else if (name == "i" || name == "/i") {
            _italic = std::max(_italic + (name == "i" ? 1 : -1), 0);
        } else if (name == "/color") {
            _colors.resize(std::max<size_t>(_colors.size() - 1, 1));
        } else if (name == "/size") {
            _sizes.resize(std::max<size_t>(_sizes.size() - 1, 1));
        } else {
            return false;
        }
        return true;
    }

    StyledChar Style(char32_t code, size_t offset) const {
        return {code, offset, _sizes.back(), _bold > 0, _italic > 0, _colors.back()};
    }

private:
    /// A value that makes no sense changes nothing, but still pairs with its closing tag.
    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") {
            const std::optional<Color> color = ParseTagColor(value);
            _colors.push_back(color ? color : _colors.back());
        } else if (name == "size") {
            _sizes.push_back(std::clamp(ParseFloat(value).value_or(_sizes.back()), 0.0f, kLargestSize));
        }
        return name == "color" || name == "size";
    }

    int _bold = 0;
    int _italic = 0;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    std::vector<float> _sizes{0};
};

} // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, bool tags) {
    std::vector<StyledChar> chars;
    OpenTags open;
    for (size_t next = 0; next < text.size();) {
        const size_t offset = next;
        char32_t code = NextCodePoint(text, next);
        if (tags && code == U'<') {
            const std::string_view rest = text.substr(next, kLongestTag);
            const size_t end = rest.find_first_of("<>");
            if (end != std::string_view::npos && rest[end] == '>' && open.Read(rest.substr(0, end))) {
                next += end + 1;
                continue;
            }
        }
        if (code == U'\r') {
            code = U'\n';
            next += text.substr(next).starts_with('\n') ? 1 : 0;
        }
        chars.push_back(open.Style(code, offset));
    }
    return chars;
}

std::string PlainText(std::span<const StyledChar> chars) {
    std::string text;
    for (const StyledChar& styled : chars) {
        AppendUtf8(text, styled.code);
    }
    return text;
}

} // namespace drevan
