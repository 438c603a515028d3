#pragma once

#include "battle/presentation/models/battle_model_manager.h"
#include "battle/presentation/models/battle_motion_manager.h"
#include "units/weapons/weapon_param.h"

namespace drevan {

class CharaParamBase;

/// Loads and keeps what 3D units are built from: models, weapons, drop boxes, clips and controllers.
/// The hub has one, which `Models()` reaches.
class ModelManager {
public:
    static constexpr const char* kDropAnimator = "dropAnimatorController";

    BattleModelManager modelManager;
    BattleMotionManager motionManager;

    /// The models of both forms, then all the motions side by side.
    Routine LoadChara(std::shared_ptr<const CharaParamBase> charaParam);
    Routine LoadWeapon(WeaponParam weaponParam);
    template <class T>
    Routine LoadModelsFromIdList(std::vector<std::shared_ptr<T>> charaParams, std::vector<WeaponParam> weaponIds) {
        for (const auto& unit : charaParams) {
            co_await LoadChara(unit);
        }
        for (const WeaponParam& weapon : weaponIds) {
            co_await LoadWeapon(weapon);
        }
    }
    /// These controllers outlive the scene.
    Routine LoadCharaAnimator(std::vector<std::string> animators);
    Routine LoadDropAnimator();
    Routine LoadDropItem(BattleModelManager::Category category) { return modelManager.LoadDropModel(category); }

    // Null for what is not loaded.
    std::shared_ptr<ObjectTemplate> GetCharaModel(const std::string& assetName) const;
    std::shared_ptr<ObjectTemplate> GetWeaponModel(const std::string& assetName) const;
    std::shared_ptr<ModelData> GetCharaModelData(const std::string& assetName) const;
    std::shared_ptr<ModelData> GetWeaponModelData(const std::string& assetName) const;

    std::vector<std::string> GetModelList() const { return modelManager.GetModelList(); }
    std::vector<std::string> GetMotionList() const { return motionManager.GetMotionList(); }
    static std::string GetAssetBundleCharaModelName(const std::string& modelName);
    static std::string GetAssetBundleWeaponModelName(const std::string& modelName);

    void UnloadMotion(const std::string& motionId) { motionManager.UnloadMotion(motionId); }
    void UnloadModel(const std::string& registerName) { modelManager.Unload(registerName); }
    void UnloadChara(const std::string& assetName) { UnloadModel(GetAssetBundleCharaModelName(assetName)); }
    void UnloadWeapon(const std::string& assetName) { UnloadModel(GetAssetBundleWeaponModelName(assetName)); }
    void UnloadAll();
    /// All but the characters' controllers.
    void UnloadAllScene();
};

ModelManager& Models();

} // namespace drevan
