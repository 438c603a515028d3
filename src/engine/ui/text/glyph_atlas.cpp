/*
 * Packs glyph bitmaps, rounded box edges and, if wanted, whole lines into one square alpha
 * texture. Glyphs and edges fill shelves from row 0 on, while line shelves are taken from the far
 * end towards them. `Get` and `RoundEdge` look in their maps first and on a miss go through
 * `Place` and `FindShelf`; `Line` copies texels that `Get` has already placed. A failed placement
 * sets `_isFull`, which refuses new glyphs and edges until `Reset` starts a fresh texture and
 * raises the generation.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/core/clock.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace drevan {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kSolidSide = 4;
/// Clear texels around each glyph, drawn with it so that it keeps soft edges when scaled or turned.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;
/// The values of `LineKey` for each glyph.
constexpr size_t kLineKeyStep = 6;

// Rounds up to a multiple of `kShelfStep`, so that glyphs of nearly one height share a shelf: 13
// becomes 16, 16 stays, 17 becomes 24.
int ShelfHeight(int height) {
    return (height + kShelfStep - 1) / kShelfStep * kShelfStep;
}

} // namespace

GlyphAtlas::GlyphAtlas(int side, bool keepsLines) : _keepsLines(keepsLines) {
    Reset(side);
}

void GlyphAtlas::StartOver(bool grow) {
    StartOverAt(_texture->width() * (grow ? 2 : 1));
}

void GlyphAtlas::StartOverAt(int side) {
    Reset(std::min(side, kLargestSide));
}

void GlyphAtlas::Reset(int side) {
    _texture = std::make_shared<Texture>(side, side, TextureFormat::Alpha);
    _texture->Write(0, 0, kSolidSide, kSolidSide, std::vector<uint8_t>(size_t(kSolidSide) * kSolidSide, 255));
    _glyphs.clear();
    _roundEdges.clear();
    // The first shelf starts with 8 texels used, so nothing lands on the solid block. It also
    // keeps `_shelves` from being empty, which the calls to `back()` rely on.
    _shelves = {{0, kShelfStep, 2 * kSolidSide}};
    // Cleared together with `_lines`, since the shelves hold iterators into it. `_lastShelfId`
    // runs on, so an id from before the reset matches no later shelf.
    _lineShelves.clear();
    _lines.clear();
    _isFull = false;
    ++_generation;
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    height = ShelfHeight(height);
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.used + width <= _texture->width()) {
            return &shelf;
        }
    }
    const int y = _shelves.back().y + _shelves.back().height;
    // Glyphs come first: lines give up their room unless they have just been drawn.
    while (!_lineShelves.empty() && y + height > LinesFloor() && !DrawnLately(_lineShelves.back())) {
        Empty(_lineShelves.back());
        _lineShelves.pop_back();
    }
    if (y + height > LinesFloor() || width > _texture->width()) {
        return nullptr;
    }
    return &_shelves.emplace_back(Shelf{y, height, 0});
}

int GlyphAtlas::LinesFloor() const {
    return _lineShelves.empty() ? _texture->height() : _lineShelves.back().shelf.y;
}

bool GlyphAtlas::DrawnLately(const LineShelf& shelf) const {
    // A shelf drawn in frame 10 counts as just drawn in 10 and 11, and may be emptied from 12 on.
    return Clock::frame() - shelf.lastDrawn <= 1;
}

void GlyphAtlas::Empty(LineShelf& shelf) {
    for (const auto line : shelf.lines) {
        _lines.erase(line);
    }
    shelf.lines.clear();
    shelf.shelf.used = 0;
    // The zeros matter for `Place`, which writes a bitmap but not its margin and so needs the
    // margin clear beforehand.
    _lineCoverage.assign(size_t(_texture->width()) * size_t(shelf.shelf.height), 0);
    _texture->Write(0, shelf.shelf.y, _texture->width(), shelf.shelf.height, _lineCoverage);
}

GlyphAtlas::LineShelf* GlyphAtlas::FindLineShelf(int width, int height) {
    height = ShelfHeight(height);
    for (LineShelf& each : _lineShelves) {
        if (each.shelf.height == height && each.shelf.used + width <= _texture->width()) {
            return &each;
        }
    }
    const int y = LinesFloor() - height;
    const int glyphsTop = _shelves.back().y + _shelves.back().height;
    // Lines stay clear of the last glyph shelf and within the farther half: with a side of 1024,
    // `y` goes no lower than 512.
    if (y >= glyphsTop && _texture->height() - y <= _texture->height() / 2) {
        return &_lineShelves.emplace_back(LineShelf{{y, height, 0}, ++_lastShelfId, Clock::frame(), {}});
    }
    // Else the one drawn longest ago that is tall enough, unless it still shows.
    LineShelf* oldest = nullptr;
    for (LineShelf& each : _lineShelves) {
        if (each.shelf.height >= height && !DrawnLately(each) && (!oldest || each.lastDrawn < oldest->lastDrawn)) {
            oldest = &each;
        }
    }
    if (oldest) {
        Empty(*oldest);
        // With a new id, `KeepLines` answers false to those who still hold pictures from the
        // shelf's former contents.
        oldest->id = ++_lastShelfId;
    }
    return oldest;
}

// The glyphs must come from the current generation, as their uv is read back as positions in the
// present texture.
std::optional<AtlasLine> GlyphAtlas::Line(std::span<const LineGlyph> glyphs) {
    if (!_keepsLines || _linesPaused || glyphs.empty()) {
        return std::nullopt;
    }
    const int side = _texture->width();
    _lineKey.clear();
    glm::ivec2 low(INT_MAX);
    glm::ivec2 high(INT_MIN);
    for (const LineGlyph& each : glyphs) {
        // A glyph's uv is a whole texel times `1 / side`, so rounding undoes the float error and
        // equal glyphs give equal keys.
        const glm::ivec2 texel(glm::round(each.glyph.uv.min() * float(side)));
        const glm::ivec2 size(each.glyph.pixels.size());
        const glm::ivec2 at = each.offset + glm::ivec2(each.glyph.pixels.min());
        if (size.x <= 0 || size.y <= 0) {
            return std::nullopt;
        }
        _lineKey.insert(_lineKey.end(), {texel.x, texel.y, size.x, size.y, at.x, at.y});
        low = glm::min(low, at);
        high = glm::max(high, at + size);
    }
    const auto drawn = [this](uint32_t id) {
        // The result of `find` is used unchecked: a shelf's lines are erased before it is dropped
        // or renamed, so a line in `_lines` still has its shelf.
        std::ranges::find(_lineShelves, id, &LineShelf::id)->lastDrawn = Clock::frame();
    };
    if (const auto found = _lines.find(_lineKey); found != _lines.end()) {
        drawn(found->second.id);
        return found->second;
    }

    const glm::ivec2 size = high - low;
    LineShelf* shelf = size.x <= side && size.y <= side / 8 ? FindLineShelf(size.x, size.y) : nullptr;
    if (!shelf) {
        return std::nullopt;
    }
    // Must come after `FindLineShelf`, which may empty a shelf and fills this same buffer with
    // zeros to do so.
    _lineCoverage.assign(size_t(size.x) * size_t(size.y), 0);
    const std::span<const uint8_t> texels = _texture->pixels();
    for (size_t first = 0; first < _lineKey.size(); first += kLineKeyStep) {
        const int* piece = &_lineKey[first];
        const glm::ivec2 texel(piece[0], piece[1]);
        const glm::ivec2 block(piece[2], piece[3]);
        const glm::ivec2 at = glm::ivec2(piece[4], piece[5]) - low;
        for (int row = 0; row < block.y; ++row) {
            const uint8_t* from = &texels[size_t(texel.y + row) * size_t(side) + size_t(texel.x)];
            uint8_t* to = &_lineCoverage[size_t(at.y + row) * size_t(size.x) + size_t(at.x)];
            for (int column = 0; column < block.x; ++column) {
                // Where glyphs overlap, as much is covered as when one is drawn over the other.
                const int over = to[column] + from[column] - (to[column] * from[column] + 127) / 255;
                // Stays within 0 to 255: 128 over 128 gives 256 - 64 = 192, and 255 with anything
                // stays 255.
                to[column] = uint8_t(over);
            }
        }
    }
    const int x = std::exchange(shelf->shelf.used, shelf->shelf.used + size.x);
    _texture->Write(x, shelf->shelf.y, size.x, size.y, _lineCoverage);
    ++_linesComposed;
    shelf->lastDrawn = Clock::frame();

    const float texel = 1 / float(side);
    const AtlasLine line{
        Rect{float(low.x), float(low.y), float(size.x), float(size.y)},
        {float(x) * texel, float(shelf->shelf.y) * texel, float(size.x) * texel, float(size.y) * texel},
        shelf->id};
    shelf->lines.push_back(_lines.emplace(_lineKey, line).first);
    return line;
}

// Stops at the first id it cannot find, with the shelves before it already marked. Marking is per
// shelf, so one line in use keeps its neighbours too.
bool GlyphAtlas::KeepLines(std::span<const uint32_t> ids) {
    for (const uint32_t id : ids) {
        const auto shelf = std::ranges::find(_lineShelves, id, &LineShelf::id);
        if (shelf == _lineShelves.end()) {
            return false;
        }
        shelf->lastDrawn = Clock::frame();
    }
    return true;
}

AtlasGlyph GlyphAtlas::Get(Glyph glyph, const GlyphStyle& style) {
    const Key key{glyph.font, glyph.index, style.size, style.shift, style.spread, style.italic};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }
    if (_isFull) {
        return {};
    }
    const GlyphBitmap bitmap = glyph.font->Rasterize(glyph.index, style);
    ++_rasterized;
    if (bitmap.coverage.empty()) {
        // A glyph without coverage is stored as an empty entry, so it is not rasterised again and
        // takes no room.
        return _glyphs[key];
    }
    const std::optional<glm::ivec2> placed = Place(bitmap.width, bitmap.height, bitmap.coverage);
    if (!placed) {
        return {};
    }
    const float texel = 1 / float(_texture->width());
    // The quad grows by the margin on each side to match its block: a bitmap 10 wide with `left` 1
    // gives 12 pixels from 0.
    const Rect pixels{float(bitmap.left - kMargin), float(bitmap.bottom - kMargin), float(bitmap.width + 2 * kMargin),
                      float(bitmap.height + 2 * kMargin)};
    return _glyphs[key] = {
               pixels,
               {float(placed->x) * texel, float(placed->y) * texel, pixels.width * texel, pixels.height * texel}};
}

std::optional<Rect> GlyphAtlas::Corner(float radius) {
    return RoundEdge(radius, std::nullopt);
}

std::optional<Rect> GlyphAtlas::End(float radius, int height) {
    return RoundEdge(radius, height);
}

std::optional<Rect> GlyphAtlas::RoundEdge(float radius, std::optional<int> height) {
    const std::pair key{radius, height.value_or(0)};
    if (const auto found = _roundEdges.find(key); found != _roundEdges.end()) {
        return found->second;
    }
    if (_isFull) {
        return std::nullopt;
    }
    const int width = int(std::ceil(radius)) + 2;
    const int rows = height ? *height + 2 : width;
    std::vector<uint8_t> coverage(size_t(width) * size_t(rows));
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < width; ++i) {
            // How far the pixel's centre lies inside the edge, which is round where both lie within the radius. An
            // end measures from the nearer of its level sides.
            Vec2 center(float(i) - 0.5f, float(j) - 0.5f);
            if (height) {
                center.y = std::min(center.y, float(*height) - center.y);
            }
            // With radius 6, texel (2, 2) has its centre at (1.5, 1.5), 6.36 from the circle's
            // centre: 0.36 outside, so its coverage is 35. Along a straight side, texel 0 gets 0
            // and texel 1 gets 255.
            const float inside = center.x < radius && center.y < radius ? radius - glm::distance(center, Vec2(radius))
                                                                        : std::min(center.x, center.y);
            coverage[size_t(j * width + i)] = uint8_t(std::lround(Clamp01(inside + 0.5f) * 255));
        }
    }
    const std::optional<glm::ivec2> placed = Place(width, rows, coverage);
    if (!placed) {
        return std::nullopt;
    }
    const float texel = 1 / float(_texture->width());
    // Unlike a glyph's uv, this leaves out the margin, so texel (0, 0) of the answer is the first
    // of `coverage`.
    return _roundEdges[key] = Rect{float(placed->x + kMargin) * texel, float(placed->y + kMargin) * texel,
                                   float(width) * texel, float(rows) * texel};
}

std::optional<glm::ivec2> GlyphAtlas::Place(int width, int height, const std::vector<uint8_t>& coverage) {
    Shelf* shelf = FindShelf(width + 2 * kMargin, height + 2 * kMargin);
    if (!shelf) {
        // One bitmap that finds no room closes the atlas to new ones, smaller ones included, until
        // `Reset`.
        _isFull = true;
        return std::nullopt;
    }
    const int x = std::exchange(shelf->used, shelf->used + width + 2 * kMargin);
    _texture->Write(x + kMargin, shelf->y + kMargin, width, height, coverage);
    return glm::ivec2(x, shelf->y);
}

} // namespace drevan
