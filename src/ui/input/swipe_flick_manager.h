#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/listeners.h"

namespace drevan {

/// Reads a drag as one of eight or four directions: all along it (a swipe) or at its end (a flick).
class SwipeFlickManager final : public Component, public DragListener {
public:
    NESTED_ENUM(ModeType, None, Swipe, Flick, FourDirectionSwipe, FourDirectionFlick, Max);
    NESTED_ENUM(DirectionType, None, Left, UpperLeft, Top, UpperRight, Right, LowerRight, Bottom, LowerLeft, Max);

    /// `direction` is the travel, in screen pixels, that counts. The callback also gets the pointer's position.
    void SetData(ModeType mode, int direction, Callback<void(DirectionType, Vec2)> callback);
    /// The last one that was read.
    DirectionType directionType() const { return _directionType; }

    void OnDragBegin(PointerEvent& event) override { _startPos = event.position; }
    void OnDrag(PointerEvent& event) override;
    void OnDragEnd(PointerEvent& event) override { Perceive(event.position); }

private:
    COMPONENT(SwipeFlickManager, Component);

    DirectionType DirectionOf(Vec2 travel) const;
    void Perceive(Vec2 endPos);

    ModeType _modeType = ModeType::None;
    DirectionType _directionType = DirectionType::None;
    Vec2 _startPos{0};
    Callback<void(DirectionType, Vec2)> _onPerceived;
    int _direction = 30;
};

} // namespace drevan
