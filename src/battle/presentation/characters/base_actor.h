#pragma once

#include "battle/presentation/characters/motion_index.h"
#include "battle/presentation/models/late_order.h"
#include "battle/presentation/models/multi_model.h"
#include "engine/animation/name_hash.h"
#include "engine/scene/component.h"
#include "units/enums/player_side.h"

#include <array>

namespace drevan {

class Camera;
class CharaParam;
class CharaStatus;
class PlayerStatus;
class ShadowCasters;
class ShadowPicture;
class ShadowProjector;
class ShadowReceiver;
class Weapon;

/// What every 3D unit has, wherever it is shown: models, weapons, shadows, a logical placement and a current motion.
class BaseActor : public Component {
public:
    using ShadowType = drevan::ShadowType;

    // The placeholder clips of the units' controllers.
    static constexpr const char* MotionNameIdle = "mot_Dummy_Idle";
    static constexpr const char* MotionNameIdleBlend1 = "mot_Dummy_IdleBlend1";
    static constexpr const char* MotionNameIdleBlend2 = "mot_Dummy_IdleBlend2";
    static constexpr const char* MotionNameDash = "mot_Dummy_Dash";
    static constexpr const char* MotionNameSubAction = "mot_Dummy_SubAction";
    static constexpr const char* MotionNameAttack01 = "mot_Dummy_Attack01";
    static constexpr const char* MotionNameAttack02 = "mot_Dummy_Attack02";
    static constexpr const char* MotionNameAttack03 = "mot_Dummy_Attack03";
    static constexpr const char* MotionNameBack = "mot_Dummy_Back";
    static constexpr const char* MotionNamePreShield = "mot_Dummy_PreShield";
    static constexpr const char* MotionNameShiftDash = "mot_Dummy_ShiftDash";
    static constexpr const char* MotionNameSkillCharge = "mot_Dummy_SkillCharge";
    static constexpr const char* MotionNameSkillDash = "mot_Dummy_SkillDash";
    static constexpr const char* MotionNameSkillAttack = "mot_Dummy_SkillAttack";
    static constexpr const char* MotionNameSpecialAttackEnd = "mot_Dummy_SpecialAttackEnd";
    static constexpr const char* MotionNameDamage = "mot_Dummy_Damage";
    static constexpr const char* MotionNameBreak = "mot_Dummy_Break";
    static constexpr const char* MotionNameBlowOff = "mot_Dummy_BlowOff";
    static constexpr const char* MotionNameBlowOffLanding = "mot_Dummy_BlowOffLanding";
    static constexpr const char* MotionNameBlowOffDead = "mot_Dummy_BlowOffDead";
    static constexpr const char* MotionNameDead = "mot_Dummy_Dead";
    static constexpr const char* MotionNameLeave = "mot_Dummy_Leave";
    static constexpr const char* MotionNameDefense = "mot_Dummy_Defense";
    static constexpr const char* MotionNameChargeIdle = "mot_Dummy_ChargeIdle";
    static constexpr const char* MotionNameWin = "mot_Dummy_Win";
    static constexpr const char* MotionNameAdvent = "mot_Dummy_Advent";
    static constexpr const char* MotionNameWeaponIdle = "mot_Dummy_Weapon_Idle";
    static constexpr const char* MotionNameWeapon_Attack = "mot_Dummy_Weapon_Attack";

    // Their float parameters.
    static constexpr NameHash DashSpeedHash{"DashSpeed"};
    static constexpr NameHash IdleSpeedHash{"IdleSpeed"};
    static constexpr NameHash IdleBlend0Hash{"IdleBlend0"};
    static constexpr NameHash IdleBlend1Hash{"IdleBlend1"};
    static constexpr NameHash IdleBlend2Hash{"IdleBlend2"};
    static constexpr NameHash AdventSpeedHash{"AdventSpeed"};

    /// Of "Base Layer." and the motion's name; and of its flag.
    static int StateHash(MotionIndex motion);
    static int ParameterHash(MotionIndex motion);
    /// `kUnknownMotion` for any other state.
    static MotionIndex GetMotionByHash(int fullPathHash);

    // Who it is. Outside a battle only `charaParam` is set.

    std::shared_ptr<CharaParam> charaParam;
    int charaIndex = 0;

    const std::shared_ptr<PlayerStatus>& playerStatus() const { return _playerStatus; }
    /// Before the models are set up, as the side chooses their layers.
    void SetPlayerStatus(std::shared_ptr<PlayerStatus> status, PlayerSide itsSide);
    const std::shared_ptr<CharaStatus>& charaStatus() const { return _charaStatus; }
    /// Also takes the status's parameters.
    void SetCharaStatus(std::shared_ptr<CharaStatus> status);
    /// The first outside a battle.
    PlayerSide side() const { return _side; }
    PlayerSide opponentSide() const { return PlayerSideUtility::ToOtherSide(side()); }
    bool IsFirstSide() const { return side() == PlayerSide::First; }
    /// Of its shadow receiver.
    int layer() const { return side() == PlayerSide::Second ? 14 : 10; }
    int layerMask() const { return 1 << layer(); }
    int weaponLayer() const { return side() == PlayerSide::Second ? 23 : 19; }
    int weaponLayerMask() const { return 1 << weaponLayer(); }

