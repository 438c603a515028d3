#pragma once

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace drevan {

/// Base of the components that run a value from a start to an end. It plays while it is enabled, and a run that
/// does not repeat disables it at the end.
class Tweener : public Component {
public:
    NESTED_ENUM(Ease, Linear, In, Out, InOut, Back, Bounce);
    NESTED_ENUM(Repeat, Once, Loop, PingPong);

    float duration = 0.3f;
    /// Seconds before each run.
    float delay = 0;
    Ease ease = Ease::Linear;
    /// When it has keys (over time 0..1) it is applied after the ease.
    Curve curve;
    Repeat repeat = Repeat::Once;
    /// Ignores the time scale.
    bool unscaled = false;
    /// For a repeating decoration: while the player is away (`Input::away`), it ends the run it is in at its start
    /// and rests there, so that a still screen draws nothing new, until they come back.
    bool restsWhenIdle = false;

    /// At either end. The tween is disabled by then, so a listener can start it again.
    Event<> onFinished;
    /// A handler on the same object that is called after `onFinished`.
    std::string callWhenFinished;

    /// Goes on from the present factor, so it can be called every frame. With no duration it ends inside the call.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// From the start, forward.
    void Restart();

    /// These show the place at once and neither start nor stop the tween. One at rest at its start faces forward.
    void ResetToStart();
    void ResetToEnd();

    /// The progress before easing: 0 at the start, 1 at the end.
    float factor() const { return _factor; }
    void SetFactor(float factor) { _factor = Clamp01(factor); }
    bool playsForward() const { return _forward; }
    /// Shows the value at a factor, without moving the tween there.
    void Sample(float factor, bool isFinished);

    void OnEnable() override { _waited = 0; }
    // Late, so that a tween started anywhere in a frame has set its value before that frame is drawn.
    void OnLateFrame() override;

protected:
    /// `factor` is eased, and may lie a little outside 0..1.
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    /// Moves on by one frame.
    void Advance();

private:
    COMPONENT(Tweener, Component);
    void Finish();

    float _factor = 0;
    float _waited = 0;
    bool _forward = true;
};

} // namespace drevan
