#pragma once

#include "battle/conditions/battle_actor_condition.h"

namespace drevan {

/// One tick of a bleeding condition on a unit with that much HP: a fixed amount, or a percentage held within 1 to the
/// cap.
int64_t BleedDamage(const ConditionInfo& condition, int64_t currentHp);
/// The HP that a regenerating condition gives back at a turn: a fixed amount, or a percentage rounded up.
int64_t TurnRecovery(const ConditionInfo& condition, int64_t maxHp);

/// One effect held by a unit's conditions. The container never looks inside: it asks whether the effect is in force,
/// offers it the battle's events and the ends of turns, folds its value into a parameter and stores its snapshot line.
class BattleActorCondition::TriggerContent {
public:
    virtual ~TriggerContent() = default;

    virtual bool IsAbility() const { return false; }
    /// Added rather than multiplied; fixed contents go first.
    virtual bool IsFixed() const = 0;
    /// True when the content fires.
    virtual bool OnTrigger(BattleActor* owner, AbilityTriggerKind kind, std::span<const int> param) = 0;
    virtual void OnEndTurn() = 0;
    virtual bool IsApply(const BattleActor* owner) const = 0;
    virtual bool IsAttr(const BattleActor* owner, const ActorMask& opponent) const = 0;
    virtual bool IsFinish() const = 0;
    virtual bool IsActive() const { return true; }
    virtual void Reset() = 0;
    virtual int64_t GetBleedDamage(int64_t baseValue) const = 0;
    virtual int64_t GetTrunRecovery(int64_t baseValue) const = 0;
    /// -1 for no limit.
    virtual int GetRemainingTurn() const = 0;
    virtual float GetValue(const BattleActor* owner, Param p, float baseValue, const ActorMask& targets) const = 0;
    virtual std::string Export() const = 0;
    /// The serial id of whoever caused it, 0 when none.
    virtual int64_t ownerID() const { return 0; }
    /// The condition record behind it; null for the awake form and area effects.
    virtual const ConditionInfo* condition() const { return nullptr; }
};

/// A condition that a skill put on the unit.
class BattleActorCondition::SkillContent : public TriggerContent {
public:
    /// For a skill of kind `BuffAttack` or `Buff` that put `attckKind` on a unit. `owner` is the caster, none when
    /// rebuilt from a snapshot; with `attckKind` `Max` no support of the caster lengthens it. Turns 0 are the skill's.
    SkillContent(std::shared_ptr<const SkillInfo> skillInfo, int overrideTurn, BattleActor* owner,
                 ConditionKind attckKind);

    void RestoreOwnerID(int64_t id) { _ownerID = id; }
    void SetOwnerID(const BattleActor* caster);
    bool IsMatchParam(Param p) const;
    const std::shared_ptr<const SkillInfo>& skillInfo() const { return _skillInfo; }

    const ConditionInfo* condition() const override { return _condition.get(); }
    void SetCondition(std::shared_ptr<const ConditionInfo> condition) { _condition = std::move(condition); }
    int remainingTurn() const { return _remainingTurn; }
    void SetRemainingTurn(int turns) {
        Changed();
        _remainingTurn = turns;
    }

    bool IsFixed() const override;
    bool OnTrigger(BattleActor*, AbilityTriggerKind, std::span<const int>) override { return false; }
    void OnEndTurn() override;
    bool IsApply(const BattleActor*) const override { return _remainingTurn != 0; }
    bool IsAttr(const BattleActor*, const ActorMask&) const override { return true; }
    bool IsFinish() const override { return _remainingTurn == 0; }
    void Reset() override {}
    int64_t GetBleedDamage(int64_t baseValue) const override;
    int64_t GetTrunRecovery(int64_t baseValue) const override;
    int GetRemainingTurn() const override { return _remainingTurn; }
    float GetValue(const BattleActor* owner, Param p, float baseValue, const ActorMask& targets) const override;
    std::string Export() const override;
    int64_t ownerID() const override { return _ownerID; }

    float optionRate = 1;

private:
    std::shared_ptr<const SkillInfo> _skillInfo;
    int64_t _ownerID = 0;
    int _remainingTurn = 0;
    std::shared_ptr<const ConditionInfo> _condition;
};

/// One value change of the awake form; an awakening makes six.
class BattleActorCondition::AwakeContent : public TriggerContent {
public:
    /// The rate form.
    AwakeContent(int skillId, Param param, float mulValue, int remainingTurn)
        : skillId(skillId), remainingTurn(remainingTurn), param(param), isFixed(false), mulValue(mulValue) {}
    /// The add form.
    AwakeContent(int skillId, Param param, int addValue, int remainingTurn)
        : skillId(skillId), remainingTurn(remainingTurn), param(param), isFixed(true), addValue(addValue) {}

    bool IsFixed() const override { return isFixed; }
    bool OnTrigger(BattleActor*, AbilityTriggerKind, std::span<const int>) override { return false; }
    void OnEndTurn() override;
    bool IsApply(const BattleActor*) const override { return remainingTurn != 0; }
    bool IsAttr(const BattleActor*, const ActorMask&) const override { return true; }
    bool IsFinish() const override { return remainingTurn == 0; }
    void Reset() override {}
    int64_t GetBleedDamage(int64_t) const override { return 0; }
    int64_t GetTrunRecovery(int64_t) const override { return 0; }
    int GetRemainingTurn() const override { return remainingTurn; }
    float GetValue(const BattleActor* owner, Param p, float baseValue, const ActorMask& targets) const override;
    std::string Export() const override;

    int skillId;
    int remainingTurn;
    Param param;
    bool isFixed;
    float mulValue = 1;
    int addValue = 0;
};

/// One effect of the PvP area the battle is fought in. It lasts the whole battle.
class BattleActorCondition::PvPAreaContent : public TriggerContent {
public:
    PvPAreaContent(std::shared_ptr<const PvPAreaEffectInfo> info, bool isPlayerAreaInfo, int initParam)
        : parameter(initParam), info(std::move(info)), isPlayerAreaInfo(isPlayerAreaInfo) {}

    /// The effect belongs to the player's own area.
    bool IsPlayerAreaInfo() const { return isPlayerAreaInfo; }

    bool IsFixed() const override;
    bool OnTrigger(BattleActor*, AbilityTriggerKind, std::span<const int>) override { return false; }
    void OnEndTurn() override {}
    bool IsApply(const BattleActor*) const override { return true; }
    bool IsAttr(const BattleActor*, const ActorMask&) const override { return true; }
    bool IsFinish() const override { return false; }
    void Reset() override {}
    int64_t GetBleedDamage(int64_t) const override { return 0; }
    int64_t GetTrunRecovery(int64_t) const override { return 0; }
    int GetRemainingTurn() const override { return -1; }
    float GetValue(const BattleActor* owner, Param p, float baseValue, const ActorMask& targets) const override;
    /// Area effects are not kept in the snapshot.
    std::string Export() const override { return {}; }

    int parameter;
    std::shared_ptr<const PvPAreaEffectInfo> info;
    bool isPlayerAreaInfo;
};

} // namespace drevan
