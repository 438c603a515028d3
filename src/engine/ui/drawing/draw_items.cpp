#include "engine/ui/drawing/draw_items.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/enabled_component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/masks.h"
#include "engine/ui/mesh/shapes.h"
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

namespace drevan {
namespace {

/// How far outlines and shadows are taken to reach beyond a graphic when deciding that it is out of sight.
constexpr float kEffectReach = 16;
constexpr float kInvisible = 0.5f / 255;

Mat4 LocalMatrix(const SceneObject& object) {
    return ComposeMatrix(object.localPosition(), object.localRotation(), object.localScale());
}

Mat4 MatrixWithin(const SceneObject& object, const SceneObject& root) {
    return &object == &root ? Mat4(1) : MatrixWithin(*object.parent(), root) * LocalMatrix(object);
}

Rect Narrowed(const std::optional<Rect>& clip, const Rect& rect) {
    return clip ? clip->Intersection(rect) : rect;
}

/// Whether drawing with this texture and material leaves the alpha of the vertex colours as it is.
bool KeepsVertexAlpha(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material,
                      bool onAtlas) {
    const Texture* shown = texture.get();
    if (material) {
        const std::string_view shader = material->shaderName();
        if (shader == "UI/ScreenImage") {
            return true; // a camera's picture: its alpha is the vertex colour's alone
        }
        if ((shader != "UI/Default" && shader != "UI/Grey") || material->color().a < 1) {
            return false;
        }
        shown = shown ? shown : material->texture().get();
    }
    return onAtlas || !shown || shown->opaque();
}

/// What an object hands down to its children.
struct Surroundings {
    Mat4 toCanvas{1};
    GroupState group;
    std::optional<Rect> clip;
    uint8_t maskDepth = 0;
};

class Collector {
public:
    Collector(std::vector<DrawItem>& items, const CanvasView& view, GlyphAtlas& atlas, WalkMemo& memo)
        : _items(items), _view(view), _atlas(atlas), _memo(memo) {}

    /// `here` already holds the object's own placement and group.
    void Visit(const SceneObject& object, WalkMemo::Parts parts, Surroundings here) {
        Graphic* graphic = parts.graphic;
        const ShapeMask* mask = graphic ? parts.mask : nullptr;
        if (graphic && (!mask || mask->showGraphic)) {
            AddGraphic(*graphic, here);
        }
        if (parts.clips) {
            here.clip = Narrowed(here.clip, BoundsAfter(here.toCanvas, object.rect()->bounds()));
        }
        if (mask) {
            VisitMasked(*graphic, here);
        } else {
            VisitChildren(object, here);
        }
    }

private:
    void VisitChildren(const SceneObject& object, const Surroundings& here) {
        for (const std::unique_ptr<SceneObject>& child : object.childList()) {
            if (!child->active()) {
                continue;
            }
            const WalkMemo::Parts parts = _memo.Next(*child);
            // A canvas of its own, or a disabled one, leaves the object out.
            if (!parts.canvas || (!parts.canvas->ownOrder && parts.canvas->enabled())) {
                Visit(*child, parts,
                      {here.toCanvas * LocalMatrix(*child), here.group.Within(parts.group), here.clip, here.maskDepth});
            }
        }
    }

    void VisitMasked(Graphic& graphic, Surroundings here) {
        std::optional<DrawItem> shape = Place(graphic, here);
        // Cutting the children to the shape's bounds as well lets overlap alone decide what may be reordered.
        here.clip = shape ? Narrowed(here.clip, BoundsAfter(shape->toCanvas, shape->mesh->Bounds())) : Rect{};
        if (shape) {
            shape->state.stencil = {Stencil::Mode::Push, here.maskDepth++};
            _items.push_back(*shape);
        }
        const size_t before = _items.size();
        VisitChildren(graphic.object(), here);
        if (shape && _items.size() == before) {
            _items.pop_back();
        } else if (shape) {
            shape->state.stencil = {Stencil::Mode::Pop, here.maskDepth};
            _items.push_back(*shape);
        }
    }

    void AddGraphic(Graphic& graphic, const Surroundings& here) {
        Color multiplier = graphic.tint();
        multiplier.a *= here.group.alpha;
        std::optional<DrawItem> item = multiplier.a > kInvisible ? Place(graphic, here) : std::nullopt;
        if (!item) {
            return;
        }
        multiplier.a *= item->mesh->fadesWithGraphic ? graphic.alpha() : 1;
        if (multiplier.a <= kInvisible) {
            return;
        }
        item->multiplier = multiplier;
        if (here.maskDepth > 0 && graphic.clippable) {
            item->state.stencil = {Stencil::Mode::Test, here.maskDepth};
        }
        _items.push_back(std::move(*item));
    }

