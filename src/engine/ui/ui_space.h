#pragma once

#include "engine/core/math.h"

#include <array>
#include <optional>

namespace drevan {

class Camera;
class SceneObject;

// Screen points are pixels from the bottom left corner. A null camera means an overlay, whose world is the screen.
// All of these hold for objects flattened to a z scale of 0.

/// The camera through which an object on a canvas is seen; none on an overlay.
Camera* UiCameraOf(const SceneObject& object);

Vec2 WorldToScreen(const Camera* camera, Vec3 point);

/// Where the line of sight through a screen point meets the plane of an object's rectangle, measured from its pivot.
/// None when it does not, or the object is scaled to nothing.
std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint, const Camera* camera);
/// The same point in the world.
std::optional<Vec3> ScreenToWorld(const SceneObject& object, Vec2 screenPoint, const Camera* camera);
bool RectContains(const SceneObject& object, Vec2 screenPoint, const Camera* camera);

/// The upright rectangle on screen around an object's rectangle, seen through its own canvas.
Rect ScreenBounds(const SceneObject& object);

} // namespace drevan
