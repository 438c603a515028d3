/*
 * Sets a deadline when the primary pointer goes down and checks it every frame, so the long press
 * fires during the hold.
 */
#include "ui/input/long_press.h"

namespace drevan {

SCHEMA(LongPress, FIELDS(_onLongPress, _onRelese, _callTime));

void LongPress::OnPointerDown(PointerEvent& event) {
    if (event.primary()) {
        _pressed = true;
        _nextTime = Clock::realTime() + _callTime;
    }
}

void LongPress::OnPointerUp(PointerEvent& event) {
    if (event.primary()) {
        _pressed = false;
        _onRelese();
    }
}

void LongPress::OnFrame() {
    if (_pressed && Clock::realTime() > _nextTime) {
        // Cleared before the callback, so one press fires once.
        _pressed = false;
        _onLongPress();
    }
}

} // namespace drevan
