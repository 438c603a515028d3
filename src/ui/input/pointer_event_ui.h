#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/listeners.h"

namespace drevan {

/// Base of controls that read pointer events in the units of their own rectangle.
class PointerEventUI : public Component {
public:
    /// From the pivot; (0, 0) when the point misses the rectangle's plane.
    Vec2 ScreenPointToVirtualPoint(Vec2 screenPosition, const PointerEvent& eventData) const;
    Vec2 ScreenVectorToVirtualVector(Vec2 screenVector, const PointerEvent& eventData) const;

private:
    COMPONENT(PointerEventUI, Component);
};

} // namespace drevan
