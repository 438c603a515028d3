#include "engine/ui/text/glyph_atlas.h"

#include "engine/render/texture.h"

#include <algorithm>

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
    if (bitmap.coverage.empty()) {
        return _glyphs[key];
    }
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    Shelf* shelf = FindShelf(width, height);
    if (!shelf) {
        _isFull = true;
        return {};
    }
    const int x = std::exchange(shelf->used, shelf->used + width);
    _texture->Write(x + kMargin, shelf->y + kMargin, bitmap.width, bitmap.height, bitmap.coverage);

    const float texel = 1 / float(_texture->width());
    const Rect pixels{float(bitmap.left - kMargin), float(bitmap.bottom - kMargin), float(width), float(height)};
    return _glyphs[key] = {pixels,
                           {float(x) * texel, float(shelf->y) * texel, pixels.width * texel, pixels.height * texel}};
}

} // namespace drevan
