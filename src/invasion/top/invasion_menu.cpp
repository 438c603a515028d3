/*
 * Moves the menu's rail along with the base class's buttons and turns the arrow to match.
 * `isToOut` records the direction last asked for, and `OnFinishAnim` reads it, so it has to be set
 * before that call.
 */
#include "invasion/top/invasion_menu.h"

#include "assets/sound/sound_manager.h"
#include "engine/animation/tweens.h"
#include "ui/pages/page_navigator.h"

namespace drevan {

SCHEMA(InvasionMenu, FIELDS(_rectAnim, _arrowUI), HANDLERS(OnClickToHome));

void InvasionMenu::OnCreate() {
    Super::OnCreate();
    _rectAnim->onFinished.Add(Bind(&InvasionMenu::OnFinishAnim));
}

void InvasionMenu::InitAnim() {
    Super::InitAnim();
    const float duration = _rectAnim->duration;
    // With no duration the reverse run serves to put the rail in without a visible slide; the real
    // duration is put back for later runs.
    _rectAnim->duration = 0;
    _rectAnim->PlayReverse();
    _rectAnim->duration = duration;
    isToOut = false;
    OnFinishAnim();
}

void InvasionMenu::AnimPlay(bool forward) {
    Super::AnimPlay(forward);
    _rectAnim->Play(forward);
    // The arrow is not turned here but by the rail's finish callback, once the slide has ended.
    isToOut = forward;
}

void InvasionMenu::ForceClose() {
    if (!isOut()) {
        return;
    }
    Super::ForceClose();
    _rectAnim->ResetToStart();
    _rectAnim->SetEnabled(false);
    isToOut = false;
    OnFinishAnim();
}

void InvasionMenu::OnFinishAnim() {
    // A negative x scale mirrors the arrow.
    _arrowUI->SetLocalScale(isToOut ? Vec3(-1, 1, 1) : Vec3(1, 1, 1));
}

void InvasionMenu::SetInivasion() {
    for (const Ref<PositionTween>& tween : _buttonAnims) {
        tween->ResetToEnd();
    }
}

void InvasionMenu::SetInivasionClose() {
    for (const Ref<PositionTween>& tween : _buttonAnims) {
        tween->ResetToStart();
    }
}

void InvasionMenu::OnClickToHome() {
    Sound().PlaySeOk();
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().ToHomeTop();
    }
    CloseMenu();
    isToOut = false;
    OnFinishAnim();
}

} // namespace drevan
