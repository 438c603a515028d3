#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/font.h"

#include <span>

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

/// Adds the glyphs of one line as AddGlyph does, the same pixels in the same places. With `asOnePicture` each run of
/// them in one colour is drawn from a picture of the whole run, where the atlas has room for it: text that stays as it
/// is then costs two triangles a line rather than two a glyph.
void AddGlyphLine(UiMesh& mesh, const MeshContext& context, std::span<const GlyphQuad> quads, bool asOnePicture);

} // namespace drevan
