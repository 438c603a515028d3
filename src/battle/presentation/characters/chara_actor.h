#pragma once

#include "battle/motion/motion_script_player.h"
#include "battle/presentation/characters/base_actor.h"
#include "units/enums/chara_motion.h"
#include "units/enums/hit_type.h"
#include "units/enums/model_types.h"
#include "units/enums/reaction_level.h"

#include <map>

namespace drevan {

class BattleParam;
class WeaponParam;
struct MasterUnitResourceInfo;

/// The animated 3D figure of a unit. Its logical state changes only in `UpdateLogic`, which its owner calls in every
/// fixed step; the frame hooks carry that state to the scene. See docs/characters.md.
class CharaActor : public BaseActor {
public:
    using Player = std::shared_ptr<MotionScriptPlayer>;
    using PlayerTable = std::map<CharaMotion, Player>;

    static constexpr std::array AttackMotionClipNames{MotionNameAttack01, MotionNameAttack02, MotionNameAttack03};
    static constexpr std::array SkillMotionClipNames{MotionNameSkillCharge, MotionNameSkillDash, MotionNameSkillAttack};

    // Assembly (chara_actor_setup.cpp). Everything that the unit shows must be loaded: see `Hub().LoadChara3D`.

    /// When it fails, the actor's object is destroyed and the error passes on.
    static Ref<CharaActor> CreateCharaActor(Ref<SceneObject> parent, std::shared_ptr<CharaParam> cp);
    static Ref<CharaActor> CreateCharaActor(Ref<CharaActor> actor, Ref<SceneObject> parent,
                                            std::shared_ptr<CharaParam> cp);
    /// Its steps. The first makes the model of each form and runs the next two on it; it throws for a missing one.
    void SetupModels(Ref<SceneObject> parent, const CharaParam& cp);
    void SetupActorComponents(const CharaParam& cp, SceneObject& model, int index);
    void SetupTransform(Ref<SceneObject> parent);
    void SetupShadow(Ref<SceneObject> parent, const std::string& nameBase);
    void InitializeActor(std::shared_ptr<CharaParam> cp);

    /// The home place, with the facing in w.
    void InitializePosition(Vec4 slotInfo);
    void InitializeWeaponMountPoints(int index) { multiModels.at(index).FindBones(); }
    /// Starts the idle motion at a random time, so that units do not breathe in step.
    void SetupIdling();

    // Queries and voices (chara_actor.cpp).

    int weaponId = -1;
    /// Of the normal form, and of the awake one if there is any.
    std::array<std::shared_ptr<const WeaponParam>, 2> weaponParams;
    /// Whether its voices are loaded.
    bool isCreateVoiceInfo = false;

    static const BattleParam& battleParam();
    bool isUseAwakingModel() const;
    int modelIndex() const override { return isUseAwakingModel() ? 1 : 0; }
    /// These follow the form that is shown, also when both share a model.
    const MasterUnitResourceInfo& GetResourceInfo() const;
    const std::shared_ptr<const WeaponParam>& weaponParam() const { return weaponParams[_isAwakingDisp ? 1 : 0]; }
    Glarine& glarine() { return multiModel().glarine; }
    virtual float GetBaseModelHeight(BaseModelType baseModelType) const;
    float GetAdjustRadius() const;
    HitType GetHitType() const;
    HitType GetSkillHitType() const;
    HitType GetSubActionHitType() const;
    /// `comboCount` is from 1.
    ReactionLevel GetReactionLevel(int comboCount, bool isSkill) const;
    Ref<SceneObject> SearchWeapon1Transform(std::string_view name) const;
    Ref<SceneObject> SearchWeapon2Transform(std::string_view name) const;
    /// Each angle turns the short way.
    static Vec3 LerpAngles(Vec3 a, Vec3 b, float t);
    /// Into [-180, 180).
    static float NormalizeAngle(float a);

    const std::string& currentCueSheetName() const;
    void PlayVoice(std::string_view cueName);
    void StopVoice();
    void PlaySkillVoice();
    void PlaySubActionVoice();

    // Motions and forms (chara_actor_motions.cpp). A changed flag shows in the animator at once.

    PlayerTable normalMotionScriptPlayers;
    PlayerTable awakeMotionScriptPlayers;
    /// By `MotionIndex`; null for a motion without a script.
    std::array<Player, size_t(MotionIndex::Max) + 1> currentMotionScriptPlayers;
    Player currentMSPlayer;

