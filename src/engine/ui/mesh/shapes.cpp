#include "engine/ui/mesh/shapes.h"

#include "engine/ui/sprite.h"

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
        // Enough steps for a chord to stay within a tenth of a pixel of its arc.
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
            _mesh.AddQuad(*_ring + i, *_ring + next, first + next, first + i);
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
                _mesh.AddTriangle(point(corner, 0), point(corner, step), point(corner, step + 1));
            }
        }
        const int last = _steps;
        _mesh.AddQuad(point(0, last), point(1, 0), point(1, last), point(0, 0));
        _mesh.AddQuad(point(0, 0), point(1, last), point(2, 0), point(3, last));
        _mesh.AddQuad(point(3, last), point(2, 0), point(2, last), point(3, 0));
    }

private:
    uint32_t ringSize() const { return 4 * uint32_t(_steps + 1); }

    void FillInLevelStrips() {
        const uint32_t quarter = ringSize() / 4;
        const auto right = [&](uint32_t i) { return *_ring + quarter + i; };
        const auto left = [&](uint32_t i) { return *_ring + (ringSize() + quarter - 1 - i) % ringSize(); };
        for (uint32_t i = 0; i + 1 < 2 * quarter; ++i) {
            _mesh.AddQuad(left(i), right(i), right(i + 1), left(i + 1));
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

void AddBox(UiMesh& mesh, const Rect& rect, const BoxStyle& style, float pixel) {
    if (style.radii == Vec4(0) && style.border <= 0) {
        const size_t first = mesh.vertices.size();
        mesh.AddRect(rect, style.bottom);
        mesh.vertices[first + 1].color = mesh.vertices[first + 2].color = style.top;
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
