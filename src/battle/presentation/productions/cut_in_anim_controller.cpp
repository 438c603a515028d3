/*
 * Loads a unit's portrait into a cut-in and, when the animation calls for it, starts a particle
 * effect in front of the camera. SetCharacter keeps the attribute as the number of the trigger to
 * kick, so it and SetCamera have to come before the effect is due.
 */
#include "battle/presentation/productions/cut_in_anim_controller.h"

#include "battle/presentation/effects/effect_manager.h"
#include "engine/render/camera.h"
#include "units/portraits/portrait2d_behavior.h"

namespace drevan {

SCHEMA(CutInAnimController, FIELDS(behavior), HANDLERS(OnPlayEffect));
SCHEMA(VictoryCutInAnimController, FIELDS(behavior));

void CutInAnimController::SetCharacter(const MasterUnitResourceInfo& resourceInfo, UnitAttribute attribute) {
    behavior->LoadPortrait(resourceInfo, TrimmingCardType::HomeTop);
    trigger = int(attribute);
}

void CutInAnimController::OnPlayEffect() {
    if (!targetCamera) {
        return;
    }
    const SceneObject& eye = targetCamera->object();
    // Just beyond the near plane, so that the effect is not clipped: a near plane of 0.3 puts it
    // 0.4 ahead.
    const Vec3 point = eye.position() + eye.forward() * (targetCamera->nearPlane + 0.1f);
    if (const auto effect = EffectManager::Instance().CreateLumo(
            UIVFXLayer::BattleMainFrontOfUI, EffectManager::SkillCutIn, nullptr, point, eye.rotation(), Vec3(1))) {
        lumoInstance = effect->lumo;
        lumoInstance->KickTrigger(trigger);
    }
}

void VictoryCutInAnimController::SetCharacter(const MasterUnitResourceInfo& resourceInfo) {
    behavior->LoadPortrait(resourceInfo, TrimmingCardType::RaidAppear);
}

} // namespace drevan
