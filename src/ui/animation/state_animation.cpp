/*
 * Steps through the four timed phases and loops. `NextState` moves on and stamps the start time,
 * while `OnFrame` measures real time against the phase's length and reports the fades.
 */
#include "ui/animation/state_animation.h"

namespace drevan {

SCHEMA(StateAnimation);

void StateAnimation::SetData(float inWaitTime, float inTime, float outWaitTime, float outTime,
                             Callback<void(float)> updateCallback, Callback<void()> finishCallback) {
    _lengths = {inWaitTime, inTime, outWaitTime, outTime};
    _onUpdateCallback = std::move(updateCallback);
    _onFinishCallback = std::move(finishCallback);
    SetEnabled(true);
    _state = State::None;
    // Must come last: if all four lengths are 0, this runs straight through to the finish
    // callback.
    NextState();
}

void StateAnimation::NextState() {
    _state = _state == State::Finish ? State::None : State(int(_state) + 1);
    // `_phase` stays `Out` here, so the next two frames each report 0 again, the first moving to
    // `None` and the second on to `Wait`.
    if (_state == State::Finish) {
        _onFinishCallback();
    } else if (_state != State::None) {
        _phase = _state;
        _startTime = Clock::realTime();
        if (_lengths[size_t(_phase)] <= 0) {
            NextState();
        }
    }
}

void StateAnimation::OnFrame() {
    if (_phase == State::None) {
        return;
    }
    const float length = _lengths[size_t(_phase)];
    const float elapsed = float(Clock::realTime() - _startTime);
    const float progress = length > 0 ? Clamp01(elapsed / length) : 1;
    if (_phase == State::In || _phase == State::Out) {
        _onUpdateCallback(_phase == State::In ? progress : 1 - progress);
    }
    // Comes after the report, so a timed fade ends on exactly 1 or 0.
    if (elapsed >= length) {
        NextState();
    }
}

} // namespace drevan
