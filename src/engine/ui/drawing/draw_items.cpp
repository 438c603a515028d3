#include "engine/ui/drawing/draw_items.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/cached_layer.h"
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

Rect Enclosing(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

/// Where a graphic may draw in its own space, effects included; none if that is not known.
std::optional<Rect> Reached(const std::optional<Rect>& expected) {
    return expected ? std::optional(Rect::FromCorners(expected->min() - kEffectReach, expected->max() + kEffectReach))
                    : std::nullopt;
}

WalkMemo::Reach ReachOf(const Graphic& graphic, const std::optional<Rect>& expected) {
    if (!expected || !graphic.clippable()) {
        return {.unbounded = true};
    }
    // Made upright, so that reaches can be joined by their corners.
    return {.bounds = BoundsAfter(Mat4(1), *Reached(expected))};
}

WalkMemo::Reach InParent(WalkMemo::Reach reach, const Mat4& local) {
    if (reach.bounds) {
        reach.bounds = BoundsAfter(local, *reach.bounds);
    }
    return reach;
}

class Collector {
public:
    Collector(std::vector<DrawItem>& items, std::vector<LayerSpan>& layers, const CanvasView& view, GlyphAtlas& atlas,
              WalkMemo& memo)
        : _items(items), _layers(layers), _view(view), _atlas(atlas), _memo(memo) {}

    /// `here` already holds the object's own placement and group. Answers the reach of its subtree in its own space.
    WalkMemo::Reach Visit(const SceneObject& object, size_t index, const Surroundings& here) {
        const CachedLayer* layer = _memo[index].parts.cached;
        if (!layer || _inLayer) {
            if (_inLayer && &object == _layerUntil && !_layerEnd) {
                _layerEnd = _items.size();
            }
            return VisitObject(object, index, here);
        }
        _inLayer = true;
        _layerUntil = layer->until.get();
        _layerEnd.reset();
        const size_t begin = _items.size();
        WalkMemo::Reach reach = VisitObject(object, index, here);
        _inLayer = false;
        if (const size_t end = _layerEnd.value_or(_items.size()); end > begin) {
            _layers.push_back({&object, begin, end});
        }
        return reach;
    }

private:
    WalkMemo::Reach VisitObject(const SceneObject& object, size_t index, Surroundings here) {
        const WalkMemo::Parts parts = _memo[index].parts;
        Graphic* graphic = parts.graphic;
        const std::optional<Rect> expected = graphic ? graphic->ExpectedBounds() : std::nullopt;
        WalkMemo::Reach reach = graphic ? ReachOf(*graphic, expected) : WalkMemo::Reach{};
        reach.unannounced = _memo.Record(index);
        const ShapeMask* mask = graphic ? parts.mask : nullptr;
        if (graphic && (!mask || mask->showGraphic)) {
            AddGraphic(*graphic, expected, here);
        }
        if (parts.clips) {
            here.clip = Narrowed(here.clip, BoundsAfter(here.toCanvas, object.rect()->bounds()));
        }
        if (mask) {
            reach.Add(VisitMasked(*graphic, index, expected, here));
        } else {
            reach.Add(VisitChildren(object, index, here));
        }
        return reach;
    }

    /// In the object's space. While nothing below the object has changed (as when a list's content only scrolls), its
    /// children are those of its entries, and those out of sight are passed over on what the entries say, with no look
    /// at their objects: a long list costs little more than the rows that show.
    WalkMemo::Reach VisitChildren(const SceneObject& object, size_t index, const Surroundings& here) {
        WalkMemo::Reach reach;
        const std::span<const std::unique_ptr<SceneObject>> children = object.childList();
        auto rest = children.begin();
        const WalkMemo::Children last = _memo.StartChildren(index);
        if (last.still) {
            rest = children.end();
            const std::optional<Rect> window = Window(here, true);
            const size_t end = index + _memo.passing(index).span;
            for (size_t entry = index + 1; entry < end;) {
                const WalkMemo::Passing& passing = _memo.passing(entry);
                const size_t lastEnd = entry + passing.span;
                if (passing.reach && IsOutOfSight(*passing.reach, window, here)) {
                    reach.Add(*passing.reach);
                    PassedOver(*_memo[entry].parts.object);
                    _memo.PassOver(entry);
                    entry = lastEnd;
                    continue;
                }
                const SceneObject& child = *_memo[entry].parts.object;
                reach.Add(VisitChild(child, _memo.Next(child, last), true, here));
                if (!_memo.IsAt(lastEnd)) {
                    // The walk has taken another way: the children after this one are looked at again.
                    rest = std::ranges::find(children, &child, &std::unique_ptr<SceneObject>::get) + 1;
                    break;
                }
                entry = lastEnd;
            }
        }
        for (; rest != children.end(); ++rest) {
            if ((*rest)->active()) {
                reach.Add(VisitChild(**rest, _memo.Next(**rest, last), false, here));
            }
        }
        _memo.EndChildren(last);
        return reach;
    }

    /// In the parent's space.
    WalkMemo::Reach VisitChild(const SceneObject& child, size_t index, bool still, const Surroundings& here) {
        const WalkMemo::Parts parts = _memo[index].parts;
        // A canvas of its own, or a disabled one, leaves the object out.
        if (parts.canvas && (parts.canvas->ownOrder || !parts.canvas->enabled())) {
            _memo.Leave(index);
            return {.unbounded = true};
        }
        if (const std::optional<WalkMemo::Reach>& known = _memo[index].reach;
            known && IsOutOfSight(*known, here) && _memo.SkipIfUnchanged(index, still)) {
            PassedOver(child);
            return *known;
        }
        const Mat4 local = LocalMatrix(child);
        const WalkMemo::Reach inParent = InParent(
            Visit(child, index, {here.toCanvas * local, here.group.Within(parts.group), here.clip, here.maskDepth}),
            local);
        _memo.Close(index, inParent);
        return inParent;
    }

    /// Where the walk passes over a subtree that draws nothing, the object of a cached layer from which on it is drawn
    /// as usual may lie in it: the layer's items end where that object's would have begun.
    void PassedOver(const SceneObject& object) {
        if (_inLayer && !_layerEnd && _layerUntil && _layerUntil->IsWithin(object)) {
            _layerEnd = _items.size();
        }
    }

    WalkMemo::Reach VisitMasked(Graphic& graphic, size_t index, const std::optional<Rect>& expected,
                                Surroundings here) {
        std::optional<DrawItem> shape = Place(graphic, expected, here);
        // Cutting the children to the shape's bounds as well lets overlap alone decide what may be reordered.
        here.clip = shape ? Narrowed(here.clip, BoundsAfter(shape->toCanvas, shape->mesh->Bounds())) : Rect{};
        if (shape) {
            shape->state.stencil = {Stencil::Mode::Push, here.maskDepth++};
            _items.push_back(*shape);
        }
        const size_t before = _items.size();
        WalkMemo::Reach reach = VisitChildren(graphic.object(), index, here);
        if (shape && _items.size() == before) {
            _items.pop_back();
        } else if (shape) {
            shape->state.stencil = {Stencil::Mode::Pop, here.maskDepth};
            _items.push_back(*shape);
        }
        return reach;
    }

    void AddGraphic(Graphic& graphic, const std::optional<Rect>& expected, const Surroundings& here) {
        Color multiplier = graphic.tint();
        multiplier.a *= here.group.alpha;
        std::optional<DrawItem> item = multiplier.a > kInvisible ? Place(graphic, expected, here) : std::nullopt;
        if (!item) {
            return;
        }
        multiplier.a *= item->mesh->fadesWithGraphic ? graphic.alpha() : 1;
        if (multiplier.a <= kInvisible) {
            return;
        }
        item->multiplier = multiplier;
        if (here.maskDepth > 0 && graphic.clippable()) {
            item->state.stencil = {Stencil::Mode::Test, here.maskDepth};
        }
        _items.push_back(std::move(*item));
    }

    /// None for a graphic that is empty, scaled to nothing or out of sight.
    std::optional<DrawItem> Place(Graphic& graphic, const std::optional<Rect>& expected, const Surroundings& here) {
        const Vec2 scales(glm::length(Vec3(here.toCanvas[0])), glm::length(Vec3(here.toCanvas[1])));
        if (!(scales.x > 0 && scales.y > 0) || IsOutOfSight(Reached(expected), here, graphic.clippable())) {
            return std::nullopt;
        }
        const float pixelsPerUnit = Clamp(_view.pixelsPerUnit * std::max(scales.x, scales.y), 0.05f, 16.0f);
        const float pixel = graphic.SteadyPixel(1 / pixelsPerUnit, 1 / _view.pixelsPerUnit);
        const UiMesh* built = &graphic.MeshFor(pixel, _atlas);
        if (!_atlas.KeepLines(built->atlasLines)) {
            // The atlas has given the room of a line it draws to others since it was built.
            graphic.MarkMeshDirty();
            built = &graphic.MeshFor(pixel, _atlas);
        }
        const UiMesh& mesh = *built;
        if (mesh.empty()) {
            return std::nullopt;
        }
        std::shared_ptr<Texture> texture = mesh.onGlyphAtlas ? _atlas.texture() : graphic.mainTexture();
        const bool keepsVertexAlpha = KeepsVertexAlpha(texture, graphic.material(), mesh.onGlyphAtlas);
        return DrawItem{&mesh,
                        graphic.meshVersion(),
                        mesh.pixelAnchor ? Snapped(here.toCanvas, *mesh.pixelAnchor, pixel) : here.toCanvas,
                        kWhite,
                        graphic.clippable() ? here.clip : std::nullopt,
                        {std::move(texture), graphic.material(), {}},
                        keepsVertexAlpha,
                        mesh.pixelAnchor && IsOnGrid(here.toCanvas, pixel)};
    }

    /// Whether a mesh built for `pixel` and snapped lies on the pixel grid throughout: upright, and at its size to a
    /// hundred-thousandth, which leaves its far side within a hundredth of a pixel on any screen.
    bool IsOnGrid(const Mat4& toCanvas, float pixel) const {
        constexpr float kExact = 1e-5f;
        const float scale = _view.pixelsPerUnit * pixel;
        return _view.upright && std::abs(toCanvas[0].y) * scale < kExact && std::abs(toCanvas[1].x) * scale < kExact &&
               std::abs(toCanvas[0].x * scale - 1) < kExact && std::abs(toCanvas[1].y * scale - 1) < kExact;
    }

    /// Whether a whole subtree shows nothing, given its reach in the space that `here` places.
    bool IsOutOfSight(const WalkMemo::Reach& reach, const Surroundings& here) const {
        return IsOutOfSight(reach, Window(here, true), here);
    }

    bool IsOutOfSight(const WalkMemo::Reach& reach, const std::optional<Rect>& window, const Surroundings& here) const {
        return !reach.unbounded && (!reach.bounds || IsOutOfSight(reach.bounds, window, here));
    }

    /// What can show, in canvas space, of what draws where `here` places it, if that is known. Masks cut only what
    /// is `clippable`.
    std::optional<Rect> Window(const Surroundings& here, bool clippable) const {
        return clippable && here.clip ? Narrowed(_view.visible, *here.clip) : _view.visible;
    }

    /// Whether what draws within `bounds` (none: anywhere) of the space that `here` places shows nothing.
    bool IsOutOfSight(const std::optional<Rect>& bounds, const Surroundings& here, bool clippable) const {
        return IsOutOfSight(bounds, Window(here, clippable), here);
    }

    bool IsOutOfSight(const std::optional<Rect>& bounds, const std::optional<Rect>& window,
                      const Surroundings& here) const {
        if (!window || window->empty()) {
            return window.has_value();
        }
        return bounds && !window->Overlaps(BoundsAfter(here.toCanvas, *bounds));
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
    std::vector<LayerSpan>& _layers;
    /// Whether the walk is within a subtree with a `CachedLayer`, the object from which on it is drawn as usual, and
    /// where that object's items begin once it has been met.
    bool _inLayer = false;
    const SceneObject* _layerUntil = nullptr;
    std::optional<size_t> _layerEnd;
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

bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.min(), inner.min())) &&
           glm::all(glm::lessThanEqual(inner.max(), outer.max()));
}

