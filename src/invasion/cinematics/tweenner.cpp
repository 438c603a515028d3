/*
 * Switches the registered tweens between out, sliding in and fully in, enabling each one before it
 * is set.
 */
#include "invasion/cinematics/tweenner.h"

#include "ui/pages/tween.h"

namespace drevan::IPV {

SCHEMA(IPVTweenner, FIELDS(m_TweenList));

void IPVTweenner::SetOnCinematic() {
    for (const auto& tween : m_TweenList) {
        if (tween) {
            tween->SetEnabled(true);
            tween->SetOnImmediate(false);
        }
    }
}

void IPVTweenner::SetOffCinamatic() {
    for (const auto& tween : m_TweenList) {
        if (tween) {
            tween->SetEnabled(true);
            tween->SetStartIn(tween->type);
        }
    }
}

void IPVTweenner::ResetCinematic() {
    // Pruned first because the loop below dereferences without a null check; the other two methods
    // skip empty references and keep them.
    std::erase_if(m_TweenList, [](const Ref<Vosk::Tween>& tween) { return !tween; });
    for (const auto& tween : m_TweenList) {
        tween->SetEnabled(true);
        tween->SetOnImmediate(true);
    }
}

} // namespace drevan::IPV
