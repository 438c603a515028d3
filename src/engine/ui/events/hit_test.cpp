/*
 * Finds what a pointer hits by walking the graphics at a point and taking the first that the
 * enabled filters on its object and ancestors accept. IsReachable makes the same test at the
 * centre of an object's visible bounds.
 */
#include "engine/ui/events/hit_test.h"

#include "engine/render/camera.h"
#include "engine/ui/events/listeners.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_order.h"

namespace drevan {

namespace {

bool PassesFilters(Ref<SceneObject> object, Vec2 screenPoint, Camera* camera) {
    for (; object; object = object->parent()) {
        for (const auto& component : object->componentList()) {
            auto* filter = component->enabled() ? dynamic_cast<HitFilter*>(component.get()) : nullptr;
            if (filter && !filter->IsRaycastLocationValid(screenPoint, camera)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

UiHit HitTest(Vec2 screenPoint) {
    return HitTest(screenPoint, GraphicsInDrawOrder());
}

UiHit HitTest(Vec2 screenPoint, std::span<const PlacedGraphic> drawOrder) {
    // A graphic that a filter refuses does not block the point; the next one is tried.
    for (const PlacedGraphic& placed : GraphicsAt(screenPoint, drawOrder)) {
        if (PassesFilters(placed.graphic->object(), screenPoint, placed.camera)) {
            return {placed.graphic->object(), placed.camera};
        }
    }
    return {};
}

bool IsReachable(SceneObject& object) {
    const std::optional<Rect> bounds = VisibleScreenBounds(object);
    // Without visible bounds the answer is false. A hit on a label inside a button counts for the
    // button.
    const Ref<SceneObject> hit = bounds ? HitTest(bounds->center()).object : nullptr;
    return hit && hit->IsWithin(object);
}

} // namespace drevan
