#include "engine/ui/drawing/layer_pictures.h"

#include "engine/device/screen.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/ui/mesh/shapes.h"

#include <algorithm>

namespace drevan {
namespace {

/// Whether an item draws the same pixels in a picture laid over the screen as on the screen itself: with the plain
/// blends of no material, under no mask, from a texture whose pixels do not change under the same mesh.
bool KeepsToPicture(const DrawItem& item) {
    return !item.state.material && item.state.stencil.mode == Stencil::Mode::Off &&
           !(item.state.texture && item.state.texture->isRenderTexture());
}

uint64_t WritesOf(const DrawItem& item) {
    return item.state.texture ? item.state.texture->writes() : 0;
}

/// Where the items draw, in canvas space.
Rect BoundsOf(std::span<const DrawItem> items) {
    std::optional<Rect> bounds;
    for (const DrawItem& item : items) {
        Rect each = BoundsAfter(item.toCanvas, item.mesh->Bounds());
        each = item.clip ? each.Intersection(*item.clip) : each;
        bounds =
            bounds ? Rect::FromCorners(glm::min(bounds->min(), each.min()), glm::max(bounds->max(), each.max())) : each;
    }
    return bounds.value_or(Rect{});
}

} // namespace

LayerPictures::Layer& LayerPictures::LayerOf(const SceneObject& object) {
    const auto found = std::ranges::find(_layers, &object, [](const auto& layer) { return layer->object; });
    if (found != _layers.end()) {
        return **found;
    }
    auto& layer = *_layers.emplace_back(std::make_unique<Layer>());
    layer.object = &object;
    return layer;
}

void LayerPictures::Use(std::vector<DrawItem>& items, std::span<const LayerSpan> spans, const CanvasView& view,
                        bool overScreen) {
    for (const auto& layer : _layers) {
        layer->met = false;
    }
    const glm::ivec2 screen(Screen::size());
    const glm::ivec2 pictureSize(screen.x, 2 * screen.y);
    if (_picture && glm::ivec2(_picture->width(), _picture->height()) != pictureSize) {
        _picture.reset();
        _layers.clear();
    }
    std::vector<Area> taken;
    // From the last, so that each leaves the places of those before it.
    for (auto span = spans.rbegin(); overScreen && view.upright && span != spans.rend(); ++span) {
        const auto shown = std::span(items).subspan(span->begin, span->end - span->begin);
        if (!std::ranges::all_of(shown, KeepsToPicture)) {
            continue;
        }
        const Rect bounds = BoundsOf(shown);
        const Vec2 low = glm::max(glm::floor(view.origin + bounds.min() * view.pixelsPerUnit), Vec2(0));
        const Vec2 high = glm::min(glm::ceil(view.origin + bounds.max() * view.pixelsPerUnit), Vec2(screen));
        const Area area{glm::ivec2(low), glm::ivec2(high)};
        const auto free = [&](int raised) {
            const Area lying{area.low + glm::ivec2(0, raised), area.high + glm::ivec2(0, raised)};
            return std::ranges::none_of(taken, [&](const Area& other) { return other.Overlaps(lying); });
        };
        const int raised = free(0) ? 0 : screen.y;
        if (!(low.x < high.x && low.y < high.y) || !free(raised)) {
            continue; // nothing of it shows, or there is no room for it
        }
        taken.push_back({area.low + glm::ivec2(0, raised), area.high + glm::ivec2(0, raised)});
        if (!_picture) {
            _picture = std::make_shared<RenderTexture>(pictureSize.x, pictureSize.y);
            // It lies pixel for pixel on the screen.
            _picture->filter = TextureFilter::Nearest;
        }
        Layer& layer = LayerOf(*span->object);
        layer.met = true;
        const Vec2 offGrid = view.origin - glm::floor(view.origin);
        if (area != layer.area || raised != layer.raised || layer.quad.empty()) {
            layer.area = area;
            layer.raised = raised;
            const Vec2 lift(0, raised);
            layer.quad.Clear();
            layer.quad.AddRect(
                Rect::FromCorners((low - view.origin) / view.pixelsPerUnit, (high - view.origin) / view.pixelsPerUnit),
                kWhite, Rect::FromCorners((low + lift) / Vec2(pictureSize), (high + lift) / Vec2(pictureSize)));
            ++layer.quadVersion;
            layer.changed = true;
        }
        if (!std::ranges::equal(shown, layer.items) || offGrid != layer.offGrid ||
            view.pixelsPerUnit != layer.pixelsPerUnit || !std::ranges::equal(shown, layer.writes, {}, WritesOf)) {
            layer.items.assign(shown.begin(), shown.end());
            layer.writes.clear();
            std::ranges::transform(shown, std::back_inserter(layer.writes), WritesOf);
            layer.offGrid = offGrid;
            layer.pixelsPerUnit = view.pixelsPerUnit;
            layer.changed = true;
        }
        items.erase(items.begin() + ptrdiff_t(span->begin) + 1, items.begin() + ptrdiff_t(span->end));
        items[span->begin] = {.mesh = &layer.quad,
                              .meshVersion = layer.quadVersion,
                              .toCanvas = Mat4(1),
                              .multiplier = kWhite,
                              .clip = std::nullopt,
                              .state = {_picture, nullptr, {}, false},
                              .keepsVertexAlpha = false,
                              .onGrid = false};
    }
    std::erase_if(_layers, [](const auto& layer) { return !layer->met; });
}

void LayerPictures::DrawChanged(Painter& painter, const Mat4& toWorld) {
    _changedItems.clear();
    for (const auto& layer : _layers) {
        if (!layer->changed) {
            continue;
        }
        const size_t first = _changedItems.size();
        _changedItems.insert(_changedItems.end(), layer->items.begin(), layer->items.end());
        // Raised in whole pixels, the items keep their places on the pixel grid.
        const Vec2 lift(0, float(layer->raised) / layer->pixelsPerUnit);
        for (DrawItem& item : std::span(_changedItems).subspan(first)) {
            item.toCanvas = glm::translate(Mat4(1), Vec3(lift, 0)) * item.toCanvas;
            if (item.clip) {
                item.clip->y += lift.y;
            }
        }
    }
    if (_changedItems.empty()) {
        return;
    }
    painter.SetTarget(_picture.get());
    for (const auto& layer : _layers) {
        if (std::exchange(layer->changed, false)) {
            const Vec2 lift(0, layer->raised);
            painter.SetArea(Rect::FromCorners(Vec2(layer->area.low) + lift, Vec2(layer->area.high) + lift));
            painter.Clear(Color{0, 0, 0, 0}, false);
        }
    }
    // No two pictures share a pixel, so that the items of all go in the draw calls of one.
    painter.SetTarget(_picture.get());
    const View view = painter.view;
    const Vec2 size(_picture->width(), _picture->height());
    painter.view = {Mat4(1), ComposeMatrix({-1, -1, 0}, kNoRotation, Vec3(2.0f / size, 0)), nullptr};
    _groups.Build(_changedItems, std::nullopt);
    _groups.Draw(painter, toWorld);
    painter.view = view;
    painter.SetTarget(nullptr);
}

} // namespace drevan
