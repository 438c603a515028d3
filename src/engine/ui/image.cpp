#include "engine/ui/image.h"

#include "engine/ui/arrange/arranger.h"
#include "engine/ui/mesh/shapes.h"

#include <algorithm>
#include <cmath>

namespace drevan {
namespace {

/// Lines thinner than this many pixels would visibly differ in width from place to place if they were not rounded.
constexpr float kThinLine = 6;
/// The edge, in canvas units, that a box gets from a control that lends it an edge colour.
constexpr float kLentBorder = 2;

float WholePixels(float length, float pixel) {
    return std::max(std::round(length / pixel), 1.0f) * pixel;
}

/// Whether every side of the box lies on the side of a pixel, given a point on a pixel's corner.
bool OnPixelSides(const Rect& box, Vec2 corner, float pixel) {
    const auto whole = [&](float length) { return std::abs(length / pixel - std::round(length / pixel)) < 1e-3f; };
    return whole(box.x - corner.x) && whole(box.y - corner.y) && whole(box.width) && whole(box.height);
}

} // namespace

SCHEMA(Image, FIELDS(_sprite, mode, keepAspect, pictureOnly, radius, corners, border, borderColor, bottomColor,
                     fillColor, gauge, startAngle, _amount));

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite != _sprite) {
        _sprite = std::move(sprite);
        InvalidateArrangement(object());
    }
}

void Image::SetAmount(float amount) {
    _amount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

std::shared_ptr<Texture> Image::mainTexture() const {
    return _sprite ? _sprite->texture : nullptr;
}

Vec2 Image::PreferredSize() const {
    if (!_sprite) {
        return Vec2(0);
    }
    const Insets& edges = _sprite->border;
    return mode == Mode::Simple ? _sprite->size()
                                : Vec2(edges.left + edges.right, edges.top + edges.bottom) / _sprite->density;
}

void Image::SetNativeSize() {
    if (_sprite) {
        Resize(_sprite->size());
    }
}

void Image::DescribeMesh(Fingerprint& print) const {
    print.Add(mode, keepAspect, pictureOnly, radius, corners, border, borderColor, bottomColor, fillColor, gauge,
              startAngle, _amount);
    if (_sprite) {
        print.Add(_sprite->uv(), _sprite->rect, _sprite->border, _sprite->density);
    }
}

void Image::OnPopulateMesh(UiMesh& mesh, const MeshContext& context) {
    mesh.fadesWithGraphic = true;
    if (context.rect.width <= 0 || context.rect.height <= 0 || (gauge != Gauge::None && _amount <= 0)) {
        return;
    }
    if (_sprite) {
        AddPicture(mesh, context);
    } else if (!pictureOnly) {
        AddPlainBox(mesh, context);
    }
}

void Image::AddPicture(UiMesh& mesh, const MeshContext& context) const {
    Rect rect = context.rect;
    if (mode == Mode::Simple) {
        rect = keepAspect ? FitInside(rect, _sprite->size()) : rect;
        AddPictureBox(mesh, rect, _sprite->uv(), opaqueColor(), radius * corners, context.pixel);
    } else {
        AddSlicedSprite(mesh, rect, *_sprite, opaqueColor(), mode == Mode::Tiled);
    }
    CutToAmount(mesh, rect);
}

void Image::AddPlainBox(UiMesh& mesh, const MeshContext& context) const {
    Rect rect = context.rect;
    // Large square boxes are left alone: they get hard edges anyway, and neighbours then meet without a gap.
    if (radius > 0 || border > 0 || std::min(rect.width, rect.height) < kThinLine * context.pixel) {
        rect.width = WholePixels(rect.width, context.pixel);
        rect.height = WholePixels(rect.height, context.pixel);
        mesh.pixelAnchor = rect.min();
    }

    // A colour lent by a control fills the box flat, and the edge it lends is drawn even on a box without one.
    const std::optional<Color>& lent = stateColor();
    const Color multiplier = fillColor && !lent ? opaqueColor() : kWhite;
    const Color top = lent ? opaqueColor() : fillColor.value_or(opaqueColor());
    const Color bottom = lent ? top : bottomColor.value_or(top);
    const Color edge = lent ? stateBorder().value_or(top) : borderColor.value_or(top);
    const float edgeWidth = lent && stateBorder() ? std::max(border, kLentBorder) : border;
    const BoxStyle style{radius * corners,    top * multiplier,
                         bottom * multiplier, edgeWidth > 0 ? WholePixels(edgeWidth, context.pixel) : 0,
                         edge * multiplier,   material() != nullptr};

    // A bar keeps its round end as it shrinks, and is cut only once it is shorter than its two ends.
    const float ends = std::min({2 * radius, rect.width, rect.height});
    const Rect bar = FilledPart(rect, ends);
    AddBox(mesh, bar, style, context.pixel, material() ? nullptr : &context.atlas);
    if (!mesh.pixelAnchor || !OnPixelSides(bar, *mesh.pixelAnchor, context.pixel)) {
        // A gauge's moving end lies within a pixel, where its soft edge shows.
        mesh.gridIndices.clear();
    }
    if (bar.size() != FilledPart(rect, 0).size() || gauge == Gauge::Clockwise || gauge == Gauge::Counterclockwise) {
        CutToAmount(mesh, rect);
    }

    if (material()) {
        mesh.MapTexture(rect, {0, 0, 1, 1});
    } else {
        mesh.onGlyphAtlas = true;
    }
}

Rect Image::FilledPart(const Rect& rect, float shortest) const {
    const Vec2 length = glm::max(rect.size() * Clamp01(_amount), shortest);
    switch (gauge) {
    case Gauge::Right: return {rect.x, rect.y, length.x, rect.height};
    case Gauge::Left: return {rect.max().x - length.x, rect.y, length.x, rect.height};
    case Gauge::Up: return {rect.x, rect.y, rect.width, length.y};
    case Gauge::Down: return {rect.x, rect.max().y - length.y, rect.width, length.y};
    default: return rect;
    }
}

void Image::CutToAmount(UiMesh& mesh, const Rect& rect) const {
    if (gauge == Gauge::None || _amount >= 1) {
        return;
    }
    const float sweep = 360 * _amount;
    switch (gauge) {
    case Gauge::Clockwise: mesh.CutToSector(rect.center(), startAngle, sweep); break;
    case Gauge::Counterclockwise: mesh.CutToSector(rect.center(), startAngle - sweep, sweep); break;
    default: mesh.CutToRect(FilledPart(rect, 0));
    }
}

} // namespace drevan
