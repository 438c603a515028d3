#include "engine/render/filters.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/painter.h"

namespace drevan {
namespace {

constexpr int kClearSides = 32;

/// The picture outside a polygon inside an ellipse, out beyond the picture's edges: a ring of quads in clip space.
struct Ring {
    std::array<BatchVertex, 2 * kClearSides> vertices;
    std::array<uint32_t, 6 * kClearSides> indices;

    Ring(Vec2 center, Vec2 semiAxes) : _center(center), _semiAxes(semiAxes) {
        const float inradius = std::cos(kPi / kClearSides);
        float farthest = 0;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            farthest = std::max(farthest, glm::length((corner - center) / semiAxes));
        }
        const float outer = farthest / inradius + 1;
        for (uint32_t i = 0; i < kClearSides; ++i) {
            const float turn = 2 * kPi * float(i) / kClearSides;
            const Vec2 way = Vec2(std::cos(turn), std::sin(turn)) * semiAxes;
            // Just inside, so that no pixel in it is one that the pass would change.
            for (const auto& [index, scale] : {std::pair(i, 0.99f), std::pair(i + kClearSides, outer)}) {
                const Vec2 uv = center + way * scale;
                vertices[index] = {Vec3(uv * 2.0f - 1.0f, 0), uv};
            }
            const uint32_t next = (i + 1) % kClearSides;
            const uint32_t quad[] = {i, i + kClearSides, next + kClearSides, i, next + kClearSides, next};
            std::ranges::copy(quad, indices.begin() + 6 * i);
        }
    }

    /// The rows, as shares of the picture's height from its bottom, that the polygon inside the ring crosses from one
    /// side of the picture to the other, so that the ring covers no pixel of them; none where `high` is below `low`.
    struct Rows {
        float low, high;
    };
    Rows Crossed() const {
        // The polygon holds the ellipse drawn within its sides, and a row whose ends are both in the ellipse lies in
        // it whole. A little less still, for the roundings of the ring's corners.
        const Vec2 within = _semiAxes * (0.99f * std::cos(kPi / kClearSides) * 0.999f);
        const float side = std::max(std::abs(_center.x), std::abs(1 - _center.x)) / within.x;
        if (!(side < 1)) {
            return {1, 0};
        }
        const float half = within.y * std::sqrt(1 - side * side);
        return {_center.y - half, _center.y + half};
    }

private:
    Vec2 _center, _semiAxes;
};

} // namespace

SCHEMA(MotionBlurFilter, FIELDS(blurAmount));
SCHEMA(ConcentrateFilter, FIELDS(center, radius, distortion, color, count, speed));
SCHEMA(ChromaticAberrationFilter, FIELDS(colorGap, radiusDark, radiusBase, radiusPower, uvScale, center));

void MotionBlurFilter::OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) {
    if (_trail && _trail->size() == source.size() && Clock::frame() - _trailFrame <= 1) {
        // Any more and eight-bit colours would never fade out.
        _material.Set("_Keep", Clamp(blurAmount, 0.0f, 0.92f));
        _material.Set("_Trail", _trail);
        painter.Blit(source, &destination, &_material);
    } else {
        _trail = std::make_shared<RenderTexture>(source.width(), source.height());
        painter.Blit(source, &destination);
    }
    painter.CopyTarget(*_trail);
    _trailFrame = Clock::frame();
}

void ConcentrateFilter::OnFilterImage(Painter& painter, RenderTexture& picture, RenderTexture&) {
    const float power = Clamp01(radius);
    if (!(power > 0)) {
        return;
    }
    _material.Set("_Center", center);
    _material.Set("_Radius", radius);
    _material.Set("_Distortion", distortion);
    _material.Set("_Count", Round(count));
    _material.Set("_Phase", Wrap(Clock::time() * speed, 64));
    _material.SetColor(color);
    // The pass pulls what lies nearer the centre outwards, so it reads a copy of the picture, kept as the picture is
    // so that the copy is one of whole rows. Within an ellipse round the centre, as wide as the shader's clear radius,
    // the picture stays as the scene drew it: the pass covers only the ring outside it.
    if (!_under || _under->size() != picture.size() || _under->renderFormat() != picture.renderFormat() ||
        _under->shownOnWindow != picture.shownOnWindow) {
        _under = std::make_shared<RenderTexture>(picture.width(), picture.height(), 0, picture.renderFormat());
        _under->shownOnWindow = picture.shownOnWindow;
    }
    const float clear = Mix(0.55f, 0.12f, power);
    const Ring ring(center, Vec2(clear * picture.height() / picture.width(), clear));
    const View view = painter.view;
    painter.view = {};
    // The pass draws none of the rows that the clear polygon crosses whole, and reads of them only as far in as its
    // pull reaches, and a texel or two more: at the low powers of most frames, where the polygon holds most of the
    // picture, only two bands at its top and bottom are copied.
    const float pull = std::abs(distortion) * std::max(std::abs(center.y), std::abs(1 - center.y));
    const float reach = pull + 3.0f / float(picture.height());
    if (const auto [low, high] = ring.Crossed(); high - low > 2 * reach) {
        static const Material copy("Hidden/Copy");
        static constexpr BatchVertex kCorners[] = {
            {{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}}};
        static constexpr uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
        painter.SetTarget(_under.get());
        for (const auto& [from, to] : {std::pair(0.0f, low + reach), std::pair(high - reach, 1.0f)}) {
            if (const float bottom = std::max(from, 0.0f), top = std::min(to, 1.0f); top > bottom) {
                painter.Draw(Batch{.vertices = kCorners,
                                   .indices = kQuad,
                                   .texture = &picture,
                                   .material = &copy,
                                   .clip = Rect::FromCorners({-1, bottom * 2 - 1}, {1, top * 2 - 1}),
                                   .testsDepth = false});
            }
        }
    } else {
        painter.Blit(picture, _under.get());
    }
    painter.SetTarget(&picture);
    painter.Draw(Batch{.vertices = ring.vertices,
                       .indices = ring.indices,
                       .texture = _under.get(),
                       .material = &_material,
                       .testsDepth = false});
    painter.view = view;
}

void ChromaticAberrationFilter::OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) {
    _material.Set("_Center", center);
    _material.Set("_ColorGap", colorGap);
    _material.Set("_Falloff", Vec4(radiusBase, radiusPower, radiusDark, 0));
    _material.Set("_UvScale", uvScale);
    painter.Blit(source, &destination, &_material);
}

} // namespace drevan
