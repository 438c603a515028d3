#include "engine/ui/text/glyph_quad.h"

#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace drevan {
namespace {

// In pixels. Larger glyphs are magnified; smaller ones are rasterised at several offsets within a pixel.
constexpr float kLargestRaster = 320;
constexpr float kFinelyPlacedBelow = 28;
constexpr float kWidestSpread = 16;

float Quarters(float value) {
    return std::round(value * 4) / 4;
}

} // namespace

void AddGlyph(UiMesh& mesh, const MeshContext& context, const GlyphQuad& quad) {
    mesh.onGlyphAtlas = true;
    mesh.pixelAnchor = mesh.pixelAnchor.value_or(quad.pen);
    const Vec2 anchor = *mesh.pixelAnchor;

    const float texel = std::max(context.pixel, quad.size / kLargestRaster);
    const float size = Quarters(quad.size / texel);
    if (!(size >= 1)) {
        return;
    }
    const Vec2 pen = (quad.pen - anchor) / texel;
    const float x = size < kFinelyPlacedBelow ? Quarters(pen.x) : std::round(pen.x);
    const Vec2 origin(std::floor(x), std::round(pen.y));
    const float spread = std::min(Quarters(quad.spread / texel), kWidestSpread);

    const AtlasGlyph drawn = context.atlas.Get(quad.glyph, {size, x - origin.x, spread, quad.italic});
    if (drawn.pixels.width > 0) {
        const Vec2 corner = anchor + (origin + drawn.pixels.min()) * texel;
        mesh.AddRect(Rect::FromCorners(corner, corner + drawn.pixels.size() * texel), quad.color, drawn.uv);
    }
}

} // namespace drevan
