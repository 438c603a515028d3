#include "engine/ui/drawing/layer_pictures.h"

#include "engine/device/screen.h"
#include "engine/render/material.h"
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

/// The writes that could have changed what an item shows. The glyph atlas writes only where none of the meshes it has
/// handed out since it last started over reads, and those that a picture shows are kept while it stands in for them:
/// what they show changes only with the meshes themselves.
uint64_t WritesOf(const DrawItem& item) {
    return item.state.texture && !item.mesh->onGlyphAtlas ? item.state.texture->writes() : 0;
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

bool LayerPictures::Compare(Layer& layer, std::span<const DrawItem> shown, const CanvasView& view) {
    const Vec2 offGrid = view.origin - glm::floor(view.origin);
    const bool differs = !std::ranges::equal(shown, layer.items) || offGrid != layer.offGrid ||
                         view.pixelsPerUnit != layer.pixelsPerUnit ||
                         !std::ranges::equal(shown, layer.writes, {}, WritesOf);
    if (differs) {
        layer.items.assign(shown.begin(), shown.end());
        layer.writes.clear();
        std::ranges::transform(shown, std::back_inserter(layer.writes), WritesOf);
        layer.offGrid = offGrid;
        layer.pixelsPerUnit = view.pixelsPerUnit;
        layer.changed = true;
    }
    return differs;
}

void LayerPictures::StandIn(std::vector<DrawItem>& items, const LayerSpan& span, const Layer& layer, DrawState state,
                            bool opaque) {
    items.erase(items.begin() + ptrdiff_t(span.begin) + 1, items.begin() + ptrdiff_t(span.end));
    items[span.begin] = {.mesh = &layer.quad,
                         .meshVersion = layer.quadVersion,
                         .toCanvas = Mat4(1),
                         .multiplier = kWhite,
                         .clip = std::nullopt,
                         .state = std::move(state),
                         .keepsVertexAlpha = opaque,
                         .onGrid = false};
}

void LayerPictures::Use(std::vector<DrawItem>& items, std::span<const LayerSpan> spans, const CanvasView& view,
                        bool overScreen) {
    for (const auto& layer : _layers) {
        layer->met = false;
    }
    const glm::ivec2 screen(Screen::size());
    if (screen != _screen) {
        // What the shared pictures hold lies elsewhere on another screen.
        _screen = screen;
        _picture.reset();
        std::erase_if(_layers, [](const auto& layer) { return !layer->own; });
    }
    std::vector<Placed> placed;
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
        // Opaque over the whole screen, it is copied there from a texture of its own, and covers what lies below.
        if (area == Area{glm::ivec2(0), screen} && LastCovering(shown, view)) {
            placed.push_back({.span = &*span, .area = area, .own = true});
            continue;
        }
        const auto free = [&](bool raised) {
            return std::ranges::none_of(placed, [&](const Placed& other) {
                return !other.own && other.raised == raised && other.area.Overlaps(area);
            });
        };
        const bool raised = !free(false);
        if (!(low.x < high.x && low.y < high.y) || (raised && !free(true))) {
            continue; // nothing of it shows, or there is no room for it
        }
        placed.push_back({.span = &*span, .area = area, .raised = raised});
    }
    MakeRoom(placed);
    // The spans' items are replaced from the last, so that those of the others stay where they are.
    for (const Placed& place : placed) {
        const LayerSpan& span = *place.span;
        const auto shown = std::span(items).subspan(span.begin, span.end - span.begin);
        Layer& layer = LayerOf(*span.object);
        layer.met = true;
        const auto quadOver = [&](Vec2 low, Vec2 high, Vec2 size) {
            layer.area = place.area;
            layer.raised = place.raised;
            layer.quad.Clear();
            layer.quad.AddRect(Rect::FromCorners((Vec2(place.area.low) - view.origin) / view.pixelsPerUnit,
                                                 (Vec2(place.area.high) - view.origin) / view.pixelsPerUnit),
                               kWhite, Rect::FromCorners(low / size, high / size));
            ++layer.quadVersion;
            layer.changed = true;
        };
        if (place.own) {
            bool fresh = false;
            if (!layer.own || glm::ivec2(layer.own->width(), layer.own->height()) != screen) {
                layer.own = std::make_shared<RenderTexture>(screen.x, screen.y);
                layer.own->filter = TextureFilter::Nearest;
                layer.own->shownOnWindow = true;
                layer.quad.Clear();
            }
            if (place.area != layer.area || layer.quad.empty()) {
                quadOver(Vec2(0), Vec2(screen), Vec2(screen));
                fresh = true;
            }
            // Its picture is made of what has stood still for a frame: a backdrop that changes in every frame, as one
            // that fades in does, is drawn as usual, and so is the first frame of a screen, which costs no more so.
            layer.shown = !Compare(layer, shown, view) && !fresh;
            if (!layer.shown) {
                continue;
            }
            if (!_copy) {
                _copy = std::make_shared<Material>("Hidden/Copy");
            }
            StandIn(items, span, layer, {layer.own, _copy, {}, false}, true);
            continue;
        }
        if (layer.own || place.area != layer.area || place.raised != layer.raised || layer.madeFor != _made ||
            layer.quad.empty()) {
            layer.own.reset();
            layer.madeFor = _made;
            quadOver(Texel(place.area.low, place.raised), Texel(place.area.high, place.raised), _picture->size());
        }
        Compare(layer, shown, view);
        StandIn(items, span, layer, {_picture, nullptr, {}, false}, false);
    }
    std::erase_if(_layers, [](const auto& layer) { return !layer->met; });
}

