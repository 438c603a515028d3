#include "engine/ui/mesh/shapes.h"

#include "engine/ui/sprite.h"
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace drevan {
namespace {

/// Builds a box from the outside in, as closed rings of equally many points joined by bands.
class BoxBuilder {
public:
    BoxBuilder(UiMesh& mesh, const Rect& rect, const BoxStyle& style, float pixel)
        : _mesh(mesh),
          _rect(rect),
          _style(style),
          _halfSide(std::min(rect.width, rect.height) / 2),
          _radii(glm::clamp(style.radii, 0.0f, _halfSide)) {
        // Enough steps for a chord to stay within a tenth of a pixel of its arc. Within a sixth, 22 % fewer, the edges
        // moved by at most 34 levels, and the bench's memory growth over twenty battles read 5.4 % where it reads 0.
        const float largest = std::max({_radii.x, _radii.y, _radii.z, _radii.w}) / pixel;
        _steps = std::clamp(int(std::ceil(1.8f * std::sqrt(largest))), 1, 48);
    }

    /// With no colour the ring takes the fill's.
    void AddRing(float inset, std::optional<Color> color, float opacity = 1) {
        static constexpr std::array<Vec2, 4> kCorners{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
        inset = std::min(inset, _halfSide);
        const auto first = uint32_t(_mesh.vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            const float radius = _radii[corner] > 0 ? std::max(_radii[corner] - inset, 0.0f) : 0;
            const Vec2 center = _rect.center() + kCorners[size_t(corner)] * (_rect.size() / 2.0f - inset - radius);
            for (int step = 0; step <= _steps; ++step) {
                const float angle = (float(corner - 1) + float(step) / float(_steps)) * kPi / 2;
                const Vec2 point = center + radius * Vec2(std::sin(angle), std::cos(angle));
                Color shade = color.value_or(Lerp(_style.bottom, _style.top, (point.y - _rect.y) / _rect.height));
                shade.a *= opacity;
                _mesh.AddVertex(point, shade);
            }
        }
        for (uint32_t i = 0; _ring && i < ringSize(); ++i) {
            const uint32_t next = (i + 1) % ringSize();
            AddQuad(*_ring + i, *_ring + next, first + next, first + i);
        }
        _ring = first;
    }

    /// A band across the middle, one above and one below between the corners, and a small fan in each corner:
    /// no sliver runs far, which is what costs a rasteriser most. Level strips instead give each row of a gradient or
    /// a texture the same values from side to side.
    void FillLastRing(bool levelStrips) {
        if (levelStrips) {
            FillInLevelStrips();
            return;
        }
        const auto point = [&](int corner, int step) { return *_ring + uint32_t(corner * (_steps + 1) + step); };
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 1; step < _steps && _radii[corner] > 0; ++step) {
                AddTriangle(point(corner, 0), point(corner, step), point(corner, step + 1));
            }
        }
        const int last = _steps;
        AddQuad(point(0, last), point(1, 0), point(1, last), point(0, 0));
        AddQuad(point(0, 0), point(1, last), point(2, 0), point(3, last));
        AddQuad(point(3, last), point(2, 0), point(2, last), point(3, 0));
    }

private:
    uint32_t ringSize() const { return 4 * uint32_t(_steps + 1); }

    /// Leaves out a triangle with two corners in one place: it covers no pixel wherever it is drawn. A corner without
    /// a radius, or one that a ring's inset closes, puts all of its points in one place.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto at = [&](uint32_t i) { return _mesh.vertices[i].position; };
        if (at(a) != at(b) && at(b) != at(c) && at(c) != at(a)) {
            _mesh.AddTriangle(a, b, c);
        }
    }

    /// In UiMesh::AddQuad's two triangles.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(c, d, a);
    }

    void FillInLevelStrips() {
        const uint32_t quarter = ringSize() / 4;
        const auto right = [&](uint32_t i) { return *_ring + quarter + i; };
        const auto left = [&](uint32_t i) { return *_ring + (ringSize() + quarter - 1 - i) % ringSize(); };
        for (uint32_t i = 0; i + 1 < 2 * quarter; ++i) {
            AddQuad(left(i), right(i), right(i + 1), left(i + 1));
        }
    }

    UiMesh& _mesh;
    Rect _rect;
    const BoxStyle& _style;
    float _halfSide;
    Vec4 _radii;
    int _steps = 1;
    std::optional<uint32_t> _ring;
};

