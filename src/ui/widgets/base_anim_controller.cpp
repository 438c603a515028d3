/*
 * Starts, stops and ends a production whose animator is optional. OnFinish tells its callback
 * first, then freezes the animator and destroys the object, whereas Stop only freezes and hides
 * the animator and calls nobody back.
 */
#include "ui/widgets/base_anim_controller.h"

#include "engine/animation/animator.h"

namespace drevan {

SCHEMA(BaseAnimController, OPTIONAL_FIELDS(animator, root), HANDLERS(OnStart, OnFinish, Stop, CallFinishCallback));

void BaseAnimController::SetSpeed(float speed) {
    if (animator) {
        animator->speed = speed;
    }
}

void BaseAnimController::SetEnableAnimator(bool isEnable) {
    if (animator) {
        animator->SetEnabled(isEnable);
    }
}

void BaseAnimController::CallAndForget(Callback<void()>& callback) {
    callback.CallOnce();
    // Emptying it lets go of what the callback captured, and a repeated start or finish does not
    // run it again.
    callback = nullptr;
}

void BaseAnimController::OnStart() {
    object().SetActive(true);
    CallAndForget(animStartCallBack);
}

void BaseAnimController::OnFinish() {
    CallAndForget(animFinishCallBack);
    SetSpeed(0);
    Destroy(object());
}

void BaseAnimController::Stop() {
    SetSpeed(0);
    if (animator) {
        animator->object().SetActive(false);
    }
}

} // namespace drevan