    void PlayMotion(MotionIndex motion) { SetMotionFlag(motion, true); }
    void SetMotionFlag(MotionIndex motion, bool flg);
    void ClearMotionFlag(MotionIndex motion) { SetMotionFlag(motion, false); }
    void ClearAllMotionFlags();
    void OnChangeMotion(MotionIndex newMotion) override;

    void LoadMotionScripts();
    PlayerTable& motionScriptPlayers();
    const PlayerTable& motionScriptPlayers() const;
    /// Null when the unit has none.
    std::shared_ptr<const MotionScript> GetMotionScript(CharaMotion motion) const;
    bool isAttackNoHit() const;
    int attackMotionCount() const { return _attackMotionCount; }
    int skillMotionCount() const { return _skillMotionCount; }

    /// Plays the clip of `motion` for the placeholder `target` (unless `setOnly`), and its script for the listed
    /// states. `awakeDisp` chooses the model and weapons that get the clip, and `awakeMs` the scripts that name it.
    void OverrideMotion(bool setOnly, bool awakeDisp, bool awakeMs, const std::string& target, CharaMotion motion,
                        const std::vector<MotionIndex>& motionIndexList);
    void OverrideWeaponMotion(bool awakeDisp, const std::string& target, const MotionScript& motionScript);
    void OverrideStaticMotions(bool sf, bool awakeDisp, bool awakeMs);
    void OverrideSkillMotions(bool sf, bool awakeDisp, bool awakeMs);
    /// Waits for `ExecOverrideSkillMotions`.
    void RequestOverrideSkillMotions(bool sf, bool awakeDisp, bool awakeMs);
    void ExecOverrideSkillMotions();

    bool isAwakingDisp() const { return _isAwakingDisp; }
    /// Ignored for a unit that cannot awaken.
    void SetAwakingDisp(bool value);
    bool isAwakingMotionScript() const { return _isAwakingMotionScript; }
    void SetAwakingMotionScript(bool value);
    /// Changes model; the one that appears goes on where the other was.
    virtual void SwapingMotionState(bool isDisp);
    void SwapingMotionScript() { OverrideStaticMotions(false, _isAwakingDisp, _isAwakingMotionScript); }

    // Steps, shadows and visibility (chara_actor_steps.cpp).

    /// Off, the logic stands still.
    bool isVisible = true;
    bool isCutscene = false;
    /// The weights of the idle variants: 1 is for the dying, 2 for the debuffed.
    float currentIdleBlend1 = 0;
    float currentIdleBlend2 = 0;
    float targetIdleBlend1 = 0;
    float targetIdleBlend2 = 0;
    float glarineRatio = 0;
    int shadowNoUpdateFrame = 0;
    /// Asks for the projected shadow to be drawn anew in this frame.
    bool isUpdateShadowTexture = false;

    void UpdateLogic() override;
    virtual void UpdatePhysics();
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    virtual bool isGameVisible() const { return isVisible; }
    /// Which form the logic step is to show.
    virtual bool GetAwakingStat() const { return _isAwakingDisp; }
    virtual void OnChangeAwake() {}
    virtual void UpdateMotionScript() {}
    virtual bool IsBrandelInvisible() const { return false; }
    float circleShadowRadius() const override;
    float circleShadowHeight() const override;

    void InitGlarine() { glarineRatio = 0; }
    void UpdateGlarine();
    void SetIdleBlend(Animator& target) const;
    void SyncWeaponsAnimatorState();

    /// Hands the model to a cut-scene, hidden.
    void SetCutsceneMode();
    void ResetCutsceneMode();
    void SetVisibility(bool visible) override;
    void SetWeaponsVisibility(bool w1, bool w2) override;
    /// As the current motion script, or else the resource row, has it.
    virtual void SetWeaponsVisibility();

private:
    COMPONENT(CharaActor, BaseActor);

    struct OverrideSkillMotionRequest {
        bool sf, awakeDisp, awakeMs;
    };

    void InitializeModel(int index);
    void InitializeLayers(int index);
    void CreateWeapons(bool awake, int id, SceneObject& model);
    /// Fits both shadows to the form that is shown.
    void FitShadows();
    void UpdateShadowObjects();
    void PlaceShadow();
    bool IsDrivenByMotion(const Weapon& weapon) const;

    bool _isAwakingDisp = false;
    bool _isAwakingMotionScript = false;
    int _attackMotionCount = 0;
    int _skillMotionCount = 0;
    std::vector<OverrideSkillMotionRequest> _overrideSkillMotionRequests;
};

} // namespace drevan
