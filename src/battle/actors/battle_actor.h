#pragma once

#include "assets/sound/sound_ids.h"
#include "battle/actors/battle_actor_stat.h"
#include "battle/commands/damage_action_type.h"
#include "battle/presentation/characters/chara_actor.h"
#include "battle/presentation/effects/status_effect_queue.h"
#include "battle/rules/actor_mask.h"
#include "battle/rules/body_part.h"
#include "battle/rules/chara_status.h"
#include "battle/rules/pvp_param_data.h"
#include "battle/skills/last_hit_skill_indices.h"
#include "shell/state_machine.h"
#include "units/abilities/ability_enums.h"
#include "units/abilities/condition_kind.h"
#include "units/abilities/condition_param.h"
#include "units/enums/unit_attribute.h"
#include "units/enums/unit_kind.h"
#include "units/skills/skill_info.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace drevan {

class AbilityInfo;
class AttackCommand;
class BattleActorAI;
class BattleActorCondition;
class BattleEffectLumo;
class BattleManager;
struct BattleActorMilestone;
class CharaManager;
class UiRect;
struct MasterUnitInfo;
struct PvPAreaEffectInfo;
struct SubActionInfo;

/// One unit on the battle field: a 3D figure with its gauges, its conditions, its queue of settled commands and a
/// state machine of its own. Its logic runs in the roster's fixed step; most of its state changes follow the animator,
/// which it reads after each frame's animation.
///
/// The sources are split by topic: states, movement, attacks, values, points, damage and the command queue.
class BattleActor : public CharaActor, public CharaStatus::Owner, public StatusEffectTarget {
public:
    using Stat = BattleActorStat;
    using DamageType = BattleActorDamageType;
    /// Whether a point of a motion (its hit, its branch) is still to come.
    enum class TimingStat { Reset, Todo, Done };
    using Motion = CharaMotion;
    using Abilities = std::vector<std::shared_ptr<const AbilityInfo>>;
    using Skills = std::vector<std::shared_ptr<const SkillInfo>>;
    using Targets = std::vector<Ref<BattleActor>>;

    /// How the state machine tells states apart: by their numbers.
    struct StatComparer {
        bool operator()(Stat a, Stat b) const { return int(a) == int(b); }
    };

    /// Hits in a row; the longer the row, the shorter the time to keep it going.
    struct ComboCount {
        int count = 0;

        void Add() { ++count; }
        void Reset() { count = 0; }
        static int GetComboFrame(int comboCount) { return std::max(120 - 6 * comboCount, 60); }
    };

    /// The trigger number of each attribute.
    static const std::map<UnitAttribute, int> dic_trigger_attr;

    // Creation and the frame (battle_actor.cpp).

    BattleActor();
    /// A unit from its parameters under `parent`, not yet in a battle. Throws for a missing model, leaving nothing.
    static Ref<BattleActor> Create(Ref<SceneObject> parent, std::shared_ptr<CharaParam> cp);
    void InitConditions();
    /// What a model needs to stand in a battle: a bound large enough for its widest motion.
    static void SetupBattleComponents(SceneObject& model) { SetupBoundingBox(model, 2.0f); }
    /// Gives every mesh of the model one cube bound, `scale` times its largest extent.
    static void SetupBoundingBox(SceneObject& model, float scale);
    /// Binds the unit into the battle, at the slot (x, y, z and the facing in w).
    void Initialize(int charaIndex, Vec4 slotInfo, std::shared_ptr<PlayerStatus> playerStatus,
                    std::shared_ptr<CharaStatus> charaStatus, Ref<BattleManager> battleManager);
    void ResetPosition(Vec4 slotInfo);

    Ref<BattleManager> battleManager() const { return _battleManager; }
    CharaManager& charaManager() const;
    /// Outside a battle scene, as in the unit's own tests, there is none.
    bool hasRoster() const;
    Ref<SceneObject> effectRoot() const;