void LayerPictures::MakeRoom(std::span<const Placed> placed) {
    std::optional<Area> needed;
    bool twoBands = false;
    for (const Placed& place : placed) {
        if (!place.own) {
            needed = needed ? needed->Enclosing(place.area) : place.area;
            twoBands = twoBands || place.raised;
        }
    }
    if (!needed) {
        _picture.reset();
        return;
    }
    if (_picture && _held.Holds(*needed) && (_twoBands || !twoBands)) {
        return;
    }
    // It only grows while pictures stand, so that one that moves a little in each frame does not make it anew each
    // time.
    if (_picture) {
        needed = needed->Enclosing(_held);
        twoBands = twoBands || _twoBands;
    }
    _held = *needed;
    _twoBands = twoBands;
    const glm::ivec2 size = _held.high - _held.low;
    _picture = std::make_shared<RenderTexture>(size.x, size.y * (twoBands ? 2 : 1));
    // It lies pixel for pixel on the screen.
    _picture->filter = TextureFilter::Nearest;
    ++_made;
}

glm::ivec2 LayerPictures::Texel(glm::ivec2 pixel, bool raised) const {
    return pixel - _held.low + glm::ivec2(0, raised ? _held.high.y - _held.low.y : 0);
}

void LayerPictures::DrawInto(Painter& painter, const RenderTexture& target, std::span<const DrawItem> items,
                             const Mat4& toWorld, glm::ivec2 origin) {
    painter.SetTarget(&target);
    const View view = painter.view;
    const Vec2 size(target.width(), target.height());
    painter.view = {glm::translate(Mat4(1), Vec3(-Vec2(origin), 0)),
                    ComposeMatrix({-1, -1, 0}, kNoRotation, Vec3(2.0f / size, 0)), nullptr};
    _groups.Build(items, std::nullopt);
    _groups.Draw(painter, toWorld);
    painter.view = view;
    painter.SetTarget(nullptr);
}

void LayerPictures::DrawChanged(Painter& painter, const Mat4& toWorld) {
    for (const auto& layer : _layers) {
        if (layer->own && layer->shown && std::exchange(layer->changed, false)) {
            // Drawn as any other picture is, and copied once, pixel for pixel, into one that the window can take as
            // it lies: drawn there at once, upside down in the driver's terms, its smooth edges would fall a level
            // apart from those drawn on the screen itself.
            const auto drawn = std::make_shared<RenderTexture>(layer->own->width(), layer->own->height());
            drawn->filter = TextureFilter::Nearest;
            painter.SetTarget(drawn.get());
            painter.Clear(Color{0, 0, 0, 0}, false);
            DrawInto(painter, *drawn, layer->items, toWorld);
            painter.Blit(*drawn, layer->own.get());
            painter.SetTarget(nullptr);
        }
    }
    _changedItems.clear();
    const int bandHeight = _held.high.y - _held.low.y;
    for (const auto& layer : _layers) {
        if (layer->own || !layer->changed) {
            continue;
        }
        const size_t first = _changedItems.size();
        _changedItems.insert(_changedItems.end(), layer->items.begin(), layer->items.end());
        // Raised in whole pixels, the items keep their places on the pixel grid.
        const Vec2 lift(0, layer->raised ? float(bandHeight) / layer->pixelsPerUnit : 0.0f);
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
        if (!layer->own && std::exchange(layer->changed, false)) {
            painter.SetArea(Rect::FromCorners(Vec2(Texel(layer->area.low, layer->raised)),
                                              Vec2(Texel(layer->area.high, layer->raised))));
            painter.Clear(Color{0, 0, 0, 0}, false);
        }
    }
    // No two pictures share a pixel, so that the items of all go in the draw calls of one.
    DrawInto(painter, *_picture, _changedItems, toWorld, _held.low);
}

} // namespace drevan
