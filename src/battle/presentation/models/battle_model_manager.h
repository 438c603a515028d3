#pragma once

#include "assets/archive/asset_bundle_names.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "units/enums/item_kind.h"

#include <map>

namespace drevan {

class ObjectTemplate;
class SceneObject;
struct WeaponPhysicsData;

namespace SimplePhysics {
class SimpleSpringManager;
struct SimpleSpringData;
} // namespace SimplePhysics

/// A loaded character or weapon model, with what makes its loose parts swing.
struct ModelData {
    std::string assetName;
    std::shared_ptr<ObjectTemplate> model;
    std::shared_ptr<SimplePhysics::SimpleSpringData> springData;
    std::shared_ptr<WeaponPhysicsData> wpdData;

    /// Empty for a model without springs.
    Ref<SimplePhysics::SimpleSpringManager> InitializeSpring(SceneObject& root) const;
    void InitializeWeaponPhysicsData(SceneObject& root) const;
};

/// The loaded models, each under its register name, which is that of its archive. What is not found is not cached.
/// Unloading leaves the copies that were made whole.
class BattleModelManager {
public:
    using ModelType = AssetBundleNames::ModelType;
    using Category = ItemKind;

    Routine LoadModel(ModelType modelType, std::string assetName, bool hasSpring, bool hasWpd);
    bool IsExistModel(ModelType modelType, const std::string& assetName) const;
    std::shared_ptr<ObjectTemplate> GetModel(const std::string& prefix, const std::string& assetName) const;
    std::shared_ptr<ModelData> GetModelData(const std::string& prefix, const std::string& assetName) const;
    /// Without the drop boxes.
    std::vector<std::string> GetModelList() const;

    static std::string GetRegisterName(Category category);
    Routine LoadDropModel(Category category);
    bool IsExistDropModel(Category category) const { return GetDropModel(category) != nullptr; }
    std::shared_ptr<ObjectTemplate> GetDropModel(Category category) const;

    void Unload(const std::string& registerName) { _modelDataList.erase(registerName); }
    void UnloadAll();

private:
    std::map<std::string, std::shared_ptr<ModelData>> _modelDataList;
    std::map<std::string, std::shared_ptr<ObjectTemplate>> _dropModels;
};

} // namespace drevan
