#pragma once

#include "battle/presentation/models/late_order.h"
#include "battle/presentation/models/local_placement.h"
#include "engine/scene/component.h"

#include <stdexcept>

namespace drevan {

class Animator;
class BattleEffectLumo;
class MeshDrawer;
class WeaponParam;

namespace SimplePhysics {
class SimpleSpringManager;
}

/// One weapon model of a unit, whose bones follow the unit's own.
class Weapon : public Component {
public:
    /// The cause is nested in it.
    struct CreateFailedException : std::runtime_error {
        explicit CreateFailedException(int id);
        explicit CreateFailedException(const std::string& path);

        int weaponId = 0;
        std::string assetPath;
    };

    /// Empty for a negative id, and when the weapon has no model of that index. The model, the controller and the
    /// idle motion must be loaded.
    static Ref<Weapon> Create(SceneObject& charaRoot, int weaponId, int weaponLayer, const std::string& animatorABName,
                              int weaponIndex, bool isForAwake);
    /// Plays a loaded clip in place of the placeholder `target`.
    static void OverrideMotion(Animator& animator, const std::string& target, const std::string& motionName);

    Ref<Animator> animator;
    Ref<SceneObject> weaponObject;
    int weaponId = -1;
    /// 1 is the attack model and 2 the defence model.
    int weaponIndex = 1;
    bool isForAwake = false;
    bool hasWeaponPhysics = false;
    bool hasIdleMotion = false;
    Ref<SimplePhysics::SimpleSpringManager> simpleSpringManager;

    void SetVisibility(bool isVisible);
    void SetEffectVisible(bool isVisible);

    bool isCutscene() const { return _isCutScene; }
    /// On, every bone is zeroed for a cut-scene's own motion and lets go of the unit; off, it is put back.
    void SetCutscene(bool isCutscene);
    void MapTransforms();

private:
    COMPONENT(Weapon, Component);

    struct MappingInfo {
        Ref<SceneObject> weaponTransform;
        Ref<SceneObject> charaTransform;
    };

    void OnLateFrame() override { MapTransforms(); }
    int hookOrder() const override { return LateOrder::kWeapon; }
    void Build(SceneObject& charaRoot, const WeaponParam& param, int weaponLayer, const std::string& animatorABName);
    void InitializeMappingInfos(SceneObject& charaRoot, int weaponMappingId);
    void InitializeAnimator(const std::string& abName, const std::string& idleMotion);
    void CreateWeaponEffect();

    std::vector<Ref<MeshDrawer>> _renderers;
    std::vector<std::shared_ptr<BattleEffectLumo>> _weaponEffects;
    std::vector<MappingInfo> _mappingInfos;
    SavedPose _stores;
    bool _isCutScene = false;
};

} // namespace drevan
