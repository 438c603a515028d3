#pragma once

#include "engine/core/math.h"
#include "engine/ui/text/font.h"

#include <map>
#include <optional>
#include <tuple>

namespace drevan {

class Texture;

/// A rasterised glyph: the pixels it covers, measured from the pen, and where they are in the atlas.
struct AtlasGlyph {
    Rect pixels{};
    Rect uv{};
};

/// The one texture that holds every glyph in use, at the sizes it has on screen. Its corner (0, 0) is solid, so plain
/// boxes are drawn from it too and share a draw call with the text on them.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int side = 1024);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    /// Changes whenever the glyphs handed out so far stop being valid.
    int generation() const { return _generation; }

    /// Rasterises the glyph unless it is there. An atlas with no room returns nothing to draw and becomes `isFull`.
    AtlasGlyph Get(Glyph glyph, const GlyphStyle& style);

    /// A quarter of a rounded box of `radius` pixels and its straight sides, as far as `ceil(radius) + 1` pixels in:
    /// texel (i, j) of the answer covers the pixel from i - 1 to i pixels inside one side and j - 1 to j inside the
    /// other, with the edge half a pixel soft as the sides of a box are. None while the atlas has no room.
    std::optional<Rect> Corner(float radius);

    bool isFull() const { return _isFull; }
    /// How many glyphs it has rasterised since it was made, over every start.
    int rasterized() const { return _rasterized; }
    /// Forgets every glyph. With `grow` the texture doubles its side, up to a limit.
    void StartOver(bool grow);

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    using Key = std::tuple<const Font*, uint32_t, float, float, float, bool>;

    void Reset(int side);
    Shelf* FindShelf(int width, int height);
    /// Writes the bitmap within a clear margin and answers the texel where the margin begins.
    std::optional<glm::ivec2> Place(int width, int height, const std::vector<uint8_t>& coverage);

    std::shared_ptr<Texture> _texture;
    std::map<Key, AtlasGlyph> _glyphs;
    std::map<float, Rect> _corners;
    std::vector<Shelf> _shelves;
    int _generation = 0;
    int _rasterized = 0;
    bool _isFull = false;
};

} // namespace drevan
