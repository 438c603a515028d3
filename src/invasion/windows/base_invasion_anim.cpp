/*
 * Plays a full-screen clip by switching its animator on, reads the clip's end from the animator
 * being switched off, then runs the stored action and hides the object.
 */
#include "invasion/windows/base_invasion_anim.h"

#include "battle/presentation/effects/effect_manager.h"
#include "engine/animation/animator.h"

namespace drevan {

SCHEMA(BaseInvasionAnim, FIELDS(animator), HANDLERS(OnClick, OnFinish));
SCHEMA(BaseDispatchAnim, FIELDS(center), HANDLERS(PlayEffectInternal));

void BaseInvasionAnim::Play() {
    object().SetActive(true);
    animator->SetEnabled(true);
}

bool BaseInvasionAnim::IsFinished() const {
    return !animator->enabled();
}

void BaseInvasionAnim::OnFinish() {
    animator->SetEnabled(false);
    OnClick();
}

void BaseInvasionAnim::OnClick() {
    // Hidden, it has run its action already.
    if (!IsFinished() || !object().active()) {
        return;
    }
    // Copied first, so that the running action stays alive even if it stores another one through
    // SetData.
    const auto callback = onClickCallback;
    callback();
    object().SetActive(false);
}

void BaseDispatchAnim::PlayEffectInternal(DispatchAnimTrigger trigger) {
    if (EffectManager::IsExist()) {
        EffectManager::Instance().PlayInvasionAnimEffect(center, {1000, 1000, 1}, int(trigger));
    }
}

} // namespace drevan
