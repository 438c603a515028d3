#pragma once

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace drevan {

/// Base of the components that move one visual property from a base to a target value, in fixed steps.
class UIAnimation : public Component {
public:
    NESTED_ENUM(AnimMode, Clamp, PingPong, Loop);
    NESTED_ENUM(AnimProcess, Wait, Play, PlayEnd, Reverse, ReverseEnd);

    virtual void Play(bool isReverse);
    /// Unpausing a finished run ends it again, callbacks included.
    virtual void Pause(bool isPause) { _isAnimation = !isPause; }
    /// Called at the end of every `Clamp` run from now on, before the last value is written.
    void SetData(Callback<void()> closedCallback) { _closedCallback = std::move(closedCallback); }

    bool IsAnimation() const { return _isAnimation; }
    bool IsReverse() const { return _isReverse; }
    bool IsClosedCallback() const { return bool(_closedCallback); }
    AnimProcess Process() const { return _animProcess; }
    float AnimationTime() const { return _animationTime; }
    /// The place on the curve, all of which plays within the animation time. It is not clamped.
    float Rate() const;

    void OnEnable() override;
    void OnFixedStep() override;

protected:
    /// 0 is the base value and 1 the target.
    virtual void ShowBlend(float factor) = 0;

    float _animationTime = 0.5f;
    bool _isStartAnimation = false;
    bool _isAnimation = false;

private:
    COMPONENT(UIAnimation, Component);
    void EndRun();

    Curve _animationCurve = Curve::Linear(0, 0, 1, 1);
    AnimMode _mode = AnimMode::Clamp;
    Event<> _onFinishedCallback;

    bool _isReverse = false;
    AnimProcess _animProcess = AnimProcess::Wait;
    float _timeCount = 0;
    Callback<void()> _closedCallback;
};

/// What a reverse run shows until its first step.
enum class ReverseStart { Base, Target };

/// An animation of one value of type `T`.
template <class T, ReverseStart reverseStart>
class ValueAnimation : public UIAnimation {
public:
    using UIAnimation::SetData;
    /// Shows the value at once; a run goes on regardless.
    void SetData(T value) { Show(value); }
    void FlashAnim(bool target) { Show(target ? _target : _base); }
    T base() const { return _base; }
    T target() const { return _target; }

    void SetAnimationData(T base, T target) {
        _base = base;
        _target = target;
    }

    /// Unlike `Play`, this goes on from the present time and direction.
    void SetAnimationData(T base, T target, float time, bool animation) {
        SetAnimationData(base, target);
        _animationTime = time;
        _isAnimation = animation;
    }

    void Play(bool isReverse) override {
        UIAnimation::Play(isReverse);
        FlashAnim(isReverse && reverseStart == ReverseStart::Target);
    }

    void OnEnable() override {
        UIAnimation::OnEnable();
        FindTargets();
        if (_isStartAnimation) {
            Show(_base);
        }
    }

protected:
    ValueAnimation(T base, T target) : _base(base), _target(target) {}

    virtual void Show(T value) = 0;
    virtual void FindTargets() {}
    void ShowBlend(float factor) override { Show(Mix(_base, _target, factor)); }

    T _base;
    T _target;
};

/// Starts and pauses several animations at once.
class UIAnimationGroup : public Component {
public:
    void Play(bool isReverse);
    void Pause(bool isPause);

private:
    COMPONENT(UIAnimationGroup, Component);
    std::vector<Ref<UIAnimation>> _uiAnimations;
};

} // namespace drevan
