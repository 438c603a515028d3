/*
 * Walks the object tree in two directions to tell what is drawn and what can be touched. Going
 * down, each canvas's tree is listed parent before child, with the camera and group state carried
 * along; hit tests read that list backwards, so what is drawn last answers first. Going up, the
 * masks above an object are gathered, and both the hit tests and the visible bounds are cut by
 * them.
 */
#include "engine/ui/ui_order.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/enabled_component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/masks.h"
#include "engine/ui/ui_space.h"

#include <algorithm>
#include <ranges>

namespace drevan {
namespace {

// A shape mask needs an enabled graphic beside it to count; a clip rectangle works alone.
bool Masks(const SceneObject& object) {
    return EnabledComponent<ClipRect>(object) ||
           (EnabledComponent<ShapeMask>(object) && EnabledComponent<Graphic>(object));
}

/// The masks that cut an object, innermost first.
std::vector<const SceneObject*> MasksAround(const SceneObject& object) {
    std::vector<const SceneObject*> masks;
    if (const Graphic* graphic = EnabledComponent<Graphic>(object); graphic && !graphic->clippable()) {
        return masks;
    }
    // The climb starts at the parent, so an object's own mask never cuts itself. The interruption
    // is tested before each step up: an interrupting object still masks what is below it, but
    // nothing above it does.
    for (const SceneObject* inner = &object; inner->parent() && !Canvas::InterruptsParent(*inner);) {
        inner = inner->parent().get();
        if (Masks(*inner)) {
            masks.push_back(inner);
        }
    }
    return masks;
}

void Collect(std::vector<PlacedGraphic>& found, const SceneObject& object, Camera* camera, const GroupState& group) {
    if (Graphic* graphic = EnabledComponent<Graphic>(object)) {
        found.push_back({graphic, camera, group});
    }
    for (const std::unique_ptr<SceneObject>& child : object.childList()) {
        // An interrupting child is left out with its whole subtree, as it does not belong to this
        // canvas's order.
        if (child->active() && !Canvas::InterruptsParent(*child)) {
            Collect(found, *child, camera, group.Within(*child));
        }
    }
}

bool IsHit(const PlacedGraphic& placed, Vec2 screenPoint) {
    const SceneObject& object = placed.graphic->object();
    const auto contains = [&](const SceneObject* area) { return RectContains(*area, screenPoint, placed.camera); };
    return placed.graphic->hittable && placed.group.blocksInput && contains(&object) &&
           std::ranges::all_of(MasksAround(object), contains);
}

} // namespace

std::vector<PlacedGraphic> GraphicsInDrawOrder() {
    std::vector<PlacedGraphic> found;
    for (const Canvas* canvas : Canvas::InDrawOrder()) {
        Camera* camera = canvas->viewCamera();
        if (canvas->isOverlay() || (camera && camera->activeAndEnabled() && canvas->IsSeenBy(*camera))) {
            Collect(found, canvas->object(), camera, EffectiveGroup(canvas->object()));
        }
    }
    return found;
}

std::vector<PlacedGraphic> GraphicsAt(Vec2 screenPoint) {
    return GraphicsAt(screenPoint, GraphicsInDrawOrder());
}

std::vector<PlacedGraphic> GraphicsAt(Vec2 screenPoint, std::span<const PlacedGraphic> drawOrder) {
    std::vector<PlacedGraphic> found;
    for (const PlacedGraphic& placed : drawOrder | std::views::reverse) {
        if (IsHit(placed, screenPoint)) {
            found.push_back(placed);
        }
    }
    return found;
}

std::optional<Rect> VisibleScreenBounds(const SceneObject& object) {
    return VisibleScreenPart(object, ScreenBounds(object));
}

std::optional<Rect> VisibleScreenPart(const SceneObject& object, const Rect& area) {
    // Starting from the screen's rectangle also trims objects that have no mask.
    Rect visible = area.Intersection(Rect::FromCorners(Vec2(0), Screen::size()));
    for (const SceneObject* mask : MasksAround(object)) {
        // Masks count here by their upright bounds, so under a rotated mask the result can be
        // larger than what is really seen, whereas IsHit tests the rectangle itself.
        visible = visible.Intersection(ScreenBounds(*mask));
    }
    return visible.empty() ? std::nullopt : std::optional(visible);
}

} // namespace drevan