    void UpdateLogic() override;
    void UpdateStat();
    bool IsUpdateStatusEffect() const;
    void UpdateMotionScript() override;
    void UpdatePhysics() override;
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    /// Its own fixed step does nothing: the roster drives the logic.
    void OnFixedStep() override {}

    Color shadowColor() const override;
    Vec3 shadowAngle() const override;
    Color circleShadowColor() const override;
    bool IsBrandelInvisible() const override { return isBrandelInvisibleStat(); }
    bool isBrandelInvisibleStat() const;
    bool isGameVisible() const override;
    bool GetAwakingStat() const override { return isAwaking(); }
    void SetVFXVisible(bool visible);

    // How its conditions are shown on it (battle_actor_status_effects.cpp).

    Ref<SceneObject> StatusEffectPoint(Point point) const override;
    bool StandsInFront() const override { return isFront(); }
    bool ShowsCondition(ConditionKind kind) const override;
    void KeepConditionLoop(std::shared_ptr<BattleEffectLumo> vfx, int group) override;
    /// Plays the break's deferred actions once the unit is idle and the camera is back on the field.
    void BreakEffectUpdate();
    void UpdateTurn() {}

    // The state machine (battle_actor_states.cpp).

    void InitializeStateMachineStat();
    Stat stat() const { return stateMachineStat.CurrentState(); }
    float statFrame() const { return _statFrame; }
    void SetStatFrame(float frame) { _statFrame = frame; }
    bool isIdleStat() const { return stat() == Stat::Idle; }
    bool isDeadStat() const { return stat() == Stat::Dead || stat() == Stat::Vanished; }
    bool isEnableAttackStat() const;
    void OnChangeMotion(MotionIndex newMotion) override;
    static Stat StatOfMotion(MotionIndex motion);
    void StartLeave(Vec3 leaveVelocity, int leaveDelayFrame);
    void StartDead(int deadDelayFrame);
    void StartPreShield();
    void SetAdventStartDelay(int delay);
    void PlayAdventMotion(bool isPlay);
    void CreateDropItem(int bodyindex);

    // Movement and facing (battle_actor_moves.cpp).

    void MoveToHomePosition(float time);
    void MoveToTargetPosition();
    void MoveToTargetPosition(const Targets& targetCharas);
    std::optional<Vec3> GetTargetsCenter(const Targets& targetCharas) const;
    void LookAtTarget();
    void LookAtTarget(const Targets& targetCharas);
    void CreateFootSmoke();
    void CreateFootSmokeRandom();
    void ToBack();

    // Attacks and skills (battle_actor_attacks.cpp).

    void StartAttack();
    void StartSpecialAttack();
    void EnterAttack(int index);
    void UpdateAttack(int index);
    void ExitAttack(int index);
    void EnterSpecialAttack(int motionStateStep);
    void UpdateSpecialAttack(int motionStateStep);
    void ExitSpecialAttack(int motionStateStep);
    std::shared_ptr<const MotionScript> GetAttackMotionScript(int index) const;
    void OverrideAttackMotion(int index, bool isFinishBlow);
    bool IsAttackCommandNext() const;
    std::shared_ptr<AttackCommand> GetNextAttackCommand() const;
    void UpdateAttackBranch(int index);
    void PlaySpecialAttackVoice();
    void UpdateSpecialAttackHitTiming(int restCount);
    bool isSpecialAttackEnd() const { return _isSpecialAttackEnd; }
    void SetSpecialAttackEnd(bool value);
    void ReplaceSpecialAttackMotions(SkillCommand command);
    void ReplaceSpecialAttackMotions(int command) { ReplaceSpecialAttackMotions(SkillCommand(command)); }

    // Values (battle_actor_params.cpp). Each is worked out afresh from the parameters and the conditions.

    int64_t baseHp() const;
    int baseAttack() const;
    int baseDef() const;
    int baseBreak() const;
    int baseBrd() const;
    int baseAp() const;
    float baseCritical() const;
    int baseAddSp() const { return 1; }
    const MasterUnitInfo& MasterUnit() const;

