/*
 * Steps a factor between 0 and 1 by the time of the frame and hands its eased value to OnUpdate,
 * where a subclass applies it. Play sets the direction and enables the component, Advance then
 * moves the factor in the late part of a frame, and Finish ends a run. Sample is the way to
 * OnUpdate for them all and leaves the factor alone.
 */
#include "engine/animation/tweener.h"

#include "engine/device/input.h"

#include <cmath>

namespace drevan {

SCHEMA(Tweener, FIELDS(duration, delay, ease, curve, repeat, unscaled, restsWhenIdle, onFinished, callWhenFinished),
       HANDLERS(PlayForward, PlayReverse, Restart, ResetToStart, ResetToEnd));

namespace {

float Eased(Tweener::Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
    case Tweener::Ease::In: return t * t * t;
    case Tweener::Ease::Out: return 1 - rest * rest * rest;
    case Tweener::Ease::InOut: return t * t * (3 - 2 * t);
    // Goes past 1 once t exceeds 1 / 2.7, then settles: t = 0.5 gives 1 - 0.25 * (1 - 1.35) =
    // 1.0875.
    case Tweener::Ease::Back: return 1 - rest * rest * (1 - 2.7f * t);
    case Tweener::Ease::Bounce: return 1 - rest * rest * std::abs(std::cos(t * t * 3.5f * kPi));
    default: return t;
    }
}

} // namespace

void Tweener::Play(bool forward) {
    _forward = forward;
    if (duration <= 0) {
        return Finish();
    }
    SetEnabled(true);
}

void Tweener::Restart() {
    ResetToStart();
    PlayForward();
}

void Tweener::ResetToStart() {
    _factor = 0;
    _waited = 0;
    // A single run now playing in reverse keeps its direction, so its next step ends it at the
    // start.
    _forward = _forward || !enabled() || repeat != Repeat::Once;
    Sample(0, false);
}

void Tweener::ResetToEnd() {
    _factor = 1;
    _waited = 0;
    Sample(1, false);
}

void Tweener::Sample(float factor, bool isFinished) {
    const float eased = Eased(ease, Clamp01(factor));
    OnUpdate(curve.keys.empty() ? eased : curve.Evaluate(eased), isFinished);
}

void Tweener::OnLateFrame() {
    Advance();
}

void Tweener::Advance() {
    const float elapsed = unscaled ? Clock::unscaledDelta() : Clock::delta();
    // The frame that uses up the delay does not move the factor; its surplus time is dropped.
    if (_waited < delay) {
        _waited += elapsed;
        return Sample(_factor, false);
    }
    if (duration <= 0) {
        return Finish();
    }

    const bool rests = restsWhenIdle && repeat != Repeat::Once && Input::away();
    if (rests && _factor == 0 && _forward) {
        return;
    }
    _factor += (_forward ? elapsed : -elapsed) / duration;
    if (_forward ? _factor >= 1 : _factor <= 0) {
        if (repeat == Repeat::Once) {
            return Finish();
        }
        const bool backAtStart = repeat == Repeat::Loop || !_forward;
        if (rests && backAtStart) {
            _factor = 0;
            _forward = true;
        } else if (repeat == Repeat::Loop) {
            _factor = Wrap(_factor, 1);
        } else {
            // Reflects the overshoot: 1.2 going forward becomes 0.8, -0.2 going back becomes 0.2.
            // The clamp covers a frame longer than a whole run.
            _factor = Clamp01(_forward ? 2 - _factor : -_factor);
            _forward = !_forward;
        }
    }
    Sample(_factor, false);
}

void Tweener::Finish() {
    _factor = _forward ? 1 : 0;
    Sample(_factor, true);
    SetEnabled(false);

    const Ref<SceneObject> owner = object();
    onFinished();
    if (owner && !callWhenFinished.empty()) {
        owner->SendToHandlers(callWhenFinished);
    }
}

} // namespace drevan
