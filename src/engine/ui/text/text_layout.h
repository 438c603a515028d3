#pragma once

#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

#include <limits>
#include <span>

namespace drevan {

/// What shapes a block of text, apart from its characters and its box.
struct TextStyle {
    float size = 26;
    FontWeight weight = FontWeight::Medium;
    float lineSpacing = 1;   ///< Multiplies the usual distance between lines.
    float letterSpacing = 0; ///< Canvas units added between characters.
};

/// A character set in its line. Spaces and line feeds have a place but no glyph.
struct PlacedChar {
    StyledChar source; ///< With its size filled in.
    Glyph glyph;
    float x = 0;
    float advance = 0;
};

/// A range of placed characters. Distances are measured downwards from the top of the block.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float top = 0;
    float baseline = 0;
    float bottom = 0;
};

/// Text broken into lines that all start at x = 0. There is always at least one line.
struct TextLayout {
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    std::vector<PlacedChar> chars;
    std::vector<TextLine> lines;
    bool splitsWord = false; ///< A word was wider than a whole line.

    Vec2 size() const;
    bool Fits(Vec2 box) const;
};

TextLayout LayOutText(std::span<const StyledChar> text, const TextStyle& style, float width = TextLayout::kUnbounded);

/// Drops the lines below the box (never the first) and the characters beyond it, marking each cut with an ellipsis.
void TruncateText(TextLayout& layout, const TextStyle& style, Vec2 box);

/// The largest whole size from `smallest` to `style.size` at which the text fits the box without splitting a word.
float BestFitSize(std::span<const StyledChar> text, TextStyle style, float smallest, Vec2 box, bool wrap);

} // namespace drevan