    int64_t GetMaxHp() const;
    void ApplyMaxHp();
    float GetAtk() const;
    int GetAtkInt() const;
    float GetDef() const;
    int GetDefInt() const;
    float GetDefRatio() const;
    float GetBrk() const;
    float GetBrd() const override;
    int GetMaxAp() const override;
    int GetCritical() const;
    float GetGuardRate() const;
    float GetAvoidRate() const;
    float GetRegist(ConditionKind kind) const;
    template <class Info>
    bool CheckResist(const Info& ci) const {
        return CheckResist(ci.kind);
    }
    bool CheckResist(ConditionKind kind) const;
    ActorMask GetSupportTargets() const;

    UnitKind Kind() const;
    UnitAttribute ActorAttribute() const;
    int CharacterGroup() const;
    bool isAwaking() const;
    BattleActorCondition& battleActorCondition() const;
    bool isAlive() const { return !charaStatus()->isDead(); }
    bool IsAutoPlay() const;
    bool isHelper() const { return _isHelper; }
    bool isCloseRangeAttack() const;
    bool isCloseRangeSkill() const { return false; }
    bool isParalyzed() const;
    bool isConfused() const;
    bool isInvincible() const;
    bool isAbsoluteAvoiddance() const;
    bool isAbsoluteDefense() const;

    /// A second-side unit whose AI names the skills to use.
    bool IsAIOverrideSkill() const;
    Skills GetSkillInfos() const;
    std::shared_ptr<const SkillInfo> GetMainSkillInfo() const;
    /// The kind of the main skill; none without one.
    std::optional<SkillInfo::Kind> skillKind() const;
    std::shared_ptr<const SubActionInfo> GetSubAction() const;
    bool IsSubAction() const { return GetSubAction() != nullptr; }
    Skills GetSubActionSkillInfos() const;
    void SetBeforeSkill(Skills skills) { beforeSkills = std::move(skills); }
    const Skills& BeforeSkill() const { return beforeSkills; }
    std::vector<int> BeforeSkillIDs() const;
    bool IsUseAwakeSkill() const;
    int SkillUseCount() const { return _skillUseCount; }
    void SetSkillUseCount(int count) { _skillUseCount = count; }
    void IncrementSkillUseCount() { ++_skillUseCount; }
    Abilities GetAbilityInfos() const;

    // HP, SP, BP (battle_actor_points.cpp).

    void AddHp(int64_t point, bool applyDisp, bool isAddRecovery);
    void AddHpDisp(int64_t point);
    void SetHp(int64_t point);
    void OnTriggerHp(int64_t addPoint, bool isAddRecovery);
    int GetSp() const;
    void AddSp(int sp, bool triggerUpdate);
    void SetFullSp(bool triggerUpdate);
    void SetZeroSp(bool triggerUpdate);
    bool IsSpEnough() const;
    float GetSkillPointRatio() const;
    bool IsValidSkillStatus() const;
    int SubActionPoint() const;
    bool IsUseSubAction() const;
    float GetSubActionPointRatio() const;
    bool IsValidSubActionStatus() const;
    void AddBp(int bp, bool triggerUpdate);
    void SetBp(int newBp);
    void RecoverBp(float recoverRate, bool triggerUpdate);
    void SetFullBp(bool triggerUpdate) { RecoverBp(1.0f, triggerUpdate); }
    void SetZeroBp(bool triggerUpdate);
    void BreakFunc();
    void BreakRecoverFunc();

    // Damage, break and revival (battle_actor_damage.cpp).

