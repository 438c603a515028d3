#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_texture.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace drevan {

class Painter;

/// What a camera does to its target before it draws. `Sky` is the atmosphere's sky over the background colour;
/// `Depth` keeps the picture and forgets its depth.
ENUM(CameraClear, Sky = 1, Color, Depth, Nothing);

/// A half-line in the world.
struct SightLine {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// Draws what stands before it (along its object's +z) into the screen or a texture. Scale does not affect it.
/// Screen points are in pixels of the target and viewport points in 0..1, both from the bottom left corner;
/// their z is the distance along the camera's axis, negative behind it.
class Camera : public Component {
public:
    /// The enabled cameras on active objects, in drawing order.
    static std::vector<Ref<Camera>> All();
    /// The first of them that has `isMain`, or none.
    static Ref<Camera> Main();

    bool isMain = false;
    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height of an orthographic view, in world units.
    float halfHeight = 5;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    /// Cameras draw from the lowest order to the highest.
    float order = 0;
    CameraClear clear = CameraClear::Sky;
    Color background{0, 0, 0, 1};
    /// Bit n set: objects of layer n are drawn.
    int32_t layerMask = -1;
    /// None: the screen.
    std::shared_ptr<RenderTexture> target;
    /// A depth buffer to use in place of the target's own.
    std::shared_ptr<RenderTexture> depthTarget;

    bool SeesLayer(int layer) const { return (static_cast<uint32_t>(layerMask) >> (layer & 31) & 1) != 0; }
    Vec2 pixelSize() const;
    float aspect() const;
    /// Width and height of what is seen at a distance, in world units.
    Vec2 ViewSizeAt(float distance) const;
    Mat4 worldToView() const;
    Mat4 viewToClip() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const;
    /// Starts on the near plane.
    SightLine LineThrough(Vec2 screenPoint) const;
    /// Where the line through a screen point meets a plane; none when it runs beside it or away from it.
    std::optional<Vec3> ScreenToPlane(Vec2 screenPoint, Vec3 pointOnPlane, Vec3 normal) const;

private:
    COMPONENT(Camera, Component);
    RosterEntry<Camera> _entry{*this};
};

/// For components beside a camera that act around its drawing. Like all drawing, it happens only with a window.
class CameraListener {
public:
    virtual ~CameraListener() = default;
    virtual void OnBeforeRender(Camera&) {}
    /// The camera's picture, depth and view are still current, and its filters have not run yet.
    virtual void OnAfterRender(Camera&, Painter&) {}
};

/// For components beside a camera that rework its picture. Enabled ones run in component order.
class ImageFilter {
public:
    virtual ~ImageFilter() = default;
    /// Must fill `destination`. The first filter's `source` also holds the scene's depth.
    virtual void OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) = 0;
    /// Whether it reworks the picture where it lies, and so is given one texture as both `source` and `destination`.
    /// Coming first, it saves the scene a picture of its own: the camera draws straight into its target.
    virtual bool worksInPlace() const { return false; }
};

} // namespace drevan
