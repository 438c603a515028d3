/*
 * Builds a weapon under a unit from loaded assets and makes its bones copy the unit's in each late
 * frame. `Create` makes a bare object, and `Build` fills it with the model, bone pairs, animator,
 * springs and effects. `MapTransforms` then works through those pairs. A cut-scene suspends the
 * copying: `SetCutscene` saves the pose, clears it for the scene's own motion and restores it at
 * the end.
 */
#include "battle/presentation/models/weapon.h"

#include "battle/motion/animator_extensions.h"
#include "battle/presentation/effects/battle_effect.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/models/model_manager.h"
#include "battle/presentation/models/multi_model.h"
#include "engine/archives/object_template.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/mesh_drawer.h"
#include "units/master/master_data_holder.h"
#include "units/master/model_mappings.h"

namespace drevan {

SCHEMA(Weapon);

// `assetPath` stays empty here; the constructor that takes a path leaves `weaponId` at 0 instead.
Weapon::CreateFailedException::CreateFailedException(int id)
    : runtime_error(Format("ID:{0}の武器の生成に失敗", id)), weaponId(id) {}

Weapon::CreateFailedException::CreateFailedException(const std::string& path)
    : runtime_error("PATH:" + path + "の武器の生成に失敗"), assetPath(path) {}

Ref<Weapon> Weapon::Create(SceneObject& charaRoot, int weaponId, int weaponLayer, const std::string& animatorABName,
                           int weaponIndex, bool isForAwake) {
    if (weaponId < 0) {
        return nullptr;
    }
    const WeaponParam param = MasterData().GetWeaponParam(weaponId);
    if (param.GetModelID(weaponIndex).empty()) {
        return nullptr;
    }
    const auto root =
        SceneObject::Create(Format("{0}[武器{1}{2}]", param.Name(), weaponIndex, isForAwake ? "(覚醒)" : ""));
    const auto weapon = root->AddComponent<Weapon>();
    // These must be set before `Build`, which picks the model and the mapping by `weaponIndex`.
    weapon->weaponId = weaponId;
    weapon->weaponIndex = weaponIndex;
    weapon->isForAwake = isForAwake;
    try {
        weapon->Build(charaRoot, param, weaponLayer, animatorABName);
    } catch (const std::exception&) {
        // Removes the half-built object before reporting. The original error stays nested inside
        // the new one, which adds the weapon's id.
        DestroyNow(root);
        std::throw_with_nested(CreateFailedException(weaponId));
    }
    return weapon;
}

void Weapon::Build(SceneObject& charaRoot, const WeaponParam& param, int weaponLayer,
                   const std::string& animatorABName) {
    const auto data = Models().GetWeaponModelData(param.GetModelID(weaponIndex));
    if (!data) {
        throw Fault("the weapon model " + param.GetModelID(weaponIndex) + " is not loaded");
    }
    weaponObject = data->model->Instantiate(object());
    // Gathered before the effects exist, so `SetVisibility` has to switch the effects separately.
    _renderers = weaponObject->GetComponentsInTree<MeshDrawer>();
    // Pairs the bones while the weapon is still outside the unit's tree, so the search for a unit
    // bone can't hit a bone of this weapon that has the same name.
    InitializeMappingInfos(charaRoot, param.GetWeaponMappingID(weaponIndex));
    object().SetLayerOfTree(weaponLayer);
    InitializeAnimator(animatorABName, param.idleMotion());
    object().SetParent(charaRoot);
    SetupBoundingBox(object(), 10);
    simpleSpringManager = data->InitializeSpring(object());
    hasWeaponPhysics = data->wpdData != nullptr;
    data->InitializeWeaponPhysicsData(*weaponObject);
    CreateWeaponEffect();
}

void Weapon::InitializeMappingInfos(SceneObject& charaRoot, int weaponMappingId) {
    for (const WeaponTransformInfo& info : MasterData().GetWeaponMapping(weaponMappingId).list) {
        // An entry whose unit bone is missing is dropped. If just the weapon bone is missing, the
        // whole weapon model follows the unit bone instead.
        if (const auto followed = charaRoot.FindInTree(info.charaTransform)) {
            const auto bone = weaponObject->FindInTree(info.weaponTransform);
            _mappingInfos.push_back({bone ? bone : weaponObject, followed});
        }
    }
}

void Weapon::InitializeAnimator(const std::string& abName, const std::string& idleMotion) {
    animator = weaponObject->GetOrAddComponent<Animator>();
    // The controller goes in before the override, because the placeholder clip to be replaced
    // belongs to it.
    animator->SetController(Models().motionManager.GetAnimatorController(abName));
    hasIdleMotion = !idleMotion.empty();
    if (hasIdleMotion) {
        OverrideMotion(*animator, "mot_Dummy_Idle", idleMotion);
    }
}

void Weapon::OverrideMotion(Animator& animator, const std::string& target, const std::string& motionName) {
    AnimatorExtensions::OverrideMotion(animator, target, Models().motionManager.GetMotion(motionName));
}

void Weapon::CreateWeaponEffect() {
    // Mounts are collected first, so that whatever an effect attaches to its mount can't disturb
    // the walk through the tree.
    std::vector<Ref<SceneObject>> mounts;
    weaponObject->ForEachInTree(Include::Inactive, [&](SceneObject& bone) {
        if (bone.name().find("eff_") != std::string::npos) {
            mounts.emplace_back(bone);
        }
    });
    for (const auto& mount : mounts) {
        // The bone's full name is also the effect's name. Effects that can't be created are
        // skipped; the others stay hidden until `SetVisibility` or `SetEffectVisible` shows them.
        if (const auto effect = EffectManager::Instance().CreateEffect(mount->name(), mount, Vec3(0))) {
            effect->SetEffectVisible(false);
            effect->isAttached = true;
            _weaponEffects.push_back(effect);
        }
    }
}

void Weapon::SetVisibility(bool isVisible) {
    for (const auto& renderer : _renderers) {
        renderer->SetEnabled(isVisible);
    }
    SetEffectVisible(isVisible);
}

void Weapon::SetEffectVisible(bool isVisible) {
    for (const auto& effect : _weaponEffects) {
        effect->SetEffectVisible(isVisible);
    }
}

void Weapon::SetCutscene(bool isCutscene) {
    // Entering twice would save the zeroed bones over the real ones.
    if (std::exchange(_isCutScene, isCutscene) == isCutscene) {
        return;
    }
    if (isCutscene) {
        // The save must come before the zeroing. Both visit active objects alone, so inactive
        // bones keep their pose throughout.
        _stores.Save(*weaponObject, Include::ActiveOnly);
        weaponObject->ForEachInTree(Include::ActiveOnly, [](SceneObject& bone) { LocalPlacement().Set(bone); });
    } else {
        _stores.Restore();
    }
}

void Weapon::MapTransforms() {
    // During a cut-scene, copying the unit's bones would overwrite the scene's motion. A negative
    // id marks a weapon that `Create` did not set up.
    if (_isCutScene || weaponId < 0) {
        return;
    }
    for (const auto& [bone, followed] : _mappingInfos) {
        // Position and rotation are taken in world space, but the scale is the followed bone's
        // local one.
        bone->SetPosition(followed->position());
        bone->SetRotation(followed->rotation());
        bone->SetLocalScale(followed->localScale());
    }
}

} // namespace drevan