/// Whether an item paints every point of `area` opaque: one that keeps its opaque vertex colours, whose corners all
/// lie on corners of its bounds, and two of whose triangles meet along a diagonal of them.
bool PaintsOpaque(const DrawItem& item, const Rect& area, float slack) {
    const UiMesh& mesh = *item.mesh;
    if (!item.keepsVertexAlpha || mesh.onGlyphAtlas) {
        return false;
    }
    const Rect bounds = BoundsAfter(item.toCanvas, mesh.Bounds());
    if (!Encloses(item.clip ? bounds.Intersection(*item.clip) : bounds, area)) {
        return false;
    }
    // Corners are numbered by their sides: bit 0 on the right, bit 1 at the top.
    std::vector<int> corners;
    for (const UiVertex& vertex : mesh.vertices) {
        if (ByteColor::From(vertex.color * item.multiplier).a != 255) {
            return false;
        }
        const Vec2 at(TransformPoint(item.toCanvas, Vec3(vertex.position, 0)));
        int corner = 0;
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(at[axis] - bounds.max()[axis]) <= slack) {
                corner |= 1 << axis;
            } else if (std::abs(at[axis] - bounds.min()[axis]) > slack) {
                return false;
            }
        }
        corners.push_back(corner);
    }
    const std::vector<uint32_t>& triangles = item.onGrid && !mesh.gridIndices.empty() ? mesh.gridIndices : mesh.indices;
    // A triangle on three corners covers the half of the bounds away from the fourth; two whose fourth corners are
    // opposite cover all of it.
    unsigned halves = 0;
    for (size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const int a = corners[triangles[first]];
        const int b = corners[triangles[first + 1]];
        const int c = corners[triangles[first + 2]];
        if (a != b && b != c && a != c) {
            halves |= 1u << (6 - a - b - c);
        }
    }
    return (halves & 0b1001) == 0b1001 || (halves & 0b0110) == 0b0110;
}

} // namespace

