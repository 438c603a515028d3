#pragma once

#include "engine/ui/canvas_group.h"

#include <span>
#include <vector>

namespace drevan {

class Camera;
class Graphic;

/// A graphic and how it is seen. The pointers hold until objects are next destroyed.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    /// None on an overlay.
    Camera* camera = nullptr;
    GroupState group;
};

/// The hittable graphics under a screen point, front first, except where a mask cuts them or a group lets pointers
/// pass.
std::vector<PlacedGraphic> GraphicsAt(Vec2 screenPoint);
/// The same among graphics that `GraphicsInDrawOrder` gave, for many points on a screen that has not changed since.
std::vector<PlacedGraphic> GraphicsAt(Vec2 screenPoint, std::span<const PlacedGraphic> drawOrder);

/// Every enabled graphic on an enabled canvas, back first, including the transparent and the masked.
std::vector<PlacedGraphic> GraphicsInDrawOrder();

/// The part of an object's screen bounds that the masks above it and the screen leave; none when nothing is left.
std::optional<Rect> VisibleScreenBounds(const SceneObject& object);

/// The same for any area of the screen that the object draws on, such as a text's words beyond its rectangle.
std::optional<Rect> VisibleScreenPart(const SceneObject& object, const Rect& area);

} // namespace drevan
