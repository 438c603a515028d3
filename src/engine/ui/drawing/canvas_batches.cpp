#include "engine/ui/drawing/canvas_batches.h"

#include "engine/core/service.h"
#include "engine/render/painter.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/mesh/shapes.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/ui_space.h"

#include <algorithm>

namespace drevan {
namespace {

/// The atlas that all canvases share.
class SharedGlyphs : public Service {
public:
    GlyphAtlas atlas{1024, true};

    /// An atlas that fills slowly is full of glyphs no longer shown. One that fills again at once is too small.
    void MakeRoom() {
        atlas.StartOver(_lastFull && Clock::frame() - *_lastFull < 5 * Clock::kFrameRate);
        _lastFull = Clock::frame();
    }

private:
    std::optional<int> _lastFull;
};

constexpr int kMostAtlasRestarts = 3;

} // namespace

GlyphAtlas& SharedGlyphAtlas() {
    return GetService<SharedGlyphs>().atlas;
}

namespace {

CanvasView ViewOf(const SceneObject& root, const Camera* camera, bool fillsView) {
    constexpr float kSpan = 256;
    const auto onScreen = [&](float x, float y) { return WorldToScreen(camera, root.LocalToWorld({x, y, 0})); };
    CanvasView view;
    view.origin = onScreen(0, 0);
    const Vec2 right = (onScreen(kSpan, 0) - view.origin) / kSpan;
    const Vec2 up = (onScreen(0, kSpan) - view.origin) / kSpan;
    const float scale = glm::length(up);
    view.pixelsPerUnit = scale > 1e-3f ? scale : 1e-3f;
    view.upright = glm::distance(right, Vec2(scale, 0)) + glm::distance(up, Vec2(0, scale)) < scale * 1e-3f;
    if (fillsView && root.rect()) {
        view.visible = root.rect()->bounds();
    }
    return view;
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

/// The last item that paints all that shows of the canvas opaque, outside any mask: nothing before it shows.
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

/// Where the canvas lies in the world of an overlay, which has no depth for what is turned out of its plane to be cut
/// off by.
Mat4 OverlayPlacement(const SceneObject& root) {
    Mat4 toWorld = root.worldMatrix();
    toWorld[2] = Vec4(0);
    return toWorld;
}

} // namespace

void CanvasBatches::Collect(const CanvasView& view, bool overScreen, const SceneObject& object,
                            const SceneObject& root) {
    auto& glyphs = GetService<SharedGlyphs>();
    for (int restarts = 0;; ++restarts) {
        _items.clear();
        _spans.clear();
        CollectDrawItems(_items, _spans, object, root, view, glyphs.atlas, _memo);
        if (!glyphs.atlas.isFull() || restarts == kMostAtlasRestarts) {
            break;
        }
        // The canvases prepared before this one keep the old atlas, which still holds their glyphs.
        glyphs.MakeRoom();
    }
    _layers.Use(_items, _spans, view, overScreen);
    _lastCovering = LastCovering(_items, view);
}

void CanvasBatches::Prepare(Painter& painter, const Camera* camera, const SceneObject& object, const SceneObject& root,
                            bool fillsView) {
    const CanvasView view = ViewOf(root, camera, fillsView);
    if (!_prepared) {
        std::swap(_items, _previousItems);
    }
    Collect(view, !camera, object, root);
    _prepared = view;
    _preparedIn = Clock::frame();
    _layers.DrawChanged(painter, OverlayPlacement(root));
}

bool CanvasBatches::coversView() const {
    return _prepared && _preparedIn == Clock::frame() && _lastCovering;
}

void CanvasBatches::Draw(Painter& painter, const SceneObject& object, const SceneObject& root, bool fillsView) {
    const CanvasView view = ViewOf(root, painter.view.camera, fillsView);
    if (!_prepared) {
        std::swap(_items, _previousItems);
    }
    const bool prepared = _prepared == view && _preparedIn == Clock::frame();
    _prepared.reset();
    if (!prepared) {
        Collect(view, !painter.view.camera, object, root);
    }
    if (_items != _previousItems || _builtFor != view.visible) {
        _builtFor = view.visible;
        _groups.Build(std::span(_items).subspan(_lastCovering.value_or(0)), view.visible);
    }
    _previousItems.clear();

    if (!painter.view.camera) {
        _layers.DrawChanged(painter, OverlayPlacement(root));
        _groups.Draw(painter, OverlayPlacement(root));
    } else {
        _groups.Draw(painter, root.worldMatrix());
    }
}

} // namespace drevan
