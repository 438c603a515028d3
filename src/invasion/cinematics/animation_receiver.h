#pragma once

#include "engine/scene/component.h"
#include "units/enums/invasion_side.h"

#include <map>

namespace drevan {

class Animator;
class Text;
class TweenPositionX;
class TweenPositionY;
class VertexGradient;

namespace InvasionPVActivity {
class IPVActivityBase;
}

/// Sits beside an animator that a cinematic plays: starts its animations by number, tells whether one still runs
/// together with the events it started, and turns the animation's calls into events of the cinematics.
class IPVAnimationEventReceiver : public Component {
public:
    static constexpr const char* INDEX_ANIMTRIGGER = "animTrigger";
    static constexpr const char* INDEX_ANIMKEY = "animIndex";
    static constexpr int INVALID_INDEX = -1;

    /// Ends what played before, calling its end action.
    void PlayAnimation(std::shared_ptr<InvasionPVActivity::IPVActivityBase> activity, int animIndex,
                       Callback<void()> callback);
    /// For a production that starts by itself.
    void PlayAnimation(std::shared_ptr<InvasionPVActivity::IPVActivityBase> activity, Callback<void()> callback);
    /// Calls the end action, which stays stored.
    void StopAnimation();
    void SetCallback(Callback<void()> callback) { m_AnimationCallback = std::move(callback); }

    /// Until it has been seen playing, has played its state through, and every event it started has ended.
    bool IsAnimation();
    bool IsPlayingEvent() const { return EventCount > 0; }
    bool IsPlaying() const { return _isPlaying; }
    int EventCount = 0;

    // Called by the animation at its frames.

    /// Starts that event of the cinematics beside the animation, for a child of its activity.
    void PlayEvent(int eventId);
    void PlaySe(int seId);
    void IncrementEventCount() { ++EventCount; }
    void DecrementEventCount() { --EventCount; }
    /// Whether there are cinematics to start events in.
    static bool IsPlayEvent();

private:
    COMPONENT(IPVAnimationEventReceiver, Component);

    bool _isPlaying = false;
    std::shared_ptr<InvasionPVActivity::IPVActivityBase> m_IPV;
    Callback<void()> m_AnimationCallback;
};

/// A raid's damage on a ward: it flies off with a bounce, in its side's colour, and then removes itself.
class IPVBoundingNumber : public Component {
public:
    static const std::map<InvasionSide, Color> COLOR_AFFILIATION;

    void PlayBounding(float from_x, float from_y, float to_x, float to_y, int value);
    /// A side without a colour leaves the colours as they are.
    void SetColor(InvasionSide affiliation);
    void OnFinish();

private:
    COMPONENT(IPVBoundingNumber, Component);

    Ref<TweenPositionX> m_TweenPositionX;
    /// Its curve makes the bounce, and its end the number's.
    Ref<TweenPositionY> m_TweenPositionY;
    Ref<Text> m_DamageNumber;
    Ref<VertexGradient> m_GradientColor;
};

} // namespace drevan