/// Corners wider than this many pixels are built from chords, so that a large disc does not fill the atlas.
constexpr float kLargestAtlasCorner = 128;

/// Boxes up to this many pixels high draw each end on the pixel grid from one picture of it.
constexpr int kTallestAtlasEnd = 64;

/// A box of one colour whose four equal corners are pictures of a quarter disc in the atlas, soft-edged as the chords
/// are but following the true arc: 34 triangles where the ring of chords costs 80 and more. On the pixel grid it is
/// 14, and 6 for a box low enough to take each end, both corners and the side between, from one picture. The sides
/// keep their soft band one pixel wide, and the inside is opaque. False where that does not apply.
bool AddBoxWithAtlasCorners(UiMesh& mesh, const Rect& rect, const BoxStyle& style, float pixel, GlyphAtlas& atlas) {
    const float halfSide = std::min(rect.width, rect.height) / 2;
    const Vec4 radii = glm::clamp(style.radii, 0.0f, halfSide);
    if (style.border > 0 || style.textured || style.top != style.bottom || radii != Vec4(radii.x)) {
        return false;
    }
    // To an eighth of a pixel, so that boxes that differ by a hair share a corner.
    const float radius = std::floor(radii.x / pixel * 8) / 8;
    if (radius < 1 || radius > kLargestAtlasCorner) {
        return false;
    }
    const std::optional<Rect> picture = atlas.Corner(radius);
    if (!picture) {
        return false;
    }
    // How far each corner's square reaches in, in pixels: at least the radius, and at most half the shorter side.
    const float reach = std::min(std::ceil(radius), halfSide / pixel);
    const float texel = picture->width / (std::ceil(radius) + 2);

    static constexpr std::array<Vec2, 4> kOutward{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    // A point `inside` pixels in from the corner's upright side (x) and from its level side (y).
    const auto at = [&](size_t corner, Vec2 inside) {
        return rect.center() + kOutward[corner] * (rect.size() / 2.0f - inside * pixel);
    };
    const Color fill = style.top;
    const Color clear = fill.WithAlpha(0);
    const auto textured = [&](size_t corner, Vec2 inside) {
        return mesh.AddVertex(at(corner, inside), fill, picture->min() + (inside + 1.0f) * texel);
    };
    const auto plain = [&](size_t corner, Vec2 inside, Color color) {
        return mesh.AddVertex(at(corner, inside), color);
    };
    const auto quad = [](std::vector<uint32_t>& list, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        list.insert(list.end(), {a, b, c, c, d, a});
    };
    // On the grid a box in whole pixels may draw its two ends from one picture each, where it is low enough.
    const float pixelsHigh = rect.height / pixel;
    const auto endHeight = int(std::lround(pixelsHigh));
    const std::optional<Rect> end = endHeight <= kTallestAtlasEnd && std::abs(pixelsHigh - float(endHeight)) < 1e-3f
                                        ? atlas.End(radius, endHeight)
                                        : std::nullopt;
    // Where each corner's square meets the rest: along the level side, along the upright one, and inside.
    struct Joints {
        uint32_t levelOut, levelIn, uprightOut, uprightIn, middle, levelEdge, uprightEdge;
    };
    std::array<Joints, 4> joints{};
    for (size_t corner = 0; corner < 4; ++corner) {
        // The square with the soft half pixel beyond its two sides, and without.
        const uint32_t first = textured(corner, {-0.5f, -0.5f});
        for (const Vec2& inside : {Vec2(reach, -0.5f), Vec2(reach, 0.5f), Vec2(reach), Vec2(0.5f, reach)}) {
            textured(corner, inside);
        }
        textured(corner, {-0.5f, reach});
        for (uint32_t i = 1; i < 5; ++i) {
            mesh.AddTriangle(first, first + i, first + i + 1);
        }
        if (!end) {
            quad(mesh.gridIndices, textured(corner, Vec2(0)), textured(corner, {reach, 0}), first + 3,
                 textured(corner, {0, reach}));
        }
        joints[corner] = {plain(corner, {reach, -0.5f}, clear), plain(corner, {reach, 0.5f}, fill),
                          plain(corner, {-0.5f, reach}, clear), plain(corner, {0.5f, reach}, fill),
                          plain(corner, Vec2(reach), fill),     plain(corner, {reach, 0}, fill),
                          plain(corner, {0, reach}, fill)};
    }
    const Vec2 between = rect.size() - 2 * reach * pixel;
    // Top and bottom, between the corners on either side: a soft band, and the inside up to the corners' depth.
    for (const auto [a, b] : {std::pair{0, 1}, std::pair{3, 2}}) {
        if (between.x > 0) {
            mesh.AddQuad(joints[a].levelOut, joints[b].levelOut, joints[b].levelIn, joints[a].levelIn);
            mesh.AddQuad(joints[a].levelIn, joints[b].levelIn, joints[b].middle, joints[a].middle);
        }
    }
    // Left and right.
    for (const auto [a, b] : {std::pair{0, 3}, std::pair{1, 2}}) {
        if (between.y > 0) {
            mesh.AddQuad(joints[a].uprightOut, joints[b].uprightOut, joints[b].uprightIn, joints[a].uprightIn);
            mesh.AddQuad(joints[a].uprightIn, joints[b].uprightIn, joints[b].middle, joints[a].middle);
            if (!end) {
                quad(mesh.gridIndices, joints[a].uprightEdge, joints[a].middle, joints[b].middle,
                     joints[b].uprightEdge);
            }
        }
    }
    if (between.x > 0 && between.y > 0) {
        mesh.AddQuad(joints[0].middle, joints[1].middle, joints[2].middle, joints[3].middle);
    }
    if (end) {
        // The left end, then the right, each a picture from the top corner down to the bottom one.
        const float endTexel = end->width / (std::ceil(radius) + 2);
        for (const auto [top, bottom] : {std::pair<size_t, size_t>{0, 3}, std::pair<size_t, size_t>{1, 2}}) {
            const auto point = [&](size_t corner, float across) {
                const float up = corner == top ? float(endHeight) + 1 : 1;
                return mesh.AddVertex(at(corner, {across, 0}), fill, end->min() + Vec2(across + 1, up) * endTexel);
            };
            quad(mesh.gridIndices, point(top, 0), point(top, reach), point(bottom, reach), point(bottom, 0));
        }
    }
    // On the grid the bands show nothing, and one column runs from top to bottom: on axes, the corners of the
    // columns beside it lie exactly on its sides.
    if (between.x > 0) {
        quad(mesh.gridIndices, joints[0].levelEdge, joints[1].levelEdge, joints[2].levelEdge, joints[3].levelEdge);
    }
    return true;
}

/// A stretch of one axis and the texels shown on it.
struct Slice {
    float from;
    float to;
    float texelFrom;
    float texelTo;
};

/// One axis of a sprite, in texels.
struct SpriteAxis {
    float start;
    float length;
    float lowBorder;
    float highBorder;
};

constexpr float kMostTilesPerAxis = 128;

std::vector<Slice> SliceAxis(float start, float length, const SpriteAxis& axis, float density, bool tiled) {
    // Borders too thick for the rectangle shrink together.
    const float unitsPerTexel = std::min(1 / density, length / std::max(axis.lowBorder + axis.highBorder, 1e-3f));
    const Slice middle{start + axis.lowBorder * unitsPerTexel, start + length - axis.highBorder * unitsPerTexel,
                       axis.start + axis.lowBorder, axis.start + axis.length - axis.highBorder};
    const float texels = middle.texelTo - middle.texelFrom;

    std::vector<Slice> slices{{start, middle.from, axis.start, middle.texelFrom},
                              {middle.to, start + length, middle.texelTo, axis.start + axis.length}};
    if (tiled && texels > 0) {
        const float tile = std::max(texels / density, length / kMostTilesPerAxis);
        for (int i = 0; middle.from + float(i) * tile < middle.to && i < int(kMostTilesPerAxis); ++i) {
            const float from = middle.from + float(i) * tile;
            const float to = std::min(middle.from + float(i + 1) * tile, middle.to);
            slices.push_back({from, to, middle.texelFrom, middle.texelFrom + texels * (to - from) / tile});
        }
    } else {
        slices.push_back(middle);
    }
    std::erase_if(slices, [](const Slice& slice) { return slice.to <= slice.from; });
    return slices;
}

} // namespace

