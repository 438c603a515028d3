/*
 * Plays an animation for an activity and reports through polling whether it is still running,
 * including the events it set off. PlayEvent raises EventCount for an event that started and hands
 * over a callback that lowers it again; IsAnimation reads that count together with the animator's
 * state. The bounding number is separate: it moves a value between two points and then destroys
 * its own object.
 */
#include "invasion/cinematics/animation_receiver.h"

#include "engine/animation/animator.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/text.h"
#include "invasion/cinematics/activity_objects.h"
#include "invasion/cinematics/pv_manager.h"
#include "invasion/cinematics/tasks.h"
#include "ui/animation/float_tweens.h"

namespace drevan {

SCHEMA(IPVAnimationEventReceiver, HANDLERS(PlayEvent, PlaySe, IncrementEventCount, DecrementEventCount));
SCHEMA(IPVBoundingNumber, FIELDS(m_TweenPositionX, m_TweenPositionY, m_DamageNumber), OPTIONAL_FIELDS(m_GradientColor),
       HANDLERS(OnFinish));

void IPVAnimationEventReceiver::PlayAnimation(std::shared_ptr<InvasionPVActivity::IPVActivityBase> activity,
                                              int animIndex, Callback<void()> callback) {
    // Stores the activity and ends the previous run before the animator is triggered. Without an
    // animator that is all that happens.
    PlayAnimation(std::move(activity), std::move(callback));
    if (const Ref<Animator> animator = object().GetComponent<Animator>()) {
        if (!animator->initialized()) {
            animator->Rebind();
        }
        animator->RaiseFlag(INDEX_ANIMTRIGGER);
        animator->SetInt(INDEX_ANIMKEY, animIndex);
    }
}

void IPVAnimationEventReceiver::PlayAnimation(std::shared_ptr<InvasionPVActivity::IPVActivityBase> activity,
                                              Callback<void()> callback) {
    // Must come before the assignments: it calls the previous callback and clears m_IPV, so run
    // later it would end the new animation at once.
    StopAnimation();
    m_IPV = std::move(activity);
    m_AnimationCallback = std::move(callback);
}

void IPVAnimationEventReceiver::StopAnimation() {
    _isPlaying = false;
    m_IPV = nullptr;
    m_AnimationCallback();
}

// Polling changes state: the first call that sees a clip sets _isPlaying and returns true. Until
// then a missing clip counts as not started yet, so the answer is also true. Afterwards the clip
// must reach time 1 and the events must end: at time 1 with EventCount 1 it is still true, and
// with 0 it is false.
bool IPVAnimationEventReceiver::IsAnimation() {
    const Ref<Animator> animator = object().GetComponent<Animator>();
    const StateStatus state = animator ? animator->currentState(0) : StateStatus();
    if (!state.hasClip) {
        return !_isPlaying || EventCount >= 1;
    }
    if (_isPlaying && EventCount <= 0) {
        return state.normalizedTime < 1;
    }
    _isPlaying = true;
    return true;
}

void IPVAnimationEventReceiver::PlayEvent(int eventId) {
    const Ref<InvasionPVManager> ipv = InvasionPVManager::Existing();
    if (!ipv) {
        return;
    }
    // The event gets a child copy, so moving its ward index does not disturb this animation's
    // activity.
    auto activity = m_IPV ? m_IPV->CloneChild() : nullptr;
    // Only an event that started is waited for: one that the table lacks would never end.
    if (ipv->PlayEvent(eventId, std::move(activity), Bind(&IPVAnimationEventReceiver::DecrementEventCount))) {
        IncrementEventCount();
    }
}

// Sounds do not raise EventCount, so IsAnimation does not wait for them.
void IPVAnimationEventReceiver::PlaySe(int seId) {
    if (const Ref<InvasionPVManager> ipv = InvasionPVManager::Existing()) {
        auto sound = std::make_shared<InvasionPVTaskQueue::IPVPlaySe>();
        sound->m_SeId = SeId(seId);
        ipv->PlayEvent(std::move(sound));
    }
}

bool IPVAnimationEventReceiver::IsPlayEvent() {
    return InvasionPVManager::IsExist();
}

const std::map<InvasionSide, Color> IPVBoundingNumber::COLOR_AFFILIATION = {
    {InvasionSide::Drevan, Color(1, 0, 0, 1)},
    {InvasionSide::Human, Color(0, 0, 1, 1)},
};

void IPVBoundingNumber::PlayBounding(float from_x, float from_y, float to_x, float to_y, int value) {
    m_TweenPositionX->from = from_x;
    m_TweenPositionX->to = to_x;
    m_TweenPositionY->from = from_y;
    m_TweenPositionY->to = to_y;
    m_DamageNumber->SetText(std::to_string(value));
    // Just the vertical tween ends the number, so a longer horizontal one is cut short. The
    // handler is added before the restart so that it is in place when the tween runs.
    m_TweenPositionY->onFinished.Add(Bind(&IPVBoundingNumber::OnFinish));
    m_TweenPositionX->Restart();
    m_TweenPositionY->Restart();
}

// A side without a colour, such as None, leaves the gradient as it was.
void IPVBoundingNumber::SetColor(InvasionSide affiliation) {
    const auto colour = COLOR_AFFILIATION.find(affiliation);
    // The number's gradient runs from top to bottom only: the side's colour takes its lower end, where a corner
    // gradient would take its right and lower edges.
    if (colour != COLOR_AFFILIATION.end() && m_GradientColor) {
        m_GradientColor->bottom = colour->second;
    }
}

// Removes the whole object, not just this component.
void IPVBoundingNumber::OnFinish() {
    Destroy(object());
}

} // namespace drevan
