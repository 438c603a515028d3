/*
 * Fits outermost canvases to the screen or their camera and hands the graphics to CanvasBatches
 * for drawing. Enabling puts a canvas on the service's list, from which Fit runs in two phases of
 * a frame and which InDrawOrder filters and sorts. Space, camera and scale are read from the root,
 * while order and batches belong to the canvas itself. PrepareToDraw and Draw share the batches,
 * which either creates when missing and OnDisable drops.
 */
#include "engine/ui/canvas.h"

#include "engine/core/service.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/drawing/canvas_batches.h"
#include "engine/ui/enabled_component.h"
#include "engine/ui/screen_scaler.h"

#include <algorithm>
#include <tuple>

namespace drevan {
namespace {

/// The enabled canvases, kept fitted to the screen and to their cameras.
class Canvases : public Service {
public:
    std::vector<Ref<Canvas>> enabled;

    void RunPhase(FramePhase phase) override {
        if (phase != FramePhase::Begin && phase != FramePhase::LateUpdate) {
            return;
        }
        // Resizing runs hooks, which may enable or destroy canvases.
        for (const Ref<Canvas>& canvas : std::vector(enabled)) {
            if (canvas) {
                canvas->Fit();
            }
        }
    }
};

Canvas* CanvasOn(const SceneObject& object) {
    for (const std::unique_ptr<Component>& component : object.componentList()) {
        if (auto* canvas = dynamic_cast<Canvas*>(component.get())) {
            return canvas;
        }
    }
    return nullptr;
}

/// Writes only what differs, so that a still canvas does not count as moved.
void PlaceInWorld(SceneObject& object, Vec3 position, Quat rotation, float scale) {
    // Local scale multiplies the parent's world scale, so that is divided out: a wanted 2 under a
    // parent at 4 becomes 0.5. A parent scale of 0 cannot be divided by, and the wanted scale is
    // then used as it is.
    const Vec3 above = object.parent() ? object.parent()->worldScale() : Vec3(1);
    const Vec3 localScale(above.x == 0 ? scale : scale / above.x);
    if (object.localScale() != localScale) {
        object.SetLocalScale(localScale);
    }
    if (glm::length(object.rotation() - rotation) > 1e-6f) {
        object.SetRotation(rotation);
    }
    if (!NearlyEqual(object.position(), position)) {
        object.SetPosition(position);
    }
}

} // namespace

SCHEMA(Canvas, FIELDS(_space, order, ownOrder, distance), OPTIONAL_FIELDS(_camera));

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::OnEnable() {
    GetService<Canvases>().enabled.emplace_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(GetService<Canvases>().enabled, Ref(this));
    _batches.reset();
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    // Asking the parent first makes the topmost canvas win; one on the object itself counts when
    // there is none above.
    Canvas* above = object.parent() ? RootOf(*object.parent()) : nullptr;
    return above ? above : CanvasOn(object);
}

bool Canvas::InterruptsParent(const SceneObject& object) {
    const Canvas* canvas = CanvasOn(object);
    return canvas && (canvas->ownOrder || !canvas->enabled());
}

std::vector<Canvas*> Canvas::InDrawOrder() {
    // Each key once: finding a canvas's root and camera walks the scene, far too much for every comparison.
    using Key = std::tuple<bool, float, int, float, int>;
    std::vector<std::pair<Key, Canvas*>> keyed;
    for (const Ref<Canvas>& canvas : GetService<Canvases>().enabled) {
        if (canvas && canvas->drawsByItself()) {
            const Camera* camera = canvas->viewCamera();
            const float depth = camera ? camera->WorldToViewport(canvas->sortPoint()).z : 0;
            // Keys sort ascending, so camera and world canvases come before overlays, and lower
            // orders before higher. Depth is negated to put far canvases first: depths 10 and 5
            // give -10 and -5. The instance id settles ties.
            keyed.emplace_back(
                Key(canvas->isOverlay(), camera ? camera->order : 0.0f, canvas->order, -depth, canvas->instanceId()),
                canvas.get());
        }
    }
    std::ranges::sort(keyed, {}, &std::pair<Key, Canvas*>::first);
    std::vector<Canvas*> canvases;
    canvases.reserve(keyed.size());
    for (const auto& [key, canvas] : keyed) {
        canvases.push_back(canvas);
    }
    return canvases;
}

const Canvas& Canvas::root() const {
    return *RootOf(object());
}

bool Canvas::isOverlay() const {
    const Canvas& outermost = root();
    return outermost._space == CanvasSpace::Overlay || (outermost._space == CanvasSpace::Camera && !outermost._camera);
}

bool Canvas::drawsByItself() const {
    // A nested canvas with its own order also needs the root enabled, so disabling the root stops
    // it too.
    return &root() == this || (ownOrder && root().enabled());
}

void Canvas::SetSpace(CanvasSpace space) {
    _space = space;
    Fit();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    Fit();
}

Camera* Canvas::viewCamera() const {
    if (isOverlay()) {
        return nullptr;
    }
    if (Camera* given = root()._camera.get()) {
        return given;
    }
    // Reached by world canvases without a camera of their own: the last camera in the list that
    // has no target and sees the canvas is taken.
    const std::vector<Ref<Camera>> cameras = Camera::All();
    const auto last = std::find_if(cameras.rbegin(), cameras.rend(),
                                   [this](const Ref<Camera>& camera) { return !camera->target && IsSeenBy(*camera); });
    return last == cameras.rend() ? nullptr : last->get();
}

// Outside overlays this needs the root's camera, which a world canvas may lack: scale() and Fit()
// rule out world space before they call it.
Vec2 Canvas::screenSize() const {
    return isOverlay() ? Screen::size() : root()._camera->pixelSize();
}

float Canvas::scale() const {
    const ScreenScaler* scaler = EnabledComponent<ScreenScaler>(root().object());
    return scaler && root()._space != CanvasSpace::World ? scaler->ScaleFor(screenSize()) : 1;
}

void Canvas::Fit() {
    const Ref<UiRect> rect = object().rect();
    if (!rect || _space == CanvasSpace::World || &root() != this) {
        return;
    }
    // At least one pixel a side keeps the size above zero, as the unit below is divided by its
    // height. A 1920x1080 screen at a scale of 1.5 gives 1280x720 canvas units.
    const Vec2 size = glm::max(screenSize(), 1.0f) / scale();
    const Vec2 middle(0.5f);
    if (rect->sizeDelta() != size || rect->pivot() != middle || rect->anchorMin() != rect->anchorMax()) {
        rect->Place(middle, middle, middle, rect->anchoredPosition(), size);
    }
    if (isOverlay()) {
        // The pivot is in the middle, so half the screen size puts a corner at the world origin: a
        // 1920x1080 canvas stands at (960, 540).
        PlaceInWorld(object(), Vec3(screenSize() / 2.0f, 0), kNoRotation, scale());
        return;
    }

    // The camera is set here, since a camera canvas without one is an overlay and has returned
    // above.
    SceneObject& eye = _camera->object();
    // World units per canvas unit: a view 20 high at this distance and a canvas 1000 high give
    // 0.02, so the canvas fills the view's height.
    const float unit = _camera->ViewSizeAt(distance).y / size.y;
    if (eye.IsWithin(object())) {
        // Following a camera that it carries, the canvas would run away; the camera steps back instead.
        PlaceInWorld(object(), object().position(), object().rotation(), unit);
        eye.SetPosition(object().position() - eye.forward() * distance);
    } else {
        PlaceInWorld(object(), eye.position() + eye.forward() * distance, eye.rotation(), unit);
    }
}

bool Canvas::DrawsIn(DrawStage stage) const {
    return stage == (isOverlay() ? DrawStage::Overlay : DrawStage::Blended) && drawsByItself();
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    const Canvas& outermost = root();
    return (outermost._space == CanvasSpace::World || outermost._camera == &camera) &&
           camera.SeesLayer(outermost.object().layer());
}

Vec3 Canvas::sortPoint() const {
    return root().object().position();
}

void Canvas::PrepareToDraw(Painter& painter) {
    if (!drawsByItself()) {
        return;
    }
    // A world canvas may be seen by several cameras: it is prepared for the one that shows it on the screen, and
    // walked again for the others.
    const Camera* camera = viewCamera();
    if (!isOverlay() && !(camera && camera->activeAndEnabled() && IsSeenBy(*camera))) {
        return;
    }
    if (!_batches) {
        _batches = std::make_unique<CanvasBatches>();
    }
    _batches->Prepare(painter, camera, object(), root().object(), root()._space != CanvasSpace::World);
}

bool Canvas::CoversScreen() const {
    // An overlay's outermost rectangle is fitted to the screen.
    return isOverlay() && _batches && _batches->coversView();
}

void Canvas::Draw(Painter& painter, DrawStage) {
    // A canvas that PrepareToDraw skipped, such as a world canvas without a view camera, may have
    // no batches yet.
    if (!_batches) {
        _batches = std::make_unique<CanvasBatches>();
    }
    _batches->Draw(painter, object(), root().object(), root()._space != CanvasSpace::World);
}

} // namespace drevan