std::optional<size_t> LastCovering(std::span<const DrawItem> items, const CanvasView& view) {
    if (!view.visible || view.visible->empty()) {
        return std::nullopt;
    }
    // Pixels are drawn where their centres are covered: a hundredth of one at the edges cannot matter.
    const float slack = 0.01f / view.pixelsPerUnit;
    const Rect area = Rect::FromCorners(view.visible->min() + slack, view.visible->max() - slack);
    std::optional<size_t> last;
    int masks = 0;
    for (size_t index = 0; index < items.size(); ++index) {
        const Stencil::Mode stencil = items[index].state.stencil.mode;
        masks += stencil == Stencil::Mode::Push ? 1 : stencil == Stencil::Mode::Pop ? -1 : 0;
        if (masks == 0 && stencil == Stencil::Mode::Off && PaintsOpaque(items[index], area, slack)) {
            last = index;
        }
    }
    return last;
}

void WalkMemo::Reach::Add(const Reach& other) {
    unbounded = unbounded || other.unbounded;
    unannounced = unannounced || other.unannounced;
    if (other.bounds) {
        bounds = bounds ? Enclosing(*bounds, *other.bounds) : *other.bounds;
    }
}

size_t WalkMemo::Start(const SceneObject& object) {
    _next = 0;
    return Take(object, _entries.size());
}

