#pragma once

#include "engine/core/enum.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace drevan {

ENUM(FontWeight, Regular, Medium, Bold, Black);

/// How one glyph is to be rasterised. Lengths are in pixels.
struct GlyphStyle {
    float size = 0;
    float shift = 0;  ///< Fraction of a pixel to the right, which keeps small text evenly spaced.
    float spread = 0; ///< Grows the shape on all sides, for outlines.
    bool italic = false;
};

/// Coverage of one glyph, bottom row first; `left` and `bottom` are measured from the pen.
struct GlyphBitmap {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

class Font;

/// A glyph and the font that has it.
struct Glyph {
    const Font* font = nullptr;
    uint32_t index = 0;
};

/// One typeface. Measures are in ems and never depend on the screen, so text breaks alike at every window size.
/// Main thread only.
class Font {
public:
    /// Throws when the bytes are not a font.
    explicit Font(std::string bytes);
    /// The same of bytes that `holder` keeps, wherever they lie.
    Font(std::string_view bytes, std::shared_ptr<const void> holder);
    ~Font();

    /// The built-in typefaces, loaded on first use and kept for the whole run.
    static const Font& ForText(FontWeight weight);
    static const Font& ForIcons();

    /// The glyph for a character in the given weight, else in the symbol font, else the "missing" box.
    static Glyph Find(char32_t code, FontWeight weight);

    /// 0 when the font has none.
    uint32_t GlyphOf(char32_t code) const;
    /// The one glyph that the letters of `name` join into, as icon fonts name their pictures; 0 when there is none.
    uint32_t GlyphNamed(std::string_view name) const;

    float Advance(uint32_t glyph) const;
    float Kerning(char32_t left, char32_t right) const;
    GlyphBitmap Rasterize(uint32_t glyph, const GlyphStyle& style) const;

private:
    explicit Font(const std::shared_ptr<const std::string>& bytes);

    struct Face;
    std::unique_ptr<Face> _face;
};

} // namespace drevan
