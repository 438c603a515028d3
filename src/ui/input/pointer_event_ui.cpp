/*
 * Maps screen points and vectors into the object's own rectangle, using the camera of the press.
 */
#include "ui/input/pointer_event_ui.h"

#include "engine/ui/ui_space.h"

namespace drevan {

SCHEMA(PointerEventUI);

Vec2 PointerEventUI::ScreenPointToVirtualPoint(Vec2 screenPosition, const PointerEvent& eventData) const {
    return ScreenToLocal(object(), screenPosition, eventData.pressCamera.get()).value_or(Vec2(0));
}

Vec2 PointerEventUI::ScreenVectorToVirtualVector(Vec2 screenVector, const PointerEvent& eventData) const {
    // Subtracting the mapped origin cancels the rectangle's offset, which a vector must not carry.
    return ScreenPointToVirtualPoint(screenVector, eventData) - ScreenPointToVirtualPoint(Vec2(0), eventData);
}

} // namespace drevan
