#pragma once

#include "engine/render/drawable.h"

#include <memory>

namespace drevan {

class CanvasBatches;

/// Overlay: over all cameras; world units are screen pixels.
/// Camera: fills the view of its camera, at `distance` from it; with no camera it is an overlay.
/// World: stands where its object is, for every camera that sees its layer.
ENUM(CanvasSpace, Overlay, Camera, World);

/// Draws the graphics below its object, parents before children and siblings in order. The outermost canvas decides
/// space, camera and size. One inside another matters only with `ownOrder`, or by hiding its graphics when disabled.
class Canvas final : public Drawable {
public:
    Canvas();
    ~Canvas() override;

    /// The outermost canvas on or above an object, enabled or not; none if there is none.
    static Canvas* RootOf(const SceneObject& object);
    /// Whether the canvas around an object leaves it out: it has a canvas that is disabled or has its own order.
    static bool InterruptsParent(const SceneObject& object);
    /// The canvases that draw by themselves, from back to front.
    static std::vector<Canvas*> InDrawOrder();

    /// A higher order is in front, among the overlays or among the canvases of one camera.
    int order = 0;
    /// Takes a nested canvas out of its parent's order, and out of the masks around it.
    bool ownOrder = false;
    float distance = 100;

    CanvasSpace space() const { return _space; }
    void SetSpace(CanvasSpace space);
    Ref<Camera> camera() const { return _camera; }
    void SetCamera(Ref<Camera> camera);
    bool isOverlay() const;

    /// The camera through which the screen shows this canvas; none for an overlay.
    Camera* viewCamera() const;
    /// Screen pixels per canvas unit; 1 in world space.
    float scale() const;
    /// Sizes and places an outermost canvas for the screen. Happens by itself when it is enabled and in every frame.
    void Fit();

    bool DrawsIn(DrawStage stage) const override;
    bool IsSeenBy(const Camera& camera) const override;
    int sortOrder() const override { return order; }
    Vec3 sortPoint() const override;
    void PrepareToDraw(Painter& painter) override;
    bool CoversScreen() const override;
    void Draw(Painter& painter, DrawStage stage) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    COMPONENT(Canvas, Drawable);

    const Canvas& root() const;
    bool drawsByItself() const;
    Vec2 screenSize() const;

    CanvasSpace _space = CanvasSpace::Overlay;
    Ref<Camera> _camera;
    std::unique_ptr<CanvasBatches> _batches;
};

} // namespace drevan