void WalkMemo::Finish() {
    Erase(_next, _entries.size());
}

WalkMemo::Parts WalkMemo::PartsOf(const SceneObject& object) {
    return {&object,
            EnabledComponent<Graphic>(object),
            EnabledComponent<ShapeMask>(object),
            EnabledComponent<CanvasGroup>(object),
            EnabledComponent<ClipRect>(object) && object.rect(),
            AnyComponent<Canvas>(object),
            EnabledComponent<CachedLayer>(object)};
}

size_t WalkMemo::Take(const SceneObject& object, size_t end) {
    size_t found = _next;
    for (int looked = 0; found < end && _entries[found].parts.object != &object; ++looked) {
        found = looked < kLookAhead ? found + _passing[found].span : end;
    }
    if (found < end) {
        // Those passed on the way were hidden or are gone. The entries of the object's subtree stay: a change of
        // its components gave it and all above it new tree stamps.
        Erase(_next, found);
        if (Entry& entry = _entries[_next]; entry.components != object.componentsStamp()) {
            entry.parts = PartsOf(object);
            entry.components = object.componentsStamp();
        }
    } else {
        _entries.insert(_entries.begin() + ptrdiff_t(_next),
                        {.parts = PartsOf(object), .components = object.componentsStamp()});
        _passing.insert(_passing.begin() + ptrdiff_t(_next), Passing{});
    }
    return _next++;
}