    void Damage(int64_t point, int bodyPartIndex);
    int DamageBp(int damageBp, int minBp);
    void DamageDisp(Ref<BattleActor> caster, int64_t point, int bodyPartIndex);
    bool DamageBpDisp(int damageBp, int bodyPartIndex, int minBp);
    void StartDamage(DamageType damageType);
    static SeId GetHitSeId(const AttackCommand& attackCommand);
    bool allowBreakDamage(AttackCommand& ac);
    bool allowBreakDamageAttribute(const AttackCommand& ac, int point) const;
    bool allowBreakDamageCondition(int point) const;
    bool allowBreakDamageAffiliation(const BattleActor& attacker, int point) const;
    void DisableDamagedAction();
    void Revive(float hpRate, float bpRate);
    Vec3 damageEffectPosition() const;
    Ref<SceneObject> damageNumberTrans() const { return transformRoot(); }
    Vec3 damageNumberOffset() const;
    Vec3 damageNumberPosition() const;
    Vec3 targetCursorPosition() const;
    Vec3 targetCollisionPosition() const;
    Vec3 targetBodyPartPosition(int bodyIndex) const;

    // The command queue and the exchange of places (battle_actor_queue.cpp).

    void EnqueueAttackCommand(std::shared_ptr<AttackCommand> attackCommand);
    /// Null when empty.
    std::shared_ptr<AttackCommand> PeekAttackCommand() const;
    void DequeueAttackCommand();
    std::vector<std::shared_ptr<AttackCommand>> GetAttackCommands() const;
    void ClearAttackCommand() { attackCommandQueue.clear(); }
    bool HasAttackCommand() const { return !attackCommandQueue.empty(); }
    void AttackTargetCharas();
    PartyPosType posType() const { return _posType; }
    void SetPosType(PartyPosType pos) { _posType = pos; }
    PartyPosType BasePosType() const;
    PartyPosType CurrentPosType() const override { return _posType; }
    bool isFront() const { return IsFront(_posType); }
    void EnqueueExchangePosType(PartyPosType postype) { _exchangePosType.push_back(postype); }
    PartyPosType exchangedPosType() const { return _exchangePosType.empty() ? _posType : _exchangePosType.back(); }
    bool exchangedIsFront() const { return IsFront(exchangedPosType()); }
    void DequeueExchangePosType();
    void ClearExchangePosType() { _exchangePosType.clear(); }
    using CharaActor::SetWeaponsVisibility;

    // Body parts and attachments.

    void InitializeBodyParts();
    bool IsExistParts(int partsIndex) const { return partsIndex >= 0 && partsIndex < int(bodyParts.size()); }
    bool IsDeadBodyParts(int partsIndex) const { return !IsExistParts(partsIndex) || bodyParts[partsIndex].isDead(); }
    void RecoverBpBodyParts();
    void DestroyBodyParts() { bodyParts.clear(); }
    void InitAttachMentCount(bool awake, bool restore);
    /// A condition of `kind` was put on the unit: reveals the weak points that it meets.
    void weakPointApply(ConditionKind kind);
    /// Lets the battle screen show the weak points of the awake or the normal form.
    void TypeChangeWeakPointReturn(bool is_awaking);
    /// The reveal flags of a snapshot; entries past the weak points are skipped.
    void restoreMileStoneWeakpoints(const std::vector<bool>& points, const std::vector<bool>& awake_points);
    /// The base of the unique ids of the unit's own abilities; a slot's content is this plus the slot.
    int GetUnitIntData(bool awake, bool breakAbility) const;
    /// The slot of the next attachment to break; 0 without attachments.
    int GetAttachmentNowSlotID() const;
    /// Breaks the next attachment and switches its ability off on every unit.
    void BreakAttachment();
    /// Brings back the last broken attachment.
    void ResurrectionAttachment(bool animFlag);
    /// Moves the break index without touching abilities.
    void UpdateAttachmentIndex(bool isBreak);
    int GetNowAttachmentBreakIndex() const { return attachmentBreakIndex; }
    int RemainBreakAttachments() const { return attachmentCountMax - attachmentBreakIndex; }
    void ChangeConditionIsActive(int uniqueID, bool isActive, bool animFlag);
    /// Raises the standing triggers, after abilities were applied or switched.
    void OnTriggerAll();
    /// Puts the condition of a buff skill on the unit, or the awake contents of an awakening skill.
    void ApplySkill(const std::shared_ptr<const SkillInfo>& skillInfo, Ref<BattleActor> attacker);
    /// What entering the awake form changes on the battle screen: the attribute and the weak points shown.
    void ApplyAwake();

