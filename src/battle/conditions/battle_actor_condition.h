#pragma once

#include "battle/conditions/attack_hit.h"
#include "battle/conditions/condition_info.h"
#include "battle/rules/actor_mask.h"
#include "engine/core/ordered_map.h"
#include "units/abilities/ability_enums.h"

#include <array>
#include <atomic>
#include <bitset>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace drevan {

class AbilityInfo;
class BattleActor;
class BattleEffectLumo;
class SkillInfo;
struct PvPAreaEffectInfo;

/// Everything attached to one battle unit that changes its values or its behaviour for a while: conditions put on by
/// skills, the abilities it holds (passive, triggered and dormant), the awake form, PvP area and invasion effects.
///
/// Values are never stored: a unit reads each parameter through `GetValue`. Outside a battle the container has no
/// owner and serves only `AddSupportInfo` and `GetValue`; filters that would ask the owner then match nothing.
class BattleActorCondition {
public:
    using Param = ConditionParam;
    NESTED_ENUM(ValueFuncEnum, GetAwakeValue, GetSupportValue, GetPvPAreaEffectValue, GetInvationEffectValue);

    class TriggerContent;
    class SkillContent;
    class AwakeContent;
    class PvPAreaContent;
    class AbilityContent;

    using Content = std::shared_ptr<TriggerContent>;
    using ContentList = std::vector<Content>;
    using Ability = std::shared_ptr<AbilityContent>;
    /// The conditions of one category in force, by condition group.
    using GroupMap = OrderedMap<int, Content>;
    /// One group map for every category, in the category's order.
    using ActiveMap = OrderedMap<ConditionInfo::Category, GroupMap>;
    using Row = std::shared_ptr<const AbilityInfo>;

    explicit BattleActorCondition(Ref<BattleActor> owner = nullptr);
    ~BattleActorCondition();
    BattleActorCondition(const BattleActorCondition&) = delete;
    BattleActorCondition& operator=(const BattleActorCondition&) = delete;

    Ref<BattleActor> owner() const { return _owner; }

    // The stores themselves, for the unit's detail page, the breakdown lists and the skills.

    const ActiveMap& GetActiveContents() const { return activeContents; }
    const ContentList& GetConditionContents() const { return conditionContents; }
    const ContentList& GetAntiContents() const { return antiContents; }
    const ContentList& GetSupportContents() const { return supportContents; }
    const ContentList& GetGuardContents() const { return guardContents; }
    const ContentList& GetSleepContents() const { return sleepContents; }
    const ContentList& GetAwakeContents() const { return awakeContents; }
    const ContentList& GetPvPContents() const { return pvpAreaContents; }
    const ContentList& GetInvationContents() const { return invationContents; }

    // Adding contents. A record that is missing adds nothing, and no content comes back.

    void AddSkillInfo(std::shared_ptr<SkillContent> content, bool restore);
    /// Only an awakening skill changes anything; turns 0 are the skill's own.
    void AddAwakeSkillInfo(const std::shared_ptr<const SkillInfo>& skillInfo, int overrideTurn);
    /// Not stored. Turns 0 are those of the ability's buff.
    Ability CreateAbilityInfo(Ref<BattleActor> caster, Row info, int overrideTurn, bool isTriggered, int triggerParam,
                              float optionRate) const;
    Ability AddConditionInfo(Ref<BattleActor> caster, Row info, int overrideTurn, bool isTriggered, bool isAnim,
                             float optionRate);
    Ability AddAntiInfo(Ref<BattleActor> caster, Row info, int remainingTurn, bool isAnim);
    Ability AddSupportInfo(Ref<BattleActor> caster, Row info, bool isAnim);
    Ability AddGuardInfo(Ref<BattleActor> caster, Row info, bool isAnim);
    Ability AddSleepContent(Ref<BattleActor> caster, Row info, bool isAnim);
    Ability AddInvationEffectInfo(Row info, bool isAnim);
    void ClearInvationEffect() {
        Changed();
        invationContents.clear();
    }
    void AddPvPAreaEffectInfo(std::shared_ptr<const PvPAreaEffectInfo> info, bool isPlayerAreaInfo, int initParam);

    // Putting an ability's condition in force.

    void RegisterConditionInfo(const Content& content);
    void RegisterConditionInfo(Ref<BattleActor> caster, Row info, int overrideTurn, bool isTriggered, int triggerParam,
                               float optionRate);
    /// The same, without status effect or announcement: the rebuild after a motion swap.
    void RegisterSwapingMotionConditionInfo(Ref<BattleActor> caster, Row info, int overrideTurn, bool isTriggered,
                                            int triggerParam, float optionRate);
    void RegisterConditionInfoSub(const Content& content);
    /// Whether the same ability of the same slot is in force already and may not register again.
    bool CheckAppliedAbility(const AbilityContent& content) const;

    // Announcements of abilities for the HUD.

