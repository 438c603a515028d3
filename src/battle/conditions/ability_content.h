#pragma once

#include "battle/conditions/condition_contents.h"
#include "units/abilities/ability_info.h"

namespace drevan {

/// One ability held by a unit, or one condition that a buff ability grants. Its slot on the unit gives it an identity,
/// `uniqueBit`, by which a broken attachment releases or switches off what it gave.
class BattleActorCondition::AbilityContent : public TriggerContent {
public:
    /// For buff, anti and guard abilities, invasion effects and restored contents.
    AbilityContent(Ref<BattleActor> caster, Row abilityInfo, int sustainTurn, bool isTriggered, int triggerParam,
                   float optionRate);
    /// For support abilities, or dormant ones when `isSleep`. They never run out.
    AbilityContent(Ref<BattleActor> caster, Row abilityInfo, AbilityDivision valueType, bool isSleep);

    // The slot's identity, in this order.
    void SetActorSide(PlayerSide side);
    void SetAbilityIndex(int index);
    void SetBasePosType(PartyPosType posType);
    void SetBodyPartIndex(int index);
    void SetAbilityTypeIndex(int index);

    void ChengeIsActive(bool active) {
        Changed();
        isActive = active;
    }
    void SetTriggeredFlg(const AbilityInfo& info, bool triggered);
    /// How many pairs of unit and id match; `All` counts once. A `Style` match arms the unit's style killer.
    static int GetMatchCount(AbilityTargetKind targetKind, const ActorMask& targets, std::span<const int> idList);
    /// The event kinds: the event itself puts such a content in force, for as long as it exists.
    bool CheckSleepBuffKind() const;
    bool IsMatchParam(Param p) const;
    /// Whether a support ability lets the holder's hits pierce the resistance to that condition kind.
    bool isPenetration(ConditionKind kind) const;

    const Row& abilityInfo() const { return _ability; }
    AbilityDivision valueType() const { return _valueType; }
    // What `triggerParam` is, by the trigger kind.
    int currentTurn() const { return triggerParam; }
    int skillCount() const { return triggerParam; }
    int sp() const { return triggerParam; }
    int hpPercent() const { return triggerParam; }
    int shiftGauge() const { return triggerParam; }

    bool IsAbility() const override { return true; }
    bool IsFixed() const override { return isFixed; }
    bool OnTrigger(BattleActor* owner, AbilityTriggerKind kind, std::span<const int> param) override;
    void OnEndTurn() override;
    bool IsApply(const BattleActor* owner) const override;
    bool IsAttr(const BattleActor* owner, const ActorMask& opponent) const override;
    bool IsFinish() const override { return remainingTurn == 0; }
    bool IsActive() const override { return isActive; }
    void Reset() override;
    int64_t GetBleedDamage(int64_t) const override { return 0; }
    int64_t GetTrunRecovery(int64_t baseValue) const override;
    int GetRemainingTurn() const override { return remainingTurn; }
    float GetValue(const BattleActor* owner, Param p, float baseValue, const ActorMask& targets) const override;
    std::string Export() const override;
    /// The condition that a buff ability grants, from the master data at each call; null for other kinds.
    const ConditionInfo* condition() const override;

    int sustainTurn = -1;
    int remainingTurn = -1;
    bool isFixed = false;
    int triggerParam = 0;
    bool isTriggered = false;
    float optionRate = 1;
    Ref<BattleActor> castActor;
    bool isActive = true;
    int ParentAbilityID = 0;
    int uniqueBit = 0;
    int abilityIndex = -1;
    PartyPosType ownerBasePosType = PartyPosType::Max;
    int bodyPartIndex = -1;
    int abilityType = 0;

private:
    bool IsKind(drevan::AbilityInfo::Kind kind) const { return _ability->kind == kind; }
    AbilityTriggerKind TriggerKind() const { return _ability->trigger.kind; }
    bool ShiftGaugeReached() const;
    int TypeMatchCount(const BattleActor* owner, AbilityTargetKind kind, std::span<const int> ids) const;

    Row _ability;
    AbilityDivision _valueType{};
    /// Set while the content counts type matches, which may ask the conditions of units again.
    mutable bool _counting = false;
};

} // namespace drevan