    /// None for a graphic that is empty, scaled to nothing or out of sight.
    std::optional<DrawItem> Place(Graphic& graphic, const Surroundings& here) {
        const Vec2 scales(glm::length(Vec3(here.toCanvas[0])), glm::length(Vec3(here.toCanvas[1])));
        if (!(scales.x > 0 && scales.y > 0) || IsOutOfSight(graphic, here)) {
            return std::nullopt;
        }
        const float pixelsPerUnit = Clamp(_view.pixelsPerUnit * std::max(scales.x, scales.y), 0.05f, 16.0f);
        const float pixel = graphic.SteadyPixel(1 / pixelsPerUnit, 1 / _view.pixelsPerUnit);
        const UiMesh& mesh = graphic.MeshFor(pixel, _atlas);
        if (mesh.empty()) {
            return std::nullopt;
        }
        std::shared_ptr<Texture> texture = mesh.onGlyphAtlas ? _atlas.texture() : graphic.mainTexture();
        const bool keepsVertexAlpha = KeepsVertexAlpha(texture, graphic.material(), mesh.onGlyphAtlas);
        return DrawItem{&mesh,
                        graphic.meshVersion(),
                        mesh.pixelAnchor ? Snapped(here.toCanvas, *mesh.pixelAnchor, pixel) : here.toCanvas,
                        kWhite,
                        graphic.clippable ? here.clip : std::nullopt,
                        {std::move(texture), graphic.material(), {}},
                        keepsVertexAlpha};
    }

    bool IsOutOfSight(const Graphic& graphic, const Surroundings& here) const {
        const std::optional<Rect> window =
            graphic.clippable && here.clip ? Narrowed(_view.visible, *here.clip) : _view.visible;
        if (!window || window->empty()) {
            return window.has_value();
        }
        const std::optional<Rect> expected = graphic.ExpectedBounds();
        return expected &&
               !window->Overlaps(BoundsAfter(
                   here.toCanvas, Rect::FromCorners(expected->min() - kEffectReach, expected->max() + kEffectReach)));
    }

    /// Moves a mesh onto the pixel grid, unless it is turned or shown at another size than it was built for.
    Mat4 Snapped(Mat4 toCanvas, Vec2 anchor, float pixel) const {
        const Vec2 stretch = glm::abs(Vec2(toCanvas[0].x, toCanvas[1].y)) * _view.pixelsPerUnit * pixel;
        if (_view.upright && glm::length(stretch - 1.0f) < 2e-3f) {
            const Vec2 onScreen = _view.origin + Vec2(toCanvas * Vec4(anchor, 0, 1)) * _view.pixelsPerUnit;
            // Not quite a half, or rounding noise would make centred things flicker between two pixels.
            toCanvas[3] += Vec4((glm::floor(onScreen + 0.49f) - onScreen) / _view.pixelsPerUnit, 0, 0);
        }
        return toCanvas;
    }

    std::vector<DrawItem>& _items;
    const CanvasView& _view;
    GlyphAtlas& _atlas;
    WalkMemo& _memo;
};

template <class T>
T* AnyComponent(const SceneObject& object) {
    for (const std::unique_ptr<Component>& component : object.componentList()) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

} // namespace

void WalkMemo::Start() {
    _next = 0;
    if (_structure != SceneObject::structureVersion()) {
        _structure = SceneObject::structureVersion();
        _parts.clear();
    }
}

WalkMemo::Parts WalkMemo::Next(const SceneObject& object) {
    if (_next < _parts.size() && _parts[_next].object == &object) {
        return _parts[_next++];
    }
    // The walk has taken another way from here on.
    _parts.resize(_next);
    _parts.push_back({&object, EnabledComponent<Graphic>(object), EnabledComponent<ShapeMask>(object),
                      EnabledComponent<CanvasGroup>(object), EnabledComponent<ClipRect>(object) && object.rect(),
                      AnyComponent<Canvas>(object)});
    return _parts[_next++];
}

void CollectDrawItems(std::vector<DrawItem>& items, const SceneObject& object, const SceneObject& root,
                      const CanvasView& view, GlyphAtlas& atlas, WalkMemo& memo) {
    memo.Start();
    const WalkMemo::Parts parts = memo.Next(object);
    Collector(items, view, atlas, memo)
        .Visit(object, parts, {MatrixWithin(object, root), EffectiveGroup(object), std::nullopt, 0});
}

} // namespace drevan