    // Conditions and abilities that the unit carries.

    void OnTrigger(AbilityTriggerKind triggerType, const std::vector<int>& param);
    void ApplyAbility(Ref<BattleActor> caster, const std::shared_ptr<const AbilityInfo>& abilityInfo, PlayerSide side,
                      int slotID, PartyPosType posType, bool breakAbility, bool awake, int parentAbilityID);
    /// Applies the listed `Anti`, `Support` and `Guard` abilities to their targets.
    void ApplyMultipleAbility(Ref<BattleActor> caster, const AbilityInfo& abilityInfo, PlayerSide side, int slotID,
                              PartyPosType posType, bool breakAbility);
    /// The `Anti`, `Support` and `Guard` abilities of those ids, to the units that each reaches from this one.
    void ApplyIdAbilitys(Ref<BattleActor> caster, const std::vector<int>& abilityIDs, PlayerSide side, bool isSpecial,
                         int slotID, PartyPosType posType, bool breakAbility, int parentAbilityID);
    bool IsApplyPvPAreaEffect(const PvPAreaEffectInfo& info, bool isPlayerAreaInfo) const;
    void ApplyPvPAreaEffect(const std::shared_ptr<const PvPAreaEffectInfo>& info, bool isPlayerAreaInfo, int initParam);
    void ApplyInvationAbility(const std::shared_ptr<const AbilityInfo>& abilityInfo, PlayerSide side, int slotID,
                              PartyPosType posType, bool breakAbility, bool awake, int parentAbilityID);
    /// A kind, or one of the groups from `Buff` on.
    void Release(ConditionKind kind);
    void ResetCondition(bool isAwake);
    void ResetActiveCondition();
    void ClearInvationEffect();
    void DeleteVFX(int group);
    void DeleteAllVFX();
    void CreateAuraEffect();
    void DestroyBossAuraEffect();

    // The unit's own abilities, the awake form and the auras (battle_actor_awake.cpp).

    /// The kinds that a `Multiple` ability hands on.
    static bool ApplyCheckMultiple(const AbilityInfo& info);
    /// The attachments' abilities, to the units that each reaches.
    void ApplyPossessionAbilitys();
    void ApplyAwakeAbilitys();
    void ApplyPossessionAbility(bool awake) { awake ? ApplyAwakeAbilitys() : ApplyPossessionAbilitys(); }
    /// Takes the unit's own ability contents of one source off every unit.
    void RemovePossessionAbility(bool awake, bool breakAbility);
    void ReleaseAbility(int uniqueID);
    void ReleaseAwake();
    void PlayAwakeEffect();
    void OnChangeAwake() override;
    /// The turn countdown of the conditions, then the AI's turn end.
    void OnEndTurn();
    void OnBeginTurn() {}
    void CreateBossAuraEffect();
    void TypeChangeAuraEffect();
    /// Keeps the conditions over a change of model.
    void SwapingMotionState(bool isDisp) override;

    // The snapshot of the unit (battle_actor_milestones.cpp).

    std::shared_ptr<BattleActorMilestone> MakeBattleActorMilestone();
    void SaveBattleActorCondition(BattleActorMilestone& milestone) const;
    void StoreMilestoneBodyParts(BattleActorMilestone& milestone) const;
    /// Takes the unit's state back, after the battle has made and set up every unit.
    void InitializeFromRestore(const BattleActorMilestone& milestone);
    void RestoreBattleActorCondition(const BattleActorMilestone& milestone);
    void RestoreSwapingMotionBattleActorCondition(const BattleActorMilestone& milestone);
    void RestoreMilestoneBodyParts(const BattleActorMilestone& milestone);
    void RestoreCharaBattleRecorder(const BattleActorMilestone& milestone);
    /// Hidden, lying dead.
    void InitializeVanished();

