/*
 * Keeps two clocks during a hold, one for its whole length and one since the last step, and runs
 * the callback of the held direction when the second passes the current interval.
 */
#include "ui/input/long_press_controller.h"

#include "engine/core/clock.h"

namespace drevan {

void LongPressController::Initialize(float firstInterval, float secondInterval, float nextInterval, Callback<void()> up,
                                     Callback<void()> down) {
    _firstIntervalTime = firstInterval;
    _secondIntervalTime = secondInterval;
    _nextIntervalTime = nextInterval;
    upCallback = std::move(up);
    downCallback = std::move(down);
}

void LongPressController::OnLongUpRelase() {
    if (!ResetPress()) {
        upCallback();
    }
}

void LongPressController::OnLongDownRelase() {
    if (!ResetPress()) {
        downCallback();
    }
}

void LongPressController::UpdateLongPress() {
    if (_longPressMode == LongPressMode::None) {
        return;
    }
    _longPressTime += Clock::delta();
    _longPressIntervalTime += Clock::delta();
    if (_longPressIntervalTime > (_longPressTime >= _nextIntervalTime ? _secondIntervalTime : _firstIntervalTime)) {
        // Restarts from 0 and drops the excess, so a long frame gives one step and not several.
        _longPressIntervalTime = 0;
        (_longPressMode == LongPressMode::Up ? upCallback : downCallback)();
    }
}

bool LongPressController::ResetPress() {
    _longPressTime = 0;
    _longPressIntervalTime = 0;
    // Reads and clears the mode together: a release after the owner has already reset the hold
    // therefore counts as a tap.
    return std::exchange(_longPressMode, LongPressMode::None) != LongPressMode::None;
}

} // namespace drevan
