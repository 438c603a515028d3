#pragma once

#include "engine/ui/mesh/ui_mesh.h"

namespace drevan {

class GlyphAtlas;
class Sprite;

/// A rounded box with an optional border inside its edge and a vertical gradient.
struct BoxStyle {
    Vec4 radii{}; ///< Top left, top right, bottom right, bottom left; each is limited to half the shorter side.
    Color top;
    Color bottom;
    float border = 0;
    Color borderColor;
    /// Whether a texture will be spread over it.
    bool textured = false;
};

/// Curves get a soft edge one `pixel` (in canvas units) wide; a box with no radius and no border is a bare quad.
/// Given the atlas that the mesh will be drawn with, a box of one colour with four equal corners takes them from it.
void AddBox(UiMesh& mesh, const Rect& rect, const BoxStyle& style, float pixel, GlyphAtlas* atlas = nullptr);

/// Fills an empty mesh with a box that shows `uv`, its corners rounded by `radii`.
void AddPictureBox(UiMesh& mesh, const Rect& rect, const Rect& uv, Color color, Vec4 radii, float pixel);

/// The sprite's corners keep their size; edges and middle are stretched, or with `tiled` repeated from the bottom left.
void AddSlicedSprite(UiMesh& mesh, const Rect& rect, const Sprite& sprite, Color color, bool tiled);

/// The upright rectangle around a transformed one, seen along z.
Rect BoundsAfter(const Mat4& transform, const Rect& rect);

/// The largest rectangle of the shape of `size` in the middle of `rect`.
Rect FitInside(const Rect& rect, Vec2 size);

} // namespace drevan
