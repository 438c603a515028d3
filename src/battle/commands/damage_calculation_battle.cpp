/*
 * Lets the damage formula run on live battle actors. An adapter answers the formula's questions
 * about one unit from its BattleActor and that actor's conditions; the actor-based DamageCalc
 * wraps attacker and defender in two of them, gathers the battle's rules and hands everything to
 * the overload that computes. The adapter stores no numbers, so an answer reflects the actor at
 * the moment of asking. Some calls also write to the actor, such as the one that sets the damaged
 * action type.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/commands/damage_calculation.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/raid_battle_params.h"
#include "shell/shared_objects_battle.h"
#include "units/skills/skill_info.h"

namespace drevan {
namespace {

/// A battle unit as the formula sees it.
class ActorCombatant final : public DamageCalculation::Combatant {
public:
    explicit ActorCombatant(BattleActor& actor) : _actor(actor) {}

    bool IsFirstSide() const override { return _actor.IsFirstSide(); }
    float GetCritical() const override { return float(_actor.GetCritical()); }
    float GetAvoidRate() const override { return _actor.GetAvoidRate(); }
    float GetGuardRate() const override { return _actor.GetGuardRate(); }
    float GetDef() const override { return _actor.GetDef(); }
    std::optional<float> GetBodyPartDef(int index) const override {
        // The existence check has to precede the indexing, so that an absent part comes back as
        // nullopt and bodyParts is not read for it.
        if (!_actor.IsExistParts(index)) {
            return std::nullopt;
        }
        return _actor.bodyParts[size_t(index)].GetDef();
    }
    bool IsConfused() const override { return _actor.isConfused(); }
    UnitAttribute ActorAttribute() const override { return _actor.ActorAttribute(); }
    UnitAttribute AttackAttribute(const AttackCommand& ac) const override {
        if (ac.IsCommand(AttackCommand::CommandType::Skill)) {
            // A skill row read without its column has attribute 0; it hits with its caster's attribute too.
            const auto skill = ac.GetUsedSkillInfo(ac.skillIndex);
            // Only an explicit attribute overrides the caster's. Attacks other than skills, and
            // skills whose info is not found, also end at the actor's own attribute below.
            if (skill && skill->attr != SkillInfo::kOwnAttribute && skill->attr != 0) {
                return UnitAttribute(skill->attr);
            }
        }
        return _actor.ActorAttribute();
    }
    float GetSideValue(ConditionParam param, float baseValue) const override {
        // The mask covers the holder's own side with both filters unset, while the three methods
        // below measure against the single unit passed in.
        const ActorMask side = _actor.charaManager().ExtractActorsMask(_actor.side(), std::nullopt, std::nullopt);
        return Condition().GetValue(param, baseValue, side);
    }
    float GetValueAgainst(ConditionParam param, float baseValue, const Combatant& other) const override {
        return Condition().GetValue(param, baseValue, MaskOf(other));
    }
    float GetAntiValue(ConditionParam param, float baseValue, bool isFixed, const Combatant& defender) const override {
        return Condition().GetAntiValue(param, baseValue, isFixed, MaskOf(defender));
    }
    float GetGuardValue(ConditionParam param, float baseValue, bool isFixed, const Combatant& attacker) const override {
        return Condition().GetGuardValue(param, baseValue, isFixed, MaskOf(attacker));
    }
    void ApplySleepBuffContents(AbilityTriggerKind kind) override { Condition().ApplySleepBuffContents(kind); }
    void DisableDamagedAction() override { _actor.DisableDamagedAction(); }
    void SetDamagedActionType(DamageActionType type) override { _actor.damagedActionType = type; }
    bool IsStyleKiller() const override { return _actor.styleKillerEnable; }
    bool AllowBreakDamage(AttackCommand& ac) override { return _actor.allowBreakDamage(ac); }

private:
    // The downcast is unchecked, so both combatants of a calculation must be ActorCombatant
    // objects; another Combatant here would be undefined behaviour.
    static ActorMask MaskOf(const Combatant& other) {
        return ActorMask(Ref<BattleActor>(static_cast<const ActorCombatant&>(other)._actor));
    }
    BattleActorCondition& Condition() const { return _actor.battleActorCondition(); }

    // Not owned: the actor must outlive the adapter.
    BattleActor& _actor;
};

} // namespace

DamageCalculation::Result DamageCalculation::DamageCalc(AttackCommand& ac, int chainCount, float baseAtk, float baseBrk,
                                                        bool& isAddChain) {
    // Attacker and defender must both be set on the command, as each is dereferenced at once.
    BattleActor& attackerActor = *ac.attacker;
    ActorCombatant attacker(attackerActor);
    ActorCombatant defender(*ac.defender);
    Rules rules;
    // Without a manager the rules keep their defaults.
    if (const Ref<BattleManager> battleManager = attackerActor.battleManager()) {
        rules.isTutorial = battleManager->IsTutorial();
        rules.isDefenceOnly = battleManager->IsDefenceOnly;
        rules.isAttackHitOnly = battleManager->IsAttackHitOnly;
        rules.isRaid = battleManager->IsRaid();
    }
    // Order matters: raidBossParam is tested before it is dereferenced. If a test fails,
    // raidDamageRate keeps its default.
    if (rules.isRaid && BattleHub().battleInfo && CurrentBattle().raidBossParam) {
        rules.raidDamageRate = CurrentBattle().raidBossParam->damageRate;
    }
    return DamageCalc(ac, attacker, defender, rules, chainCount, baseAtk, baseBrk, isAddChain);
}

} // namespace drevan
