/*
 * Makes particle effects by copying a named template, and places each copy on the field, under a
 * parent, or where a camera shows a rectangle. Field and 2D effects go through `Copy`; the rest go
 * through `CreateLumo`, which looks up the template and hands it to `UIVFXInstanceLumo::Create`.
 * Only the field form of `CreateEffect` puts its result among the live effects that the manager
 * steps. The small helpers pass null along, so calls can be nested without a check at each level.
 */
#include "battle/presentation/effects/effect_manager.h"

#include "battle/presentation/effects/lumo_helpers.h"
#include "battle/rules/battle_param.h"
#include "engine/effects/lumo_system.h"
#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "shell/shared_objects_battle_data.h"

namespace drevan {
namespace {

// Gives null both for a missing template and for one without a `LumoInstance`, so callers have a
// single case to test. The position is local to `parent`.
Ref<LumoInstance> Copy(Ref<SceneObject> original, Ref<SceneObject> parent, Vec3 position) {
    if (!original || !original->GetComponent<LumoInstance>()) {
        return nullptr;
    }
    const Ref<LumoInstance> lumo = Instantiate(original->GetComponent<LumoInstance>(), parent);
    lumo->object().SetLocalPosition(position);
    return lumo;
}

Ref<LumoInstance> LumoOf(Ref<UIVFXInstanceLumo> instance) {
    return instance ? instance->lumo : nullptr;
}

// Returns the instance it was given, so that it can wrap a creation call; null passes through with
// no trigger kicked.
Ref<UIVFXInstanceLumo> Kicked(Ref<UIVFXInstanceLumo> instance, int trigger) {
    if (instance) {
        instance->lumo->KickTrigger(trigger);
    }
    return instance;
}

} // namespace

// Read from the battle parameters at each call, so those must be in place before a break effect is
// made.
int EffectManager::UIBreakDelayFrame() {
    return BattleDataHub().battleParam->breakUIEffectDelayFrame;
}

std::shared_ptr<BattleEffectLumo> EffectManager::CreateEffect(const std::string& effectName, Ref<SceneObject> parent,
                                                              Vec3 position, Quat rotation) {
    const Ref<LumoInstance> lumo = Copy(GetEffect(effectName), parent, position);
    if (!lumo) {
        return nullptr;
    }
    lumo->object().SetLocalRotation(rotation);
    const auto effect = std::make_shared<BattleEffectLumo>(lumo, -1);
    // The list shares ownership with the caller, so the effect stays alive and stepped even if the
    // caller drops the result.
    AddEffect(effect);
    return effect;
}

Ref<UIVFXInstanceLumo> EffectManager::CreateLumo(UIVFXLayer layer, const std::string& vbxName, Ref<SceneObject> parent,
                                                 Vec3 localPosition, Quat localRotation, Vec3 localScale) {
    return UIVFXInstanceLumo::Create(GetEffect(vbxName), layer, parent, localPosition, localRotation, localScale);
}

Ref<LumoInstance> EffectManager::CreateEffect(const std::string& effectName, Ref<Camera> camera, Ref<UiRect> target,
                                              UIVFXLayer targetLayer, float size, bool isLoop, int delayFrame) {
    return CreateEffect(effectName, camera, target, Vec3(0), targetLayer, size, isLoop, delayFrame);
}

Ref<LumoInstance> EffectManager::CreateEffect(const std::string& effectName, Ref<Camera> camera, Ref<UiRect> target,
                                              Vec3 targetAddPos, UIVFXLayer targetLayer, float size, bool isLoop,
                                              int delayFrame) {
    // Leaves before `target` and `camera` are dereferenced: both must be valid only when the
    // template exists.
    if (!GetEffect(effectName)) {
        return nullptr;
    }
    // Worked out once, here. The instance is given the point and not the target, so a target that
    // moves later does not take the effect with it.
    const Vec3 point = LumoSystem::PointOver(target->object(), *camera, targetAddPos);
    const auto lumo = LumoOf(CreateLumo(targetLayer, effectName, nullptr, point, kNoRotation, Vec3(size)));
    if (lumo) {
        lumo->IsLoop = isLoop;
        // A delay of zero or less adds no component at all.
        if (delayFrame > 0) {
            lumo->object().AddComponent<LumoDelay>()->delayFrame = delayFrame;
        }
    }
    return lumo;
}

Ref<UIVFXInstanceLumo> EffectManager::CreateEffect(UIVFXLayer layer, const std::string& vbxName, Ref<Camera> camera,
                                                   Ref<SceneObject> target, Vec3 targetAddPos, Vec3 scale) {
    UiRect& rect = *target->rect();
    const Vec2 home = rect.anchoredPosition();
    // Shifts the target itself to measure the point, then puts it back. With a home of (100, 20)
    // and an offset of (0, 50, 0) the point is taken at (100, 70). The restore must follow
    // `PointOver`, or the target would stay displaced. The offset's z is dropped.
    rect.SetAnchoredPosition(home + Vec2(targetAddPos));
    const Vec3 point = LumoSystem::PointOver(*target, *camera);
    rect.SetAnchoredPosition(home);
    return CreateLumo(layer, vbxName, nullptr, point, kNoRotation, scale);
}

Ref<LumoInstance> EffectManager::CreateEffect2D(const std::string& effectName, Vec2 position, Vec2 scale,
                                                Ref<SceneObject> parent) {
    const Ref<LumoInstance> lumo = Copy(GetEffect(effectName), parent, {position, 0});
    if (lumo) {
        // Only x and y are scaled; z keeps 1.
        lumo->object().SetLocalScale({scale, 1});
        lumo->object().SetLayer(5);
        lumo->DrawLayer = eDrawLayer::_05;
    }
    return lumo;
}

Ref<LumoInstance> EffectManager::CreateBreakEffect(Ref<Camera> cameraUI, Ref<UiRect> target) {
    return CreateEffect(UIBreakDisp, cameraUI, target, UIVFXLayer::BattleMainBackOfUI, 1, false, UIBreakDelayFrame());
}

// Takes the camera from the battle view, so `battleManager` must be set, unlike in
// `CreateBreakEffect`, whose caller brings the camera.
Ref<LumoInstance> EffectManager::CreateBreakBodyPartEffect(Ref<UiRect> target) {
    return CreateEffect(UIBodyBreakDisp, battleManager->effectRoots().cameraUI, target, UIVFXLayer::BattleMainFrontOfUI,
                        1, false, UIBreakDelayFrame());
}

Ref<LumoInstance> EffectManager::CreateRewardEffect(const ItemData& item, UIVFXLayer targetLayer,
                                                    Ref<SceneObject> target, Vec3 localPosition, Quat localRotation,
                                                    Vec3 localScale) {
    // The enum's number is the trigger itself: an item rated `SSR` kicks 2.
    return LumoOf(Kicked(CreateLumo(targetLayer, RewardEffect, target, localPosition, localRotation, localScale),
                         int(GetRewardEffectTrigger(item))));
}

Ref<UIVFXInstanceLumo> EffectManager::CreateInvasionUIEffect(InvasionUIEffect ef, Ref<SceneObject> parent,
                                                             Vec3 position, Vec3 scale, UIVFXLayer layer) {
    return CreateLumo(layer, GetInvasionUIEffectName(ef), parent, position, kNoRotation, scale);
}

Ref<UIVFXInstanceLumo> EffectManager::PlayInvasionOpenAreaEffect(Ref<SceneObject> t, Vec3 s) {
    return CreateInvasionUIEffect(InvasionUIEffect::AreaEffect, t, Vec3(0), s, UIVFXLayer::BattleSystemBackOfUI);
}

Ref<UIVFXInstanceLumo> EffectManager::PlayInvasionOpenEvent(Ref<SceneObject> t, Vec3 s) {
    return CreateInvasionUIEffect(InvasionUIEffect::EventOccur, t, Vec3(0), s, UIVFXLayer::BattleSystemBackOfUI);
}

Ref<UIVFXInstanceLumo> EffectManager::PlayInvasionAnimEffect(Ref<SceneObject> t, Vec3 s, int trigger) {
    return Kicked(CreateInvasionUIEffect(InvasionUIEffect::Dispatch, t, Vec3(0), s, UIVFXLayer::BattleSystemBackOfUI),
                  trigger);
}

Ref<LumoInstance> EffectManager::CreateAreaFightFieldEffect(const std::string& effectName, Ref<SceneObject> t) {
    return LumoOf(CreateLumo(UIVFXLayer::BattleMain, effectName, t, Vec3(0), kNoRotation, Vec3(1)));
}

} // namespace drevan
