#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_order.h"

#include <span>

namespace drevan {

class Camera;
class SceneObject;

struct UiHit {
    Ref<SceneObject> object;
    /// None for an overlay canvas.
    Ref<Camera> camera;
};

/// The topmost object that a pointer at this screen point would reach.
UiHit HitTest(Vec2 screenPoint);
/// The same among graphics that `GraphicsInDrawOrder` gave, for many points on a screen that has not changed since.
UiHit HitTest(Vec2 screenPoint, std::span<const PlacedGraphic> drawOrder);

/// Whether a tap on the middle of the object would land on it, or on something below it in the tree.
bool IsReachable(SceneObject& object);

} // namespace drevan