    void AddContentPlayList(const Content& content);
    /// Hands the queued announcements over to the HUD.
    void RegistAbilityPlay();
    /// The HUD takes entries from the front; the container never removes them.
    ContentList& GetWaitAbilityContentPlay() { return waitContentPlayList; }
    bool IsWaitAbilityContent() const { return !contentPlayList.empty() || !waitContentPlayList.empty(); }
    const ContentList& GetContentPlayList() const { return contentPlayList; }

    // The looping effect of each condition group.

    void SetVFX(std::shared_ptr<BattleEffectLumo> vfx, int group);
    void DeleteVFX(int group);
    void DeleteAllVFX();
    void SetVFXVisible(bool visible);
    bool HasVFX(int group) const { return _conditionVFXs.contains(group); }

    // Clearing. Both keep the announcements.

    /// Everything, and the awake form too when `isAwake`.
    void Reset(bool isAwake);
    /// The conditions in force and the awake form.
    void ResetActive();

    // Triggers, the turn countdown and release.

    void OnTrigger(AbilityTriggerKind triggerType, std::span<const int> param);
    /// Executes the dormant abilities and fires the buffs of that trigger.
    void ApplySleepBuffContents(AbilityTriggerKind kind);
    void ApplySleepBuffContent(const Content& content);
    bool CheckTypeMatch(AbilityTargetKind kind, std::span<const int> idList, const BattleActor* target) const;
    /// The unit now standing where the dead one stood fires its `SubDie` abilities.
    static void ApplySubDie(BattleActor& deadactor);
    static void RemoveSubDie(BattleActor& reviveactor);
    /// One end of the holder's turn: counts down and drops what has run out.
    void OnEndTurn(BattleActor* actor = nullptr);
    void OnEndTurn(BattleActor* actor, ContentList& content);
    /// The turn's bleeding, from the holder's current HP. Never empty hits.
    std::vector<AttackHit> GetBleedingDamage() const;
    /// The turn's regeneration, from the holder's maximum HP.
    int64_t GetTrunRecovery() const;
    /// The conditions of one kind; released ability buffs may fire again.
    void Release(ConditionKind kind);
    /// Everything that one ability slot gave.
    void Release(int uniqueBit);
    static bool CheckUniqueBit(const TriggerContent& content, int uniqueBit);
    void ChangeAbilityIsActive(bool isActive, int uniqueID, bool contentAnim);
    static Ability ChangeAbilityIsActive(const Content& content, bool isActive);
    /// Everything that `actor` cast on this unit.
    void RemoveActorAbilityes(const BattleActor* actor);
    void RemoveActorAbilityes(const BattleActor* actor, AbilityTriggerKind kind);
    /// What `removeactor` cast, from every unit of its battle.
    static void RemoveAllActorAbilityes(BattleActor& removeactor);
    static bool IsCastAbility(const TriggerContent& content, const BattleActor* actor);
    static bool CastIdSame(const TriggerContent& content1, const TriggerContent& content2);
    static bool IsRemoveAbility(const TriggerContent& content, const BattleActor* actor, AbilityTriggerKind kind);

    // Values. Fixed contents add, the value is clamped at 0, then rate contents multiply.

    float GetValue(Param p, float baseValue, const ActorMask& targets = ActorMask::Null) const;
    float GetValue(const ContentList& contents, Param p, float baseValue, bool isFixed, const ActorMask& targets) const;
    float GetValue(const GroupMap& contents, Param p, float baseValue, bool isFixed, const ActorMask& targets) const;
    /// Only the raising or only the lowering part of each content.
    float GetValue(const ContentList& contents, Param p, float baseValue, bool isFixed,
                   ConditionInfo::ParamActionType type, const ActorMask& targets) const;
    float GetConditionValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const;
    float GetAwakeValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const;
    float GetSupportValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const;
    float GetPvPAreaEffectValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const;
    float GetInvationEffectValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const;
    /// Of abilities against `targets`, when the holder attacks.
    float GetAntiValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const;
    /// Of abilities when the holder is attacked.
    float GetGuardValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const;
    /// Against the holder itself.
    float GetSleepValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const;
    float func(ValueFuncEnum funcEnum, Param p, float baseValue, bool isFixed, const ActorMask& targets) const;
    /// The dormant abilities of one trigger, whether in force or not: they strengthen a buff skill.
    float GetAwakeSleepContentsValue(AbilityTriggerKind kind, Param p, float baseValue, bool isFixed,
                                     const ActorMask& targets) const;

    // Queries.

