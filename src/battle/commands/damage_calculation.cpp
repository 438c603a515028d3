/*
 * Turns one command between two units into HP damage, break damage and an outcome. DamageCalc
 * draws confusion first, then the outcome through DecideDamageAction, and then runs the attacker's
 * and the defender's parameter passes over the value. The outcome is written to the defender
 * before those passes, because abilities consulted in them may react to it and mark the unit. The
 * tuning is shared by all calls through damageParam, which supplies neutral values when no asset
 * is found.
 */
#include "battle/commands/damage_calculation.h"

#include "battle/rules/damage_calc_param.h"
#include "engine/archives/resources.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "units/skills/skill_info.h"

namespace drevan {
namespace {

using CommandType = AttackCommand::CommandType;

bool IsAttribute(UnitAttribute attribute) {
    return attribute >= UnitAttribute::Strength && attribute < UnitAttribute::MAX;
}

/// The four passes of one side over a parameter: `Atk` or `Brk` by amount, the command type's own by amount, then
/// both again by rate.
template <class Pass>
float FourPasses(float value, ConditionParam general, ConditionParam typeParam, Pass pass) {
    // Amounts go before rates so that the rates scale them too: 100 with +20 and then +50% gives
    // 180, not 170.
    value = pass(general, value, true);
    value = pass(typeParam, value, true);
    value = pass(general, value, false);
    return pass(typeParam, value, false);
}

} // namespace

void DamageCalculation::Initialize(std::shared_ptr<const DamageCalcParam> param) {
    _damageParam = std::move(param);
}

// The reference is only good while the asset is held, so it should not be kept across a call to
// Initialize.
const DamageCalcParam& DamageCalculation::damageParam() {
    // Without the resource this holds none, and the next call tries again.
    if (!_damageParam) {
        _damageParam = Resources::Find<DamageCalcParam>("Param/DamageCalcParam");
    }
    if (_damageParam) {
        return *_damageParam;
    }
    // A battle without its tuning goes on with every attribute neutral and no combo rows, rather than failing.
    static const DamageCalcParam neutral = [] {
        DamageCalcParam param;
        for (auto& row : param.attributeMatrix) {
            row.vector.fill(1.0f);
        }
        return param;
    }();
    return neutral;
}

std::vector<UnitAttribute> DamageCalculation::GetGoodAttribute(UnitAttribute attribute) {
    return damageParam().GetGoodAttribute(attribute);
}

std::vector<UnitAttribute> DamageCalculation::GetBadAttribute(UnitAttribute attribute) {
    return damageParam().GetBadAttribute(attribute);
}

ConditionParam DamageCalculation::getConditionParam(CommandType type, bool toAttacker, bool isAtk) {
    switch (type) {
    case CommandType::Attack: return isAtk ? ConditionParam::NormalAtk : ConditionParam::NormalBrd;
    case CommandType::Shift: return isAtk ? ConditionParam::ShiftAttack : ConditionParam::ShiftBrd;
    case CommandType::Skill:
        // Skills have no parameter of their own on the attacking side; None makes the caller skip
        // that pass, while the general Atk or Brk pass still runs.
        return toAttacker ? ConditionParam::None
               : isAtk    ? ConditionParam::SkillGuardAtk
                          : ConditionParam::SkillGuardBrd;
    default: return ConditionParam::None;
    }
}

DamageActionType DamageCalculation::DecideDamageAction(const AttackCommand& ac, const Combatant& attacker,
                                                       const Combatant& defender) {
    const bool isAttack = ac.IsCommand(CommandType::Attack);
    if (isAttack || ac.IsCommand(CommandType::Skill)) {
        const float defenderRate = std::trunc(defender.GetSideValue(ConditionParam::BrkCrtRate, 0));
        // The defender's share loses its fraction before the sum is rounded: 10 + 5.8 + 12.4
        // becomes 10 + 5 + 12.4 = 27.4, so a draw below 27 is critical.
        const int chance = RoundToInt(ac.criticalUpRate + defenderRate + attacker.GetCritical());
        if (Random::Range(0, 100) < chance) {
            return DamageActionType::Critical;
        }
    }
    // A hit on a body part can be critical but is neither avoided nor shielded. A skill skips the
    // avoid draw and can still be shielded.
    if (!(isAttack || ac.IsCommand(CommandType::Skill)) || ac.defenderBodyPartIndex >= 0) {
        return DamageActionType::Normal;
    }
    if (isAttack && float(Random::Range(0, 100)) < defender.GetAvoidRate()) {
        return DamageActionType::Avoid;
    }
    return defender.GetGuardRate() > float(Random::Range(0, 100)) ? DamageActionType::Shield : DamageActionType::Normal;
}

DamageCalculation::Result DamageCalculation::DamageCalc(AttackCommand& ac, Combatant& attacker, Combatant& defender,
                                                        const Rules& rules, int chainCount, float baseAtk,
                                                        float baseBrk, bool& isAddChain) {
    const DamageCalcParam& param = damageParam();
    Result result;
    defender.DisableDamagedAction();

    if (ac.IsCommand(CommandType::Attack) || ac.IsCommand(CommandType::AttackNoHit)) {
        // The draw is made whether or not the attacker is confused.
        if (Random::Range(0, 2) == 0 && attacker.IsConfused()) {
            // KickAttackCommand drops a command whose result carries this flag.
            result.isConfuse = true;
            isAddChain = false;
            return result;
        }
    }
    if (ac.IsCommand(CommandType::AttackNoHit)) {
        return result;
    }

    DamageActionType outcome = DecideDamageAction(ac, attacker, defender);
    const UnitAttribute attackAttribute = attacker.AttackAttribute(ac);
    const UnitAttribute defenceAttribute = defender.ActorAttribute();
    result.attributeRate = IsAttribute(attackAttribute) && IsAttribute(defenceAttribute)
                               ? param.GetAttributeValue(attackAttribute, defenceAttribute)
                               : 1.0f;
    // The rules replace the outcome after it was drawn, so a forced one also overrides a critical.
    if (rules.isDefenceOnly) {
        outcome = DamageActionType::Shield;
    }
    if (rules.isAttackHitOnly) {
        outcome = DamageActionType::Normal;
    }
    result.damageActionType = outcome;
    defender.SetDamagedActionType(outcome);

    float shield = 1;
    float crit = 1;
    if (outcome == DamageActionType::Shield) {
        shield = param.shieldRate;
    } else if (outcome == DamageActionType::Critical) {
        crit = attacker.GetSideValue(ConditionParam::CriticalDamage, param.criticalRate);
    }

    float defence = 0;
    // A critical ignores defence altogether, and a missing body part counts as defence 0.
    if (outcome != DamageActionType::Critical) {
        if (ac.defenderBodyPartIndex < 0) {
            defence = defender.GetDef();
        } else {
            defence = defender.GetBodyPartDef(ac.defenderBodyPartIndex).value_or(0.0f);
        }
    }
    const float base = std::max(0.0f, baseAtk - defence);

    const ConditionParam attackHp = getConditionParam(ac.attackCommandType, true, true);
    const ConditionParam attackBp = getConditionParam(ac.attackCommandType, true, false);
    const ConditionParam defenceHp = getConditionParam(ac.attackCommandType, false, true);
    const ConditionParam defenceBp = getConditionParam(ac.attackCommandType, false, false);
    const auto anti = [&](ConditionParam p, float value, bool isFixed) {
        return p == ConditionParam::None ? value : attacker.GetAntiValue(p, value, isFixed, defender);
    };
    const auto guard = [&](ConditionParam p, float value, bool isFixed) {
        return p == ConditionParam::None ? value : defender.GetGuardValue(p, value, isFixed, attacker);
    };

    const float antiDamage = FourPasses(base, ConditionParam::Atk, attackHp, anti);

    // The passes above may have let an ability of the attacker mark the defender's outcome as its prey.
    if (defender.IsStyleKiller()) {
        if (outcome == DamageActionType::Shield) {
            shield = 1;
        }
        if (outcome == DamageActionType::Shield || outcome == DamageActionType::Avoid) {
            result.damageActionType = outcome = DamageActionType::Normal;
        }
    } else if (outcome == DamageActionType::Avoid) {
        return result;
    }

    const float combo = DamageCalcParam::ComboInfo::GetDamageRate(param._damageInfo, chainCount);
    // These buffs wake after `antiDamage` was computed, so they cannot change that value for the
    // present hit.
    if (chainCount > 1) {
        attacker.ApplySleepBuffContents(AbilityTriggerKind::Combo);
    }
    float d = crit * antiDamage * shield * combo;
    if (!rules.isTutorial) {
        // Averaging several draws pulls the factor towards the middle of the range. Draws 0.2 and
        // 0.6 average 0.4, which between 0.9 and 1.1 gives 0.98. The lower bound of 1 prevents a
        // division by zero.
        const int samples = std::max(1, param.randomSampleCount);
        float sum = 0;
        for (int i = 0; i < samples; ++i) {
            sum += Random::Value();
        }
        d = d * Lerp(param.minRandom, param.maxRandom, sum / float(samples));
    }
    const float guarded = FourPasses(d * result.attributeRate, ConditionParam::Atk, defenceHp, guard);
    // `isFixed` throws away everything computed so far and returns to `baseAtk`, but the damage
    // cuts still apply. CompFixed below passes over the cuts and `damageHpRate` too, leaving only
    // weakening and the raid factor.
    float cut = ac.isFixed ? baseAtk : guarded;
    cut = guard(ConditionParam::DamageCutAtk, cut, true);
    cut = guard(ConditionParam::DamageCutAtk, cut, false);
    float w = ac.fixedType == SkillParam::FixedType::CompFixed ? baseAtk : cut * ac.damageHpRate;
    w = defender.GetValueAgainst(ConditionParam::Weakening, w, attacker);
    if (rules.isRaid && attacker.IsFirstSide()) {
        w = w * rules.raidDamageRate;
    }
    int damage = FloorToInt(w);
    // An attack with any strength does at least 1: `baseAtk` 80 against defence 100 has base 0,
    // and if the passes add nothing the hit still counts 1.
    if (damage == 0 && !NearlyEqual(baseAtk, 0)) {
        damage = 1;
    }
    result.SetDamage(damage);
    result.damageDisp = damage;

    // Break damage is built as a factor starting from 1 and multiplied by `baseBrk` at the end.
    // Defence, critical, shield, attribute and random spread do not enter it.
    float b = FourPasses(1.0f, ConditionParam::Brk, attackBp, anti);
    b = FourPasses(b, ConditionParam::Brk, defenceBp, guard);
    b = b * ac.damageBpRate;
    b = guard(ConditionParam::DamageCutBrd, b, true);
    b = guard(ConditionParam::DamageCutBrd, b, false);
    if (defender.AllowBreakDamage(ac)) {
        int damageBp = FloorToInt(b * baseBrk);
        if (isAddChain) {
            // The chain bonus is added after rounding, so no guard reduces it: 0.75 * 50 floors to
            // 37, and a bonus of 5 makes 42.
            damageBp += DamageCalcParam::ComboInfo::GetDamageBreakScale(param._damageInfo, chainCount);
        }
        result.SetDamageBp(damageBp);
    }

    // The outcome and mark belong to this hit alone and must not reach the next one.
    defender.DisableDamagedAction();
    return result;
}

} // namespace drevan
