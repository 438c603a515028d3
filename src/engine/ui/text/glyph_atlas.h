#pragma once

#include "engine/core/math.h"
#include "engine/ui/text/font.h"

#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace drevan {

class Texture;

/// A rasterised glyph: the pixels it covers, measured from the pen, and where they are in the atlas.
struct AtlasGlyph {
    Rect pixels{};
    Rect uv{};
};

/// A glyph of a line, and where its pen lies in texels from the pen of the line's first glyph.
struct LineGlyph {
    AtlasGlyph glyph;
    glm::ivec2 offset{0};
};

/// A line of glyphs drawn as one picture: the pixels it covers, measured from the pen of its first glyph, and where
/// they are in the atlas. `id` names it to `KeepLines`.
struct AtlasLine {
    Rect pixels{};
    Rect uv{};
    uint32_t id = 0;
};

/// The one texture that holds every glyph in use, at the sizes it has on screen. Its corner (0, 0) is solid, so plain
/// boxes are drawn from it too and share a draw call with the text on them.
class GlyphAtlas {
public:
    /// With `keepsLines` it also holds whole lines, up to half its texels, and makes room for new ones by dropping
    /// those not drawn for a while.
    explicit GlyphAtlas(int side = 1024, bool keepsLines = false);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    /// Changes whenever the glyphs handed out so far stop being valid.
    int generation() const { return _generation; }

    /// Rasterises the glyph unless it is there. An atlas with no room returns nothing to draw and becomes `isFull`.
    AtlasGlyph Get(Glyph glyph, const GlyphStyle& style);

    /// A quarter of a rounded box of `radius` pixels and its straight sides, as far as `ceil(radius) + 1` pixels in:
    /// texel (i, j) of the answer covers the pixel from i - 1 to i pixels inside one side and j - 1 to j inside the
    /// other, with the edge half a pixel soft as the sides of a box are. None while the atlas has no room.
    std::optional<Rect> Corner(float radius);
    /// The end of a box `height` pixels high whose corners are round by `radius`: a corner as `Corner` gives it, a
    /// straight side and the corner mirrored above it. Texel (i, j) covers the pixel from i - 1 to i pixels inside the
    /// end and from j - 1 to j above the bottom side. None while the atlas has no room.
    std::optional<Rect> End(float radius, int height);

    /// The glyphs put together as one picture, which the same glyphs at the same places find again. None when the atlas
    /// keeps no lines, the line is too large, or there is no room that was not drawn from in the last two frames.
    std::optional<AtlasLine> Line(std::span<const LineGlyph> glyphs);
    /// While paused it puts no lines together, as for glyphs rasterised ahead of words not yet known: lines of stand-in
    /// words would never be drawn, yet take the room of glyphs while they count as just drawn.
    void PauseLines(bool paused) { _linesPaused = paused; }
    /// Whether the atlas still holds all these lines, which it then keeps for two frames more.
    bool KeepLines(std::span<const uint32_t> ids);
    /// How many lines it has put together since it was made, over every start.
    int linesComposed() const { return _linesComposed; }

    bool isFull() const { return _isFull; }
    /// How many glyphs it has rasterised since it was made, over every start.
    int rasterized() const { return _rasterized; }
    /// Forgets every glyph. With `grow` the texture doubles its side, up to a limit.
    void StartOver(bool grow);
    /// Forgets every glyph, and takes a texture of `side` texels a side, up to the same limit.
    void StartOverAt(int side);

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    using Key = std::tuple<const Font*, uint32_t, float, float, float, bool>;
    /// Per glyph: the texel of its block, the block's size, and where the block goes in the line.
    using LineKey = std::vector<int>;
    struct LineShelf {
        Shelf shelf;
        /// Differs between any two shelves ever made, so that an id names the shelf and not just its place.
        uint32_t id = 0;
        int lastDrawn = 0;
        std::vector<std::map<LineKey, AtlasLine>::iterator> lines;
    };

    void Reset(int side);
    Shelf* FindShelf(int width, int height);
    LineShelf* FindLineShelf(int width, int height);
    /// The lowest row that lines take, or the height while they take none.
    int LinesFloor() const;
    /// Forgets the shelf's lines and clears its texels, which glyphs and lines placed there later expect.
    void Empty(LineShelf& shelf);
    bool DrawnLately(const LineShelf& shelf) const;
    /// Writes the bitmap within a clear margin and answers the texel where the margin begins.
    std::optional<glm::ivec2> Place(int width, int height, const std::vector<uint8_t>& coverage);
    /// A corner, with no height, or the end of a box.
    std::optional<Rect> RoundEdge(float radius, std::optional<int> height);

    std::shared_ptr<Texture> _texture;
    std::map<Key, AtlasGlyph> _glyphs;
    /// Corners and ends by radius and height, which is 0 for a corner.
    std::map<std::pair<float, int>, Rect> _roundEdges;
    std::vector<Shelf> _shelves;
    /// From the top down.
    std::vector<LineShelf> _lineShelves;
    std::map<LineKey, AtlasLine> _lines;
    LineKey _lineKey;
    std::vector<uint8_t> _lineCoverage;
    uint32_t _lastShelfId = 0;
    bool _keepsLines = false;
    bool _linesPaused = false;
    int _linesComposed = 0;
    int _generation = 0;
    int _rasterized = 0;
    bool _isFull = false;
};

} // namespace drevan
