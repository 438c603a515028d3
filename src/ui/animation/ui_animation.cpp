/*
 * Runs the clock shared by the value animations. Each fixed step adds to the time, lets `EndRun`
 * settle a run that is over, and hands the curve's value at `Rate` to `ShowBlend`.
 * `UIAnimationGroup` only passes its calls on, so its members keep their own times and modes.
 */
#include "ui/animation/ui_animation.h"

namespace drevan {

SCHEMA(UIAnimation, FIELDS(_animationTime, _isStartAnimation, _animationCurve, _mode, _onFinishedCallback),
       HANDLERS(Play, Pause));

void UIAnimation::Play(bool isReverse) {
    _isAnimation = true;
    _isReverse = isReverse;
    _timeCount = 0;
    _animProcess = isReverse ? AnimProcess::Reverse : AnimProcess::Play;
}

float UIAnimation::Rate() const {
    // With a curve ending at 2 and an animation time of 0.5, a count of 0.125 gives 0.5 forwards
    // and 1.5 in reverse. An animation time of 0 goes straight to the end.
    const float length = _animationCurve.endTime();
    const float covered = _animationTime > 0 ? length * (_timeCount / _animationTime) : length;
    return _isReverse ? length - covered : covered;
}

void UIAnimation::OnEnable() {
    _timeCount = 0;
    if (_isStartAnimation) {
        _isAnimation = true;
        _animProcess = AnimProcess::Play;
    }
}

void UIAnimation::OnFixedStep() {
    if (!_isAnimation) {
        return;
    }
    _timeCount += Clock::delta();
    if (_timeCount >= _animationTime) {
        EndRun();
    }
    // Uses the state `EndRun` left behind: `Loop` is back at the start, while `PingPong` has
    // flipped and so still shows the end it reached.
    ShowBlend(_animationCurve.Evaluate(Rate()));
}

void UIAnimation::EndRun() {
    switch (_mode) {
    case AnimMode::Clamp:
        // Cleared before the callbacks, so that one of them can start a new run with `Play`.
        _isAnimation = false;
        _animProcess = _animProcess == AnimProcess::Play ? AnimProcess::PlayEnd : AnimProcess::ReverseEnd;
        _closedCallback();
        _onFinishedCallback();
        break;
    case AnimMode::PingPong:
        _isReverse = !_isReverse;
        _animProcess = _isReverse ? AnimProcess::Reverse : AnimProcess::Play;
        _timeCount = 0;
        break;
    case AnimMode::Loop: _timeCount = 0; break;
    }
}

SCHEMA(UIAnimationGroup, FIELDS(_uiAnimations), HANDLERS(Play, Pause));

void UIAnimationGroup::Play(bool isReverse) {
    for (const auto& animation : _uiAnimations) {
        animation->Play(isReverse);
    }
}

void UIAnimationGroup::Pause(bool isPause) {
    for (const auto& animation : _uiAnimations) {
        animation->Pause(isPause);
    }
}

} // namespace drevan
