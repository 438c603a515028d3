/*
 * Advances a unit by logic steps and shows the result in frames. UpdateLogic changes numbers:
 * place, velocity, idle blends and the motion script. OnFrame hands blends and states to the
 * animators and picks the shadow objects, and OnLateFrame writes place, turn, scale and visibility
 * to the objects before it places the shadow. While isCutscene is set, OnLateFrame leaves the
 * unit's transform and visibility alone, but the shadow still follows.
 */
#include "battle/presentation/characters/chara_actor.h"
#include "battle/presentation/models/weapon.h"
#include "battle/presentation/springs/simple_spring_manager.h"
#include "battle/rules/battle_param.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/shadows.h"
#include "units/master/master_unit_resource_info.h"
#include "units/weapons/weapon_param.h"

namespace drevan {
namespace {

/// The share of the way that the home place and the idle blends go in a step.
constexpr float kApproachRate = 0.1f;

// A script that says DEFAULT leaves the choice to the unit's usual setting; TRUE shows the weapon
// against that setting, and other values hide it.
bool ShowsWeapon(MotionScript::WeaponActive scripted, EquipVisibleType usual) {
    using Active = MotionScript::WeaponActive;
    return scripted == Active::DEFAULT ? usual == EquipVisibleType::Display : scripted == Active::TRUE;
}

} // namespace

void CharaActor::UpdateLogic() {
    // A hidden unit stands still altogether: its physics, blends and script wait until it is
    // visible again.
    if (!isVisible) {
        return;
    }
    Super::UpdateLogic();
    UpdatePhysics();
    SetAwakingDisp(GetAwakingStat());
    if (!_isAwakingDisp) {
        SetAwakingMotionScript(false);
    }
    // Each step covers a tenth of what is left, so from 0 towards 1 the blend goes 0.1, 0.19,
    // 0.271 and nears the target without a jump.
    currentIdleBlend1 = Lerp(currentIdleBlend1, targetIdleBlend1, kApproachRate);
    currentIdleBlend2 = Lerp(currentIdleBlend2, targetIdleBlend2, kApproachRate);
    InitGlarine();
    UpdateMotionScript();
    UpdateGlarine();
}

void CharaActor::UpdatePhysics() {
    const BattleParam& tuning = battleParam();
    homePosition = Lerp(homePosition, targetHomePosition, kApproachRate);
    // The velocity changes before the place does, so gravity already counts in this step. The
    // values are per step and aren't scaled by time.
    velocity = {velocity.x * tuning.resist, velocity.y + tuning.gravity, velocity.z * tuning.resist};
    position += velocity;
    // The home height is the floor. With a floor of 0, a height of 0.1 and a velocity of -0.3, the
    // unit reaches -0.2 and is put back to 0; a `bound` of -0.5 would then send it up at 0.15.
    if (position.y < homePosition.y) {
        position.y = homePosition.y;
        velocity.y *= tuning.bound;
    }
}

// Runs after the script, so a unit with glarineFlag set ends the step at 1 whatever the script
// wrote.
void CharaActor::UpdateGlarine() {
    if (GetResourceInfo().glarineFlag != 0) {
        glarineRatio = 1;
    }
}

void CharaActor::OnFrame() {
    UpdateShadowObjects();
    if (!isCutscene) {
        SetIdleBlend(*animator());
        SyncWeaponsAnimatorState();
    }
    if (!isVisible) {
        return;
    }
    for (const auto& weapon : weapons) {
        if (!weapon) {
            continue;
        }
        if (weapon->simpleSpringManager) {
            // At 0 the clip alone moves the weapon's springy parts; at 1 they are left to the
            // springs.
            weapon->simpleSpringManager->dynamicRatio = IsDrivenByMotion(*weapon) ? 0 : 1;
        }
        SetIdleBlend(*weapon->animator);
    }
}

bool CharaActor::IsDrivenByMotion(const Weapon& weapon) const {
    const MotionScript* script = currentMSPlayer ? currentMSPlayer->body.get() : nullptr;
    if (script && !(weapon.weaponIndex == 1 ? script->weapon1Motion : script->weapon2Motion).empty()) {
        return true;
    }
    // Without a motion for this weapon in the script, its own idle motion counts during Idle, and
    // during Win only while a script plays.
    return weapon.hasIdleMotion &&
           (currentMotion == MotionIndex::Idle || (script && currentMotion == MotionIndex::Win));
}

void CharaActor::UpdateShadowObjects() {
    const bool projected = isGameVisible() && shadowType == ShadowType::Projector;
    shadowProjector->object().SetActive(projected);
    shadowReceiver->object().SetActive(projected);
    circleShadow->object().SetActive(isGameVisible() && shadowType == ShadowType::Circle);

    // Reading the request also clears it, so the camera draws for one frame per request. The
    // counter then runs 0, 1, 2 until the next one.
    const bool refresh = std::exchange(isUpdateShadowTexture, false);
    shadowCamera->SetEnabled(refresh);
    shadowNoUpdateFrame = refresh ? 0 : shadowNoUpdateFrame + 1;
}

// The three weights add up to 1, and the first blend goes before the second: with 0.7 and 0.6 the
// second is cut to 0.3 and nothing is left for the base.
void CharaActor::SetIdleBlend(Animator& target) const {
    const float dying = currentIdleBlend1;
    const float debuffed = std::min(currentIdleBlend2, 1 - dying);
    target.SetFloat(IdleBlend0Hash, 1 - dying - debuffed);
    target.SetFloat(IdleBlend1Hash, dying);
    target.SetFloat(IdleBlend2Hash, debuffed);
}

void CharaActor::SyncWeaponsAnimatorState() {
    // During a fade the body is between two states, and a weapon set to one of them would jump, so
    // the weapons are left as they are.
    if (animator()->IsFading()) {
        return;
    }
    const StateStatus state = animator()->currentState();
    for (const auto& weapon : weapons) {
        if (weapon) {
            weapon->animator->Play(state.pathHash, 0, state.normalizedTime);
            // Takes on the pose at once, so the weapon matches the body's state in this frame.
            weapon->animator->Evaluate();
        }
    }
}

void CharaActor::OnLateFrame() {
    if (!isCutscene) {
        CheckChangeMotion();
        object().SetLocalPosition(position);
        object().SetLocalEuler(angles);
        object().SetLocalScale(scale);
        glarine().SetRatio(glarineRatio);
        SetWeaponsVisibility();
        SetVisibility(isGameVisible());
    }
    // Comes last because it reads the mass centre, which has just moved with the actor; earlier,
    // the shadow would trail by a frame.
    PlaceShadow();
}

void CharaActor::PlaceShadow() {
    const Vec3 center = transformMassCenter()->position();
    if (shadowType == ShadowType::Projector) {
        SceneObject& holder = *shadowProjector->object().parent();
        holder.SetPosition(center);
        // A rate of 0 keeps the full shadowAngle() and 1 gives no rotation.
        holder.SetLocalRotation(Slerp(FromEuler(shadowAngle()), kNoRotation, shadowVerticalRate));
        shadowProjector->object().SetLocalScale(root()->localScale());
        shadowTextureRenderer->shadowColor = Lerp(kWhite, shadowColor(), shadowAlpha);
    } else if (shadowType == ShadowType::Circle) {
        const Color color = circleShadowColor();
        // Full strength at height 0 or below, 0.7 at a height of 0.8, and nothing from about 2.67
        // up.
        const float nearness = Clamp01(center.y * -0.3f / 0.8f + 1);
        const float diameter = 2 * circleShadowRadius() * circleShadowScale;
        circleShadow->object().SetPosition({center.x, circleShadowHeight(), center.z});
        circleShadow->object().SetLocalScale({diameter, diameter, 1});
        circleShadow->OwnMaterial()->SetColor(color.WithAlpha(color.a * shadowAlpha * nearness));
    }
}

float CharaActor::circleShadowRadius() const {
    return battleParam().circleShadowRadius;
}

float CharaActor::circleShadowHeight() const {
    return battleParam().circleShadowHeight;
}

void CharaActor::SetCutsceneMode() {
    isCutscene = true;
    if (hasWeapon()) {
        weapon1()->SetCutscene(true);
    }
    SetVisibility(false);
    SetWeaponsVisibility(false, false);
}

// Shows nothing itself; the next OnLateFrame sets the visibility of body and weapons again.
void CharaActor::ResetCutsceneMode() {
    isCutscene = false;
    if (hasWeapon()) {
        weapon1()->SetCutscene(false);
    }
}

void CharaActor::SetVisibility(bool visible) {
    multiModels[0].SetVisible(visible && !isUseAwakingModel());
    multiModels[1].SetVisible(visible && _isAwakingDisp);
}

void CharaActor::SetWeaponsVisibility(bool w1, bool w2) {
    const bool shown = isGameVisible() && !isCutscene;
    const bool normal = shown && !_isAwakingDisp;
    const bool awake = shown && _isAwakingDisp;
    ShowWeapons({normal && w1, normal && w2, awake && w1, awake && w2});
}

void CharaActor::SetWeaponsVisibility() {
    if (weaponParam() && weaponParam()->category() == WeaponCategory::Brandel && IsBrandelInvisible()) {
        return SetWeaponsVisibility(false, false);
    }
    static const MotionScript noScript;
    // With no current player, the one for Idle decides which weapons show.
    const Player& player = currentMSPlayer ? currentMSPlayer : currentMotionScriptPlayers[size_t(MotionIndex::Idle)];
    const MotionScript& script = player && player->body ? *player->body : noScript;
    SetWeaponsVisibility(ShowsWeapon(script.weapon1Active, GetResourceInfo().equipVisibleType1),
                         ShowsWeapon(script.weapon2Active, GetResourceInfo().equipVisibleType2));
}

} // namespace drevan