void AddBox(UiMesh& mesh, const Rect& rect, const BoxStyle& style, float pixel, GlyphAtlas* atlas) {
    if (style.radii == Vec4(0) && style.border <= 0) {
        const size_t first = mesh.vertices.size();
        mesh.AddRect(rect, style.bottom);
        mesh.vertices[first + 1].color = mesh.vertices[first + 2].color = style.top;
        return;
    }
    if (atlas && AddBoxWithAtlasCorners(mesh, rect, style, pixel, *atlas)) {
        return;
    }

    BoxBuilder box(mesh, rect, style, pixel);
    const float half = pixel / 2;
    const bool hollow = style.top.a <= 0 && style.bottom.a <= 0;
    if (style.border > 0) {
        const float border = std::max(style.border, pixel);
        box.AddRing(-half, style.borderColor, 0);
        box.AddRing(half, style.borderColor);
        if (border > pixel) {
            box.AddRing(border - half, style.borderColor);
        }
        if (hollow) {
            box.AddRing(border + half, style.borderColor, 0);
            return;
        }
        box.AddRing(border + half, std::nullopt);
    } else {
        box.AddRing(-half, std::nullopt, 0);
        box.AddRing(half, std::nullopt);
    }
    box.FillLastRing(style.textured || style.top != style.bottom);
}