void WalkMemo::Erase(size_t from, size_t to) {
    if (from < to) {
        _entries.erase(_entries.begin() + ptrdiff_t(from), _entries.begin() + ptrdiff_t(to));
        _passing.erase(_passing.begin() + ptrdiff_t(from), _passing.begin() + ptrdiff_t(to));
    }
}

size_t WalkMemo::Next(const SceneObject& object, const Children& children) {
    return Take(object, _entries.size() - children.following);
}

bool WalkMemo::Record(size_t index) {
    Entry& entry = _entries[index];
    Fingerprint print;
    entry.unannounced.reset();
    if (entry.parts.graphic && entry.parts.graphic->DescribeBounds(print)) {
        entry.unannounced = print;
    }
    return entry.unannounced.has_value();
}

bool WalkMemo::SkipIfUnchanged(size_t index, bool stampHeld) {
    const Entry& first = _entries[index];
    if (!stampHeld && first.parts.object->treeStamp() != first.stamp) {
        return false;
    }
    const size_t end = index + first.span;
    for (size_t i = index; first.reach->unannounced && i < end; ++i) {
        if (const Entry& entry = _entries[i]; entry.unannounced) {
            Fingerprint print;
            entry.parts.graphic->DescribeBounds(print);
            if (print != *entry.unannounced) {
                return false;
            }
        }
    }
    _next = end;
    return true;
}

WalkMemo::Children WalkMemo::StartChildren(size_t index) {
    Entry& entry = _entries[index];
    const uint64_t inside = entry.parts.object->childrenStamp();
    // A new entry's span of 1 leaves its children none of the entries after it.
    const Children children{.still = entry.reach && entry.childrenStamp == inside,
                            .following = _entries.size() - index - _passing[index].span};
    entry.childrenStamp = inside;
    return children;
}

void WalkMemo::EndChildren(const Children& children) {
    Erase(_next, _entries.size() - children.following);
}

void WalkMemo::Leave(size_t index) {
    Close(index, {.unbounded = true});
    _entries[index].childrenStamp = kNotWalked;
}

void WalkMemo::Close(size_t index, const Reach& reach) {
    Entry& entry = _entries[index];
    entry.span = _next - index;
    entry.stamp = entry.parts.object->treeStamp();
    entry.reach = reach;
    _passing[index] = {.span = entry.span,
                       .reach = entry.parts.canvas || reach.unannounced ? std::nullopt : entry.reach};
}

void CollectDrawItems(std::vector<DrawItem>& items, std::vector<LayerSpan>& layers, const SceneObject& object,
                      const SceneObject& root, const CanvasView& view, GlyphAtlas& atlas, WalkMemo& memo) {
    const size_t first = memo.Start(object);
    memo.Close(first, Collector(items, layers, view, atlas, memo)
                          .Visit(object, first, {MatrixWithin(object, root), EffectiveGroup(object), std::nullopt, 0}));
    memo.Finish();
}

} // namespace drevan
