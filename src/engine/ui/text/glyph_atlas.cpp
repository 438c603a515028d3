#include "engine/ui/text/glyph_atlas.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace drevan {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kSolidSide = 4;
/// Clear texels around each glyph, drawn with it so that it keeps soft edges when scaled or turned.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;

} // namespace

GlyphAtlas::GlyphAtlas(int side) {
    Reset(side);
}

void GlyphAtlas::StartOver(bool grow) {
    Reset(std::min(_texture->width() * (grow ? 2 : 1), kLargestSide));
}

void GlyphAtlas::Reset(int side) {
    _texture = std::make_shared<Texture>(side, side, TextureFormat::Alpha);
    _texture->Write(0, 0, kSolidSide, kSolidSide, std::vector<uint8_t>(size_t(kSolidSide) * kSolidSide, 255));
    _glyphs.clear();
    _corners.clear();
    _shelves = {{0, kShelfStep, 2 * kSolidSide}};
    _isFull = false;
    ++_generation;
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.used + width <= _texture->width()) {
            return &shelf;
        }
    }
    const int y = _shelves.back().y + _shelves.back().height;
    if (y + height > _texture->height() || width > _texture->width()) {
        return nullptr;
    }
    return &_shelves.emplace_back(Shelf{y, height, 0});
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
        return _glyphs[key];
    }
    const std::optional<glm::ivec2> placed = Place(bitmap.width, bitmap.height, bitmap.coverage);
    if (!placed) {
        return {};
    }
    const float texel = 1 / float(_texture->width());
    const Rect pixels{float(bitmap.left - kMargin), float(bitmap.bottom - kMargin), float(bitmap.width + 2 * kMargin),
                      float(bitmap.height + 2 * kMargin)};
    return _glyphs[key] = {
               pixels,
               {float(placed->x) * texel, float(placed->y) * texel, pixels.width * texel, pixels.height * texel}};
}

std::optional<Rect> GlyphAtlas::Corner(float radius) {
    if (const auto found = _corners.find(radius); found != _corners.end()) {
        return found->second;
    }
    if (_isFull) {
        return std::nullopt;
    }
    const int side = int(std::ceil(radius)) + 2;
    std::vector<uint8_t> coverage(size_t(side) * size_t(side));
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            // How far the pixel's centre lies inside the edge, which is round where both lie within the radius.
            const Vec2 center(float(i) - 0.5f, float(j) - 0.5f);
            const float inside = center.x < radius && center.y < radius ? radius - glm::distance(center, Vec2(radius))
                                                                        : std::min(center.x, center.y);
            coverage[size_t(j * side + i)] = uint8_t(std::lround(Clamp01(inside + 0.5f) * 255));
        }
    }
    const std::optional<glm::ivec2> placed = Place(side, side, coverage);
    if (!placed) {
        return std::nullopt;
    }
    const float texel = 1 / float(_texture->width());
    return _corners[radius] = Rect{float(placed->x + kMargin) * texel, float(placed->y + kMargin) * texel,
                                   float(side) * texel, float(side) * texel};
}

std::optional<glm::ivec2> GlyphAtlas::Place(int width, int height, const std::vector<uint8_t>& coverage) {
    Shelf* shelf = FindShelf(width + 2 * kMargin, height + 2 * kMargin);
    if (!shelf) {
        _isFull = true;
        return std::nullopt;
    }
    const int x = std::exchange(shelf->used, shelf->used + width + 2 * kMargin);
    _texture->Write(x + kMargin, shelf->y + kMargin, width, height, coverage);
    return glm::ivec2(x, shelf->y);
}

} // namespace drevan
