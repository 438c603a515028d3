#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/listeners.h"

namespace drevan {

class HomeTopButton;

/// Four buttons on an ellipse, turned by dragging or by two arrows. They settle on a quarter turn.
class LoopButtonManager final : public Component, public DragListener {
public:
    NESTED_ENUM(Pos, Front, Right, Back, Left, PosNum);

    /// Degrees, 0..360.
    float angle() const { return _deg; }

    void OnClickLeftButton() { Spin(1); }
    void OnClickRightButton() { Spin(-1); }
    /// Turns by that many degrees.
    void MoveButtonPosition(float move);
    /// Both take a screen position, and go by its distance from the last drag event.
    void Move(Vec2 dragPos);
    void Release(Vec2 releasePos);
    void StopReleaseMove();

    void OnDragBegin(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnDragEnd(PointerEvent& event) override;

private:
    COMPONENT(LoopButtonManager, Component);
    void OnFrame() override;
    void Spin(float way);

    std::vector<Ref<HomeTopButton>> _buttons;
    std::vector<Ref<UiRect>> _buttonRect;
    Vec2 _startPos{0};
    float _deg = 0;
    /// Degrees a frame.
    float _releaseMove = 0;
    /// Settling on a quarter turn.
    bool _isReachMove = false;
};

} // namespace drevan