    // Where the rules have it. The object follows after each frame's animation.

    Vec3 homePosition{0};
    Vec3 targetHomePosition{0};
    Vec3 homeAngles{0};
    Vec3 position{0};
    Vec3 velocity{0};
    Vec3 angles{0};
    Vec3 scale{1};

    // Models: the normal form, then the awake one.

    std::array<MultiModel, 2> multiModels;

    /// Which of them is shown.
    virtual int modelIndex() const { return 0; }
    MultiModel& multiModel() { return multiModels[modelIndex()]; }
    const MultiModel& multiModel() const { return multiModels[modelIndex()]; }
    MultiModel& multiModelOther() { return multiModels[1 - modelIndex()]; }
    Ref<Animator> animator() const { return multiModel().animator; }
    Ref<SceneObject> root() const { return multiModel().root; }
    Ref<SimplePhysics::SimpleSpringManager> simpleSpringManager() const { return multiModel().simpleSpringManager; }
    Ref<SceneObject> transformRoot() const { return multiModel().transformRoot; }
    Ref<SceneObject> transformHead() const { return multiModel().transformHead; }
    Ref<SceneObject> transformWaist() const { return multiModel().transformWaist; }
    Ref<SceneObject> transformMassCenter() const { return multiModel().transformMassCenter; }
    float heightScale() const { return multiModel().heightScale; }

    /// Lists the model's meshes, and switches off those that its resource row hides.
    void InitializeRenderers(int index);
    Ref<SceneObject> SearchTransform(std::string_view name) const { return object().FindInTree(name); }
    /// Empty without a root.
    static Ref<SceneObject> SearchTransform(Ref<Component> root, std::string_view name);
    virtual void SetVisibility(bool isVisible) { multiModels[0].SetVisible(isVisible); }

    // Weapons: the attack and the defence model of the normal form, then of the awake one. Any may be missing.

    std::array<Ref<Weapon>, 4> weapons;

    Ref<Weapon> weapon1() const { return weapons[0]; }
    Ref<Weapon> weapon2() const { return weapons[1]; }
    Ref<Weapon> awakeWeapon1() const { return weapons[2]; }
    Ref<Weapon> awakeWeapon2() const { return weapons[3]; }
    bool hasWeapon() const { return bool(weapons[0]); }
    virtual void SetWeaponsVisibility(bool w1, bool w2) { ShowWeapons({w1, w2, false, false}); }

    // Shadows.

    ShadowType shadowType = ShadowType::GraphicsLevel;
    Ref<ShadowProjector> shadowProjector;
    Ref<ShadowCasters> drawTargetObject;
    Ref<ShadowPicture> shadowTextureRenderer;
    Ref<Camera> shadowCamera;
    Ref<ShadowReceiver> shadowReceiver;
    Ref<MeshDrawer> circleShadow;
    float circleShadowScale = 1;
    float shadowAlpha = 1;
    /// How far the projected shadow turns towards straight down.
    float shadowVerticalRate = 0;

    virtual Color shadowColor() const { return kBlack; }
    virtual Vec3 shadowAngle() const { return Vec3(0); }
    virtual Color circleShadowColor() const { return shadowColor(); }
    virtual float circleShadowRadius() const { return 100; }
    virtual float circleShadowHeight() const { return 100; }
    /// Gives the receiver the floor of the stage that is loaded now, if any.
    void InitializeShadowReceiver();

    // Motion.

    MotionIndex currentMotion = MotionIndex::Entry;
    /// Thirtieths of a second in the current motion. It moves by halves, so `==` is exact.
    float motionFrame = 0;
    bool isMotionUpdateDisabled = false;
    /// Bit n: this actor raised the flag of motion n and has not cleared it.
    uint64_t trueMask = 0;

    /// The owner calls these two in every fixed step.
    virtual void PreUpdateLogic() {}
    virtual void UpdateLogic();
    /// Calls `OnChangeMotion` when the animator is in, or on its way to, another motion.
    void CheckChangeMotion();
    virtual void OnChangeMotion(MotionIndex newMotion);

    void OnDestroy() override;
    int hookOrder() const override { return LateOrder::kActor; }

protected:
    void ShowWeapons(std::array<bool, 4> shown);

private:
    COMPONENT(BaseActor, Component);

    std::shared_ptr<PlayerStatus> _playerStatus;
    PlayerSide _side = PlayerSide::First;
    std::shared_ptr<CharaStatus> _charaStatus;
};

} // namespace drevan