    // Fields that the battle's rules share.

    bool isDeadShift = false;
    ComboCount comboCount;
    StatusEffectQueue statusEffectQueue;
    /// Shown once the unit has played its commands and the camera is back on the field.
    std::vector<Callback<void()>> breakEffectAction;
    DamageActionType damagedActionType = DamageActionType::Normal;
    bool styleKillerEnable = false;
    bool isActiveTurn = false;
    int hitBackCount = 0;
    int effectstat = 0;
    Ref<UiRect> charaUIPosition;
    std::vector<BodyPart> bodyParts;
    Targets targets;
    /// Which skill of the running command may deal the final hit to each target. Empty until a skill sets it.
    LastHitSkillIndices lastHitSkillIndices;
    int targetBodyPartIndex = -1;
    Skills beforeSkills;
    Ref<BattleActorAI> ai;
    std::shared_ptr<BattleEffectLumo> bossAuraEffect;
    bool isWaitAwakeEffect = false;
    int attachmentCountMax = 0;
    std::vector<int> attachmentIndexList;
    int attachmentBreakIndex = 0;
    bool UseAttachment = false;
    bool isRestore = false;
    int startAttachmentIndex = 0;
    std::deque<std::shared_ptr<AttackCommand>> attackCommandQueue;
    StateMachine<Stat> stateMachineStat{StatComparer{}};
    Vec3 statStartPosition{0};
    bool isOverKill = false;
    bool isAttackSequence = false;
    int shiftDashWait = 0;
    int shiftDashFrame = 0;
    bool isLeave = false;
    int leaveDelayFrame = 0;
    Vec3 leaveVelocity{0};
    bool isSpecialAttackStart = false;
    bool isDead = false;
    int deadDelayFrame = 0;
    int adventStartDelay = 0;
    TimingStat attackHitTimingStat = TimingStat::Reset;
    TimingStat attackBranchTimingStat = TimingStat::Reset;
    /// By `DamageType`; a blow-off has none.
    std::array<Motion, 9> damageMotions;
    int blowOffFrame = 0;
    float blowOffHeight = 0;
    float blowOffMove = 0;
    int skillHitRestCount = 0;

private:
    COMPONENT(BattleActor, CharaActor);

    void ChangeStat();
    void ApplyOwnAbilities(const Abilities& abilities, const std::map<int, int>& slotIDs, bool awake);
    /// Renews the attachments' abilities for the form that the unit enters.
    void SwapAttachmentAbilities(bool toAwake);
    /// Lets the battle move the unit's home for what it is about to do.
    void AdjustHomePosition(bool randomShift);
    void RegisterStates();
    /// The script step that a skill state plays: a two-motion skill plays its second one in `SpecialAttackC`.
    int SkillMotionStep(int motionStateStep) const;
    bool IsLastSkillStep(int motionStateStep) const;
    void DealSkillHit();
    /// Shows a healed amount once the unit is free: over a front unit, else on its panel.
    void QueueRecoveryNumber(int amount);
    /// The first side fires skills by itself only with the automatic skill switch on.
    bool IsAutoSkillAllowed() const;
    /// A value with the unit's conditions, over its own side.
    float ConditionValue(ConditionParam p, float base) const;
    /// None outside PvP.
    std::optional<float> PvPBoost(TypeBoost::Param q) const;
    /// With the conditions, then in PvP with the boost, truncated.
    float BoostedValue(ConditionParam p, int base, TypeBoost::Param q) const;

    Ref<BattleManager> _battleManager;
    std::vector<PartyPosType> _exchangePosType;
    bool _isHelper = false;
    PartyPosType _posType = PartyPosType::None;
    std::shared_ptr<BattleActorCondition> _condition;
    int _skillUseCount = 0;
    float _statFrame = 0;
    bool _isSpecialAttackEnd = false;
    /// The running skill has no hit to deal, so its last motion ends it.
    bool _isSkillHitless = false;
    bool _isRecoveringBreak = false;
};

} // namespace drevan
