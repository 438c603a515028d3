/*
 * Places the buttons on an ellipse from one shared angle, _deg. Drags turn it directly; arrows and
 * releases only set a speed in _releaseMove, which OnFrame applies and slows down. Once slow
 * enough, the motion goes over to settling, marked by _isReachMove, and ends close to a multiple
 * of 90 degrees.
 */
#include "ui/widgets/loop_button_manager.h"

#include "data/run/tutorial_state.h"
#include "engine/scene/ui_rect.h"
#include "ui/widgets/home_top_button.h"
#include "ui/widgets/ui_sound_link.h"

#include <cmath>

namespace drevan {

SCHEMA(LoopButtonManager, FIELDS(_buttons, _buttonRect), HANDLERS(OnClickLeftButton, OnClickRightButton));

namespace {

// Degrees for each pixel.
constexpr float kDragMoveSpeed = 0.3f;
constexpr float kReleaseMoveSpeed = 0.15f;
// Degrees a frame.
constexpr float kArrowSpeed = 18;
// Degrees a frame: the speed at which coasting turns into settling, and the speed settling starts
// with.
constexpr float kReachMoveSpeed = 2;
// The share of the speed that is kept from one frame to the next.
constexpr float kDeceleration = 0.8f;
constexpr float kQuarter = 90;

} // namespace

void LoopButtonManager::Spin(float way) {
    UiSoundLink::Play(UiSoundLink::Effect::Swipe);
    // Slowing by 0.8 a frame, 18 coasts for about 82 degrees, and settling adds the rest of a
    // quarter turn.
    _releaseMove = way * kArrowSpeed;
}

void LoopButtonManager::MoveButtonPosition(float move) {
    _deg = Wrap(_deg + move, 360);
    for (size_t i = 0; i < _buttonRect.size(); ++i) {
        const float degrees = Wrap(float(i) * kQuarter + _deg, 360);
        const float radians = degrees * kDegreesToRadians;
        // 90 degrees is the lowest point, (0, -90), and the front; 270 is the back, at (0, 30).
        _buttonRect[i]->SetAnchoredPosition({std::cos(radians) * 230, std::sin(radians) * -60 - 30});
        // The back of the ellipse cannot be pressed. There must be a button for each rectangle, as
        // at() throws otherwise.
        _buttons.at(i)->SetInteractable(degrees <= 200 || degrees >= 340);
        if (degrees > 45 && degrees < 135) {
            // Later siblings are drawn on top, so the front button covers its neighbours and the
            // back one goes beneath them.
            _buttonRect[i]->object().MakeLastSibling();
        } else if (degrees > 225 && degrees < 315) {
            _buttonRect[i]->object().MakeFirstSibling();
        }
    }
}

void LoopButtonManager::Move(Vec2 dragPos) {
    MoveButtonPosition((_startPos.x - dragPos.x) * kDragMoveSpeed);
    StopReleaseMove();
}

void LoopButtonManager::Release(Vec2 releasePos) {
    _releaseMove = (_startPos.x - releasePos.x) * kReleaseMoveSpeed;
    // A release 13 pixels from the last drag event gives 1.95 and settles; 14 pixels give 2.1 and
    // coast.
    if (std::abs(_releaseMove) <= kReachMoveSpeed) {
        _isReachMove = true;
        // The remainder picks the way: 30 degrees past a quarter turns back, 60 turns on.
        _releaseMove = Wrap(_deg, kQuarter) < kQuarter / 2 ? -kReachMoveSpeed : kReachMoveSpeed;
    }
}

void LoopButtonManager::StopReleaseMove() {
    _releaseMove = 0;
    _isReachMove = false;
}

void LoopButtonManager::OnDragBegin(PointerEvent& event) {
    if (!IsTutorialUser()) {
        UiSoundLink::Play(UiSoundLink::Effect::Swipe);
        _startPos = event.position;
    }
}

void LoopButtonManager::OnDrag(PointerEvent& event) {
    if (!IsTutorialUser()) {
        Move(event.position);
        // Each event measures from the one before, so the angle grows by steps and is not counted
        // twice.
        _startPos = event.position;
    }
}

void LoopButtonManager::OnDragEnd(PointerEvent& event) {
    if (!IsTutorialUser()) {
        Release(event.position);
    }
}

void LoopButtonManager::OnFrame() {
    if (_releaseMove == 0 && !_isReachMove) {
        return;
    }
    MoveButtonPosition(_releaseMove);
    const float speed = std::abs(_releaseMove);
    // Settling moves at most 2 degrees a frame, so it cannot jump over this window of 3.
    if (_isReachMove && Wrap(_deg, kQuarter) < 3) {
        StopReleaseMove();
    } else if (_isReachMove) {
        // Without the floor of 1, steps shrinking from 2 would add up to 10 degrees at most and
        // could stop short of the quarter.
        _releaseMove = std::copysign(std::max(1.0f, speed * kDeceleration), _releaseMove);
    } else if (speed <= kReachMoveSpeed) {
        _isReachMove = true;
        _releaseMove = std::copysign(kReachMoveSpeed, _releaseMove);
    } else {
        _releaseMove *= kDeceleration;
    }
}

} // namespace drevan
