/*
 * Brings together the model and motion caches, so that one call loads what a character or a weapon
 * needs. LoadChara3D is the widest path: it fetches the data if asked, then loads controllers,
 * models and voices one after another. The getters only read the caches and give null for what was
 * not loaded.
 */
#include "battle/presentation/models/model_manager.h"

#include "assets/ondemand/on_demand_manager.h"
#include "assets/sound/sound_manager.h"
#include "shell/shared_objects_battle_managers.h"
#include "shell/shared_objects_managers.h"
#include "units/master/master_unit_resource_info.h"
#include "units/params/chara_param_base.h"
#include "units/params/chara_resource.h"

namespace drevan {

using AssetBundleNames::CharaModelABNPrefix;
using AssetBundleNames::ModelType;
using AssetBundleNames::WeaponModelABNPrefix;

// The hub must hold a model manager by now, as the pointer is dereferenced unchecked.
ModelManager& Models() {
    return *BattleManagersHub().modelManager;
}

// Loads the normal and the awakened form in turn, skipping one that is null; forms with the same
// model cost one load, since the second finds it registered. The shared pointer is taken by value
// to keep the parameters alive across the waits.
Routine ModelManager::LoadChara(std::shared_ptr<const CharaParamBase> charaParam) {
    for (const auto& form : {charaParam->resourceInfo, charaParam->awakeResourceInfo}) {
        if (form) {
            co_await modelManager.LoadModel(ModelType::Chara, form->modelID, form->HasSpring(), false);
        }
    }
    std::vector<std::string> motionIds;
    charaParam->GetMotionIds(motionIds);
    std::vector<Routine> loads;
    for (const std::string& id : motionIds) {
        loads.push_back(motionManager.LoadMotion(id));
    }
    // The motions are awaited together, unlike the models, and the routine ends when the last is
    // done.
    co_await WhenAll(std::move(loads));
}

// A weapon may lack either model, and an empty name skips that load. The idle motion needs no such
// check because LoadMotion ends at once for an empty id.
Routine ModelManager::LoadWeapon(WeaponParam weaponParam) {
    if (!weaponParam.model().empty()) {
        co_await modelManager.LoadModel(ModelType::Weapon, weaponParam.model(), weaponParam.SpringEnable(),
                                        weaponParam.WpdEnable());
    }
    if (!weaponParam.defenceModel().empty()) {
        co_await modelManager.LoadModel(ModelType::Weapon, weaponParam.defenceModel(),
                                        weaponParam.DefenseSpringEnable(), weaponParam.DefenseWpdEnable());
    }
    co_await motionManager.LoadMotion(weaponParam.idleMotion());
}

Routine ModelManager::LoadCharaAnimator(std::vector<std::string> animators) {
    for (const std::string& name : animators) {
        // Manual, so these controllers survive UnloadAllScene and need not be loaded again for the
        // next scene.
        co_await motionManager.LoadAnimatorController(name, BattleMotionManager::LifeSpan::Manual);
    }
}

Routine ModelManager::LoadDropAnimator() {
    // Tied to the scene, unlike the characters' controllers: UnloadAllScene removes it, so it has
    // to be loaded anew afterwards.
    return motionManager.LoadAnimatorController(kDropAnimator, BattleMotionManager::LifeSpan::Scene);
}

// Finds only what was loaded as ModelType::Chara, so this prefix must equal that type's entry in
// the prefix table.
std::shared_ptr<ObjectTemplate> ModelManager::GetCharaModel(const std::string& assetName) const {
    return modelManager.GetModel(CharaModelABNPrefix, assetName);
}

std::shared_ptr<ObjectTemplate> ModelManager::GetWeaponModel(const std::string& assetName) const {
    return modelManager.GetModel(WeaponModelABNPrefix, assetName);
}

std::shared_ptr<ModelData> ModelManager::GetCharaModelData(const std::string& assetName) const {
    return modelManager.GetModelData(CharaModelABNPrefix, assetName);
}

std::shared_ptr<ModelData> ModelManager::GetWeaponModelData(const std::string& assetName) const {
    return modelManager.GetModelData(WeaponModelABNPrefix, assetName);
}

std::string ModelManager::GetAssetBundleCharaModelName(const std::string& modelName) {
    return CharaModelABNPrefix + modelName;
}

std::string ModelManager::GetAssetBundleWeaponModelName(const std::string& modelName) {
    return WeaponModelABNPrefix + modelName;
}

void ModelManager::UnloadAll() {
    modelManager.UnloadAll();
    motionManager.UnloadAll();
}

// Differs from UnloadAll only in keeping the Manual controllers; models and motion clips go in
// both.
void ModelManager::UnloadAllScene() {
    modelManager.UnloadAll();
    motionManager.UnloadAllScene();
}

// Loads into `mm`, or into the hub's own manager when it is null. The voices go to the shared
// sound manager in either case.
Routine BattleManagersHubPart::LoadChara3D(std::shared_ptr<CharaResource> charaResource, bool onDemand,
                                           std::shared_ptr<ModelManager> mm) {
    if (!mm) {
        mm = modelManager;
    }
    if (onDemand) {
        // Awaited before the loads below, so none of them starts until the fetch has ended.
        co_await OnDemandManager::Fetch(charaResource);
    }
    co_await mm->LoadCharaAnimator(charaResource->AnimationControllerNames());
    co_await mm->LoadModelsFromIdList(charaResource->CharaModels(), charaResource->WeaponIds());
    co_await ManagerHub().soundManager->LoadCharacterVoiceFromCharaParams(charaResource->CharaVoices());
}

} // namespace drevan