    /// A condition of that kind in force, or a passive list changing its value its way.
    bool IsInvestedCondition(ConditionKind kind) const;
    bool IsInvestedConditionValue(ValueFuncEnum funcEnum, ConditionKind kind) const;
    /// What the unit shows: also guard abilities, resistances and state for the kinds that derive from them.
    bool isInvested(ConditionKind kind) const;
    bool isParalyzed() const { return IsInvestedCondition(ConditionKind::Paralysed); }
    bool isNewParalyzed() const { return IsInvestedCondition(ConditionKind::NewParalysed); }
    bool isConfused() const { return IsInvestedCondition(ConditionKind::Confused); }
    bool isInvincible() const { return IsInvestedCondition(ConditionKind::Invincible); }
    bool isAbsoluteAvoiddance() const { return IsInvestedCondition(ConditionKind::AbsoluteAvoiddance); }
    bool isAbsoluteDefense() const { return IsInvestedCondition(ConditionKind::AbsoluteDefense); }
    bool isRegenerate() const { return IsInvestedCondition(ConditionKind::Regenerate); }
    bool isAwaking() const { return !awakeContents.empty(); }
    bool isDebuff() const;
    /// -1 for an endless awake form, 0 when not awake.
    int GetAwakeRemainingTurn() const;

    /// Moves whenever the conditions of any unit change: a content added, removed, switched on or off, a turn counted
    /// down or a trigger's count moved. The contents do not know their holder, so there is one stamp for all units.
    /// What was worked out from conditions alone holds while it stands still.
    static uint64_t changeStamp() { return _changes.load(std::memory_order_relaxed); }

    /// Answers `IsInvestedCondition` and `isInvested` for many kinds at once, as the HUD asks every frame: the kinds of
    /// the conditions in force are gathered in one walk, and each list's value of a parameter is worked out once. It
    /// answers for the moment it was made: make another once anything has been added, released or counted down.
    class Survey {
    public:
        explicit Survey(const BattleActorCondition& conditions);
        bool IsInvestedCondition(ConditionKind kind);
        bool isInvested(ConditionKind kind);

    private:
        friend class BattleActorCondition;
        /// The lists of `ValueFuncEnum`, and then the guard abilities.
        static constexpr int kGuards = 4;
        /// Parameters below this are remembered; the few above are worked out each time.
        static constexpr int kParams = 64;
        static constexpr size_t kSlots = size_t{kGuards + 1} * 2 * kParams;

        bool Held(ConditionKind kind) const;
        float Value(int list, Param p, bool isFixed);

        const BattleActorCondition& _conditions;
        std::bitset<128> _held;
        std::bitset<kSlots> _known;
        std::array<float, kSlots> _values;
    };

    // Contents for display.

    ContentList GetContents(const ContentList& contentList, ConditionKind kind, bool isFixed) const;
    ContentList GetContents(const ContentList& contentList, Param param, ConditionInfo::ParamActionType actionType,
                            bool isFixed) const;
    /// Those in force of one kind, of skills or of abilities.
    ContentList GetContents(bool isAbillity, ConditionKind kind) const;

    // The battle snapshot.

    std::vector<std::string> ExportActive(bool isAbility) const;
    std::vector<std::string> ExportCondition() const;
    std::string ExportAwaking() const;
    // Strings that do not fit the master data are skipped.
    void ImportSkillActive(const std::string& exportParam);
    void ImportAbilityActive(const std::string& exportParam);
    void ImportAwakeSkill(const std::string& exportParam);
    void ImportSwapingMotionSkillActive(const std::string& exportParam) { ImportSkillActive(exportParam); }
    void ImportSwapingMotionAbilityActive(const std::string& exportParam);
    void ImportSwapingMotionAwakeSkill(const std::string& exportParam) { ImportAwakeSkill(exportParam); }

private:
    struct ParsedAbility;
    bool ImportAbilityActiveSub(const std::string& exportParam, ParsedAbility& parsed) const;

    GroupMap& ActiveOf(ConditionKind kind);
    const GroupMap& ActiveOf(ConditionKind kind) const;
    /// What `IsInvestedCondition` and `isInvested` mean, asking `values` which kinds are held and what the lists give.
    template <class Values>
    bool IsInvestedConditionBy(ConditionKind kind, Values& values) const;
    template <class Values>
    bool IsInvestedBy(ConditionKind kind, Values& values) const;
    /// Straight from the stores, for a single question.
    struct DirectValues;
    void EnqueueStatusEffect(const ConditionInfo& condition) const;
    float Pass(Param p, float value, bool isFixed, const ActorMask& targets) const;
    /// Removes the groups from their maps and their effects.
    void RemoveActive(const std::vector<std::pair<ConditionInfo::Category, int>>& entries);
    void PurgePlayList(const TriggerContent& removed);
    void RemoveCastBy(const BattleActor* actor, std::optional<AbilityTriggerKind> kind);

    static void Changed() { _changes.fetch_add(1, std::memory_order_relaxed); }

    static inline std::atomic<uint64_t> _changes{0};
    Ref<BattleActor> _owner;
    OrderedMap<int, std::shared_ptr<BattleEffectLumo>> _conditionVFXs;
    ActiveMap activeContents;
    ContentList conditionContents;
    ContentList antiContents;
    ContentList supportContents;
    ContentList guardContents;
    ContentList sleepContents;
    ContentList awakeContents;
    ContentList pvpAreaContents;
    ContentList invationContents;
    ContentList contentPlayList;
    ContentList waitContentPlayList;
};

} // namespace drevan
