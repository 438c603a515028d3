/*
 * Shows a change of status as an icon with an animation that rises or sinks. Both forms of Set
 * pick the direction first and then the sprite.
 */
#include "battle/presentation/productions/status_disp.h"

#include "battle/presentation/effects/status_effect_info.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "ui/animation/placement_animations.h"

namespace drevan {

SCHEMA(StatusDisp, OPTIONAL_FIELDS(scaleParamAnim), FIELDS(image, _icons, abillityInvalid, abillityRevive));

void StatusDisp::Set(ConditionKind kind) {
    SetAnim(!StatusEffectInfo::IsDownEffect(kind));
    SetSpriteName(kind);
    if (kind == ConditionKind::TypeCahge && scaleParamAnim) {
        scaleParamAnim->SetEnabled(true);
        scaleParamAnim->SetData(Bind([this] { scaleParamAnim->SetEnabled(false); }));
        scaleParamAnim->Play(false);
    }
}

void StatusDisp::Set(bool isAbillityInvalid) {
    // An ability made invalid counts as a loss, so the flag is turned round: true plays the
    // sinking animation.
    SetAnim(!isAbillityInvalid);
    image->SetSprite(isAbillityInvalid ? abillityInvalid : abillityRevive);
}

void StatusDisp::SetAnim(bool isUp) {
    // OnFinish leaves the animator disabled, so a reused piece has to enable it first. The
    // direction is set last, on the rebound animator.
    animator->SetEnabled(true);
    animator->Rebind();
    animator->SetBool("up", isUp);
}

void StatusDisp::SetSpriteName(ConditionKind kind) {
    image->SetSprite(GetSprite(kind));
}

std::shared_ptr<Sprite> StatusDisp::GetSprite(ConditionKind kind) const {
    // The key is the enumerator's name exactly as spelled, TypeCahge for instance, so renaming one
    // means renaming its icon's key too.
    const auto found = _icons.find(std::string(EnumName(kind)));
    return found != _icons.end() ? found->second : nullptr;
}

void StatusDisp::ClearResourceInternal() {
    ReleasePicture(image);
}

} // namespace drevan
