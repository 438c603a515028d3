#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/effects/draw_layer.h"

#include <memory>
#include <optional>
#include <span>

namespace drevan {

class Camera;
class Light;
class Painter;
class RenderTexture;
class SceneObject;
class Texture;

/// The effect runtime. It draws nothing by itself: a component beside a camera calls `RenderingAll`.
namespace LumoSystem {

/// Any other call would do as well.
void Initialize();

/// Perspective cameras turn their particles towards the camera pushed last; with none, towards themselves.
void PushBillboardCamera(Ref<Camera> camera);
void PopBillboardCamera(Ref<Camera> camera);
Ref<Camera> billboardCamera();

int GetDrawLayerFlag(std::span<const eDrawLayer> layers);

struct Options {
    /// Shades the emitters that are `lit`; none: the scene's light.
    const Light* light = nullptr;
    float sceneLightScale = 1;
    float sceneAmbientScale = 1;
    /// The picture so far. Ripples bend it, and are left out without it.
    const Texture* frameCopy = nullptr;
    /// A copy of the depth of the picture, one channel of window depths as `Hidden/CopyDepth` makes it. Occluded
    /// particles fade out as they near what lies behind them, instead of being cut along it. A depth buffer itself
    /// cannot be read while it is drawn into, so one that is no such copy is left unread: the target's depth still
    /// hides the particles behind the scene.
    std::shared_ptr<RenderTexture> depth;
    /// Draws the effects upside down, for a picture that will be shown upside down; a `frameCopy` must then be
    /// upside down too.
    bool verticalReverse = false;
    /// Given a `depth`, lays the particles that lie flat onto the scene, where it lies near their plane, so that they
    /// follow uneven ground rather than being cut by it.
    bool projection = false;
    eDebugInfoType debugInfo = eDebugInfoType::Disable;
};

/// The part of `camera`'s view, in shares of it from its bottom left, that the ripples at work in the effects of those
/// layers read from `Options::frameCopy`: a copy of the picture need be made only when there is one, and hold only
/// that part.
std::optional<Rect> BentArea(const Camera& camera, int layerFlags);

/// Draws the effects of those layers, lowest layer and oldest effect first, into the painter's target.
void RenderingAll(Painter& painter, const Camera& camera, int layerFlags, const Options& options = {});

/// Where an effect must stand for `camera` to show it over an object, moved by `offset` in the world. The object may
/// be on any canvas, overlays included, and on one that another camera draws into a picture shown a pixel to a pixel.
Vec3 PointOver(const SceneObject& target, const Camera& camera, Vec3 offset = Vec3(0));

/// Gives every frame that length for effects; none returns to the scaled clock.
void SetFixedStep(std::optional<float> seconds);
float frameTime();
uint32_t NextSeed();

} // namespace LumoSystem

} // namespace drevan
