#pragma once

#include "engine/core/math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace drevan {

/// One visible character with what the tags around it say.
struct StyledChar {
    char32_t code = 0;
    size_t offset = 0; ///< Of its first byte in the source text.
    float size = 0;    ///< 0: the size of the text it stands in.
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
};

/// Splits UTF-8 into characters; CR LF and a lone CR become one line feed. With `tags`, <b>, <i>, <size=n> and
/// <color=name|#rrggbb[aa]> are obeyed, in any case and with or without quotes. Anything else in angle brackets is
/// text.
std::vector<StyledChar> ParseRichText(std::string_view text, bool tags = true);

/// The characters alone, as UTF-8.
std::string PlainText(std::span<const StyledChar> chars);

} // namespace drevan
