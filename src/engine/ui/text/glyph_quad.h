#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/font.h"

namespace drevan {

/// One glyph to draw, in canvas units.
struct GlyphQuad {
    Glyph glyph;
    Vec2 pen{};
    float size = 0;
    Color color;
    bool italic = false;
    float spread = 0;
};

/// Rasterises the glyph for the context's pixel size, and sets it on the pixel grid of the mesh's first glyph.
void AddGlyph(UiMesh& mesh, const MeshContext& context, const GlyphQuad& quad);

} // namespace drevan
