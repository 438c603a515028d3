/*
 * Loads models from their archives and keeps them in two maps, one for characters and weapons and
 * one for drop boxes. Both go through FetchModel, which closes the archive once the model is out.
 * Keys are prefix plus asset name, so a lookup has to use the prefix that the load used. Results
 * are shared pointers: erasing an entry leaves a model alive for those who still hold it.
 */
#include "battle/presentation/models/battle_model_manager.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "battle/drops/drop_item_info.h"
#include "battle/presentation/springs/simple_spring_manager.h"
#include "battle/presentation/springs/weapon_physics_data.h"
#include "engine/archives/object_template.h"

namespace drevan {
namespace {

// The enum's value is the index, so the prefix table must keep the order of ModelType.
const char* PrefixOf(AssetBundleNames::ModelType type) {
    return AssetBundleNames::ModelABNPrefix.at(static_cast<size_t>(type));
}

// Leaves `*model` as the loader's callback set it. The pointer is written after a wait, so its
// target must outlive this routine; the callers await it with a target that lives in their own
// frame or in a ModelData they hold.
Routine FetchModel(std::string archive, std::string name, std::shared_ptr<ObjectTemplate>* model) {
    co_await AssetBundleLoadManager::LoadModel(archive, name, [model](auto loaded) { *model = loaded; });
    AssetBundleManager::UnloadAssetBundle(archive);
}

} // namespace

// Adds a new component with each call, so call it once for each copy of the model.
Ref<SimplePhysics::SimpleSpringManager> ModelData::InitializeSpring(SceneObject& root) const {
    if (!springData) {
        return nullptr;
    }
    const auto springs = root.AddComponent<SimplePhysics::SimpleSpringManager>();
    springs->Initialize(*springData);
    return springs;
}

void ModelData::InitializeWeaponPhysicsData(SceneObject& root) const {
    if (wpdData) {
        wpdData->Load(root);
    }
}

// Returns at once if the model is registered, even when this call asks for springs or weapon
// physics that the first did not.
Routine BattleModelManager::LoadModel(ModelType modelType, std::string assetName, bool hasSpring, bool hasWpd) {
    using SimplePhysics::SimpleSpringData;
    const std::string registerName = PrefixOf(modelType) + assetName;
    if (_modelDataList.contains(registerName)) {
        co_return;
    }
    const auto data = std::make_shared<ModelData>();
    data->assetName = assetName;
    co_await FetchModel(registerName, assetName, &data->model);
    if (!data->model) {
        co_return;
    }
    // Registered before the optional parts arrive: until the routine ends, GetModelData may return
    // an entry whose springData and wpdData are still null.
    _modelDataList.emplace(registerName, data);
    if (hasSpring) {
        // The callback holds `data` itself, so an Unload during the wait does no harm to the
        // write.
        co_await AssetBundleLoadManager::LoadAsset<SimpleSpringData>(
            registerName, SimpleSpringData::GetAssetName(assetName), [data](auto loaded) { data->springData = loaded; },
            Presence::Optional);
    }
    if (hasWpd) {
        co_await AssetBundleLoadManager::LoadAsset<WeaponPhysicsData>(
            registerName, WeaponPhysicsData::GetAssetName(assetName), [data](auto loaded) { data->wpdData = loaded; },
            Presence::Optional);
    }
}

bool BattleModelManager::IsExistModel(ModelType modelType, const std::string& assetName) const {
    return _modelDataList.contains(PrefixOf(modelType) + assetName);
}

std::shared_ptr<ObjectTemplate> BattleModelManager::GetModel(const std::string& prefix,
                                                             const std::string& assetName) const {
    const auto data = GetModelData(prefix, assetName);
    return data ? data->model : nullptr;
}

std::shared_ptr<ModelData> BattleModelManager::GetModelData(const std::string& prefix,
                                                            const std::string& assetName) const {
    const auto found = _modelDataList.find(prefix + assetName);
    return found != _modelDataList.end() ? found->second : nullptr;
}

// Gives full register names, prefix included, in the map's sorted order; they can be passed to
// Unload as they are.
std::vector<std::string> BattleModelManager::GetModelList() const {
    std::vector<std::string> names;
    for (const auto& [name, data] : _modelDataList) {
        names.push_back(name);
    }
    return names;
}

// Built from the model's name and not the category's, so categories with the same model share one
// entry.
std::string BattleModelManager::GetRegisterName(Category category) {
    return AssetBundleNames::DropitemModelABNPrefix + DropItemInfo::GetDropItemModel(category);
}

// Ends without loading for a category that drops nothing or whose model is here already. After a
// failed load nothing is stored, so the next call tries again.
Routine BattleModelManager::LoadDropModel(Category category) {
    if (!DropItemInfo::IsEnableDrop(category) || IsExistDropModel(category)) {
        co_return;
    }
    std::shared_ptr<ObjectTemplate> model;
    co_await FetchModel(GetRegisterName(category), DropItemInfo::GetDropItemModel(category), &model);
    if (model) {
        _dropModels.emplace(GetRegisterName(category), model);
    }
}

std::shared_ptr<ObjectTemplate> BattleModelManager::GetDropModel(Category category) const {
    const auto found = _dropModels.find(GetRegisterName(category));
    return found != _dropModels.end() ? found->second : nullptr;
}

void BattleModelManager::UnloadAll() {
    _modelDataList.clear();
    _dropModels.clear();
}

} // namespace drevan
