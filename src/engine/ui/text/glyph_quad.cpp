/*
 * Turns glyphs given in canvas units into textured rectangles of a mesh. `Place` snaps each pen to
 * a texel grid that starts at the mesh's anchor and fetches the glyph from the atlas; `AddPicture`
 * maps texels back to canvas units. `AddGlyphLine` places its glyphs first, then offers runs of
 * equal colour and texel size to the atlas, drawing glyph by glyph where no picture comes back.
 */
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

// Atlas keys compare sizes and shifts exactly, so quarter steps let near values share one bitmap:
// 13.1 becomes 13.
float Quarters(float value) {
    return std::round(value * 4) / 4;
}

/// A glyph rasterised for the mesh, and its pen in whole texels from the mesh's anchor.
struct PlacedGlyph {
    AtlasGlyph drawn;
    glm::ivec2 origin{0};
    /// The side of a texel in canvas units.
    float texel = 0;
};

std::optional<PlacedGlyph> Place(UiMesh& mesh, const MeshContext& context, const GlyphQuad& quad) {
    mesh.onGlyphAtlas = true;
    mesh.pixelAnchor = mesh.pixelAnchor.value_or(quad.pen);
    const Vec2 anchor = *mesh.pixelAnchor;

    // With a pixel of 1, a glyph of size 640 gets texels 2 units wide and is rasterised at 320.
    const float texel = std::max(context.pixel, quad.size / kLargestRaster);
    const float size = Quarters(quad.size / texel);
    // Written this way round, the test refuses a NaN size too.
    if (!(size >= 1)) {
        return std::nullopt;
    }
    const Vec2 pen = (quad.pen - anchor) / texel;
    const float x = size < kFinelyPlacedBelow ? Quarters(pen.x) : std::round(pen.x);
    // At a small size a pen at 10.6 becomes 10.5: origin 10, shift 0.5. `floor` keeps the shift
    // from going negative left of the anchor, where -0.25 gives origin -1 and shift 0.75.
    const Vec2 origin(std::floor(x), std::round(pen.y));
    const float spread = std::min(Quarters(quad.spread / texel), kWidestSpread);

    const AtlasGlyph drawn = context.atlas.Get(quad.glyph, {size, x - origin.x, spread, quad.italic});
    // A width of 0 comes from a blank glyph and also from an atlas without room.
    if (!(drawn.pixels.width > 0)) {
        return std::nullopt;
    }
    return PlacedGlyph{drawn, glm::ivec2(origin), texel};
}

/// `pixels` in texels from `origin`.
void AddPicture(UiMesh& mesh, glm::ivec2 origin, float texel, const Rect& pixels, const Rect& uv, Color color) {
    // Needs `pixelAnchor`, which `Place` has set by the time a picture is added.
    const Vec2 corner = *mesh.pixelAnchor + (Vec2(origin) + pixels.min()) * texel;
    mesh.AddRect(Rect::FromCorners(corner, corner + pixels.size() * texel), color, uv);
}

} // namespace

void AddGlyph(UiMesh& mesh, const MeshContext& context, const GlyphQuad& quad) {
    if (const std::optional<PlacedGlyph> placed = Place(mesh, context, quad)) {
        AddPicture(mesh, placed->origin, placed->texel, placed->drawn.pixels, placed->drawn.uv, quad.color);
    }
}

void AddGlyphLine(UiMesh& mesh, const MeshContext& context, std::span<const GlyphQuad> quads, bool asOnePicture) {
    struct Shown {
        PlacedGlyph placed;
        Color color;
    };
    std::vector<Shown> shown;
    shown.reserve(quads.size());
    for (const GlyphQuad& quad : quads) {
        if (const std::optional<PlacedGlyph> placed = Place(mesh, context, quad)) {
            shown.push_back({*placed, quad.color});
        }
    }
    std::vector<LineGlyph> run;
    for (auto first = shown.begin(); first != shown.end();) {
        const auto end = std::find_if(first, shown.end(), [&](const Shown& each) {
            return each.color != first->color || each.placed.texel != first->placed.texel;
        });
        run.clear();
        // A lone glyph leaves `run` empty and is drawn directly, since a picture of it would be
        // one rectangle as well.
        for (auto each = first; asOnePicture && end - first > 1 && each != end; ++each) {
            run.push_back({each->placed.drawn, each->placed.origin - first->placed.origin});
        }
        if (const std::optional<AtlasLine> line = run.empty() ? std::nullopt : context.atlas.Line(run)) {
            AddPicture(mesh, first->placed.origin, first->placed.texel, line->pixels, line->uv, first->color);
            // `KeepLines` takes this id to tell whether the atlas still holds the picture.
            mesh.AddAtlasLine(line->id);
        } else {
            for (auto each = first; each != end; ++each) {
                AddPicture(mesh, each->placed.origin, each->placed.texel, each->placed.drawn.pixels,
                           each->placed.drawn.uv, each->color);
            }
        }
        first = end;
    }
}

} // namespace drevan