void AddPictureBox(UiMesh& mesh, const Rect& rect, const Rect& uv, Color color, Vec4 radii, float pixel) {
    AddBox(mesh, rect, {radii, color, color, 0, color, true}, pixel);
    // The soft edge lies half a pixel outside the rectangle, and must not show the neighbours in an atlas.
    mesh.MapTexture(mesh.Bounds(), uv);
}

void AddSlicedSprite(UiMesh& mesh, const Rect& rect, const Sprite& sprite, Color color, bool tiled) {
    const SpriteAxis across{sprite.rect.x, sprite.rect.width, sprite.border.left, sprite.border.right};
    const SpriteAxis up{sprite.rect.y, sprite.rect.height, sprite.border.bottom, sprite.border.top};
    const std::vector<Slice> columns = SliceAxis(rect.x, rect.width, across, sprite.density, tiled);
    for (const Slice& row : SliceAxis(rect.y, rect.height, up, sprite.density, tiled)) {
        for (const Slice& column : columns) {
            const Rect texels = Rect::FromCorners({column.texelFrom, row.texelFrom}, {column.texelTo, row.texelTo});
            mesh.AddRect(Rect::FromCorners({column.from, row.from}, {column.to, row.to}), color, sprite.UvOf(texels));
        }
    }
}

Rect BoundsAfter(const Mat4& transform, const Rect& rect) {
    const Vec2 center(transform * Vec4(rect.center(), 0, 1));
    const Vec2 half = (glm::abs(Vec2(transform[0]) * rect.width) + glm::abs(Vec2(transform[1]) * rect.height)) / 2.0f;
    return Rect::FromCorners(center - half, center + half);
}

Rect FitInside(const Rect& rect, Vec2 size) {
    if (size.x <= 0 || size.y <= 0) {
        return rect;
    }
    const Vec2 half = size * std::min(rect.width / size.x, rect.height / size.y) / 2.0f;
    return Rect::FromCorners(rect.center() - half, rect.center() + half);
}

} // namespace drevan
