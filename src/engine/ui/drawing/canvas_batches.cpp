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
    _cuts.Cut(_items, _spans, view);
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
