/*
 * Works out what one hit does and hands the outcome on. AttackCommandManager takes a command, lets
 * DamageCalc choose between avoid, critical, shield and plain hit and fill in the damage, and
 * stores the Result in the command itself. Attack and Skill commands are then applied at once
 * through the IAFAttackCommand, while a Bullet only carries its settled result. The tuning is
 * shared by all hits, so Initialize has to run before a command other than AttackNoHit is
 * processed.
 */
#include "areafight/rules/attack_command.h"

#include "areafight/rules/legion.h"
#include "areafight/rules/rnd.h"
#include "engine/core/log.h"

namespace drevan::AreaFight {

namespace DamageCalculation {
namespace {
std::shared_ptr<const DamageCalcParam> installed;
} // namespace

// Combines outcome and attribute: a plain hit gives 1, or 3 with a good attribute, and a critical
// one 2, or 4. Avoided and shielded hits give 0.
int Result::GetHitKickTrigger() const {
    switch (damageActionType) {
    case DamageActionType::Critical: return IsGoodAttribute() ? 4 : 2;
    case DamageActionType::Normal: return IsGoodAttribute() ? 3 : 1;
    default: return 0;
    }
}

void Initialize(std::shared_ptr<const DamageCalcParam> param) {
    installed = std::move(param);
}

const DamageCalcParam& damageParam() {
    if (!installed) {
        throw Fault("the area fight's damage tuning is not installed");
    }
    return *installed;
}

// The outcomes are tried in order, each with a roll of its own: avoid (not for skills), critical,
// shield. A later one gets its chance only when the earlier ones failed, so a critical hit is
// never shielded.
DamageActionType DecideDamageAction(const AttackCommand& command) {
    using Type = AttackCommand::CommandType;
    const Type type = command.attackCommandType;
    if (type != Type::Skill && type != Type::Attack && type != Type::Bullet) {
        return DamageActionType::Normal;
    }
    if (type != Type::Skill && float(Rnd::Range(0, 100)) < float(command.defender->GetAvoidRate())) {
        return DamageActionType::Avoid;
    }
    // The command's bonus is added before rounding: 15 from the attacker and 10 from
    // criticalUpRate make a roll below 25 critical.
    const int critical = RoundToInt(float(command.attacker->GetCritical()) + command.criticalUpRate);
    if (Rnd::Range(0, 100) < critical) {
        return DamageActionType::Critical;
    }
    return command.defender->GetGuardRate() > Rnd::Range(0, 100) ? DamageActionType::Shield : DamageActionType::Normal;
}

// Needs both legions, except for AttackNoHit, which returns the default result of no damage before
// either is touched.
Result DamageCalc(const AttackCommand& command, float baseAtk) {
    Result result;
    if (command.IsCommand(AttackCommand::CommandType::AttackNoHit)) {
        return result;
    }
    const DamageCalcParam& param = damageParam();
    Legion& attacker = *command.attacker;
    Legion& defender = *command.defender;
    result.damageActionType = DecideDamageAction(command);

    UnitAttribute attacking = attacker.ActorAttribute();
    if (command.IsCommand(AttackCommand::CommandType::Skill)) {
        const auto& skills = command.GetUsedSkillInfos();
        const size_t index = size_t(command.skillIndex);
        // A negative skillIndex turns into a huge size_t and fails the bound as well, so a bad
        // index or a missing skill falls back to the attacker's own attribute.
        if (index < skills.size() && skills[index] && skills[index]->attr != SkillInfo::kOwnAttribute) {
            attacking = UnitAttribute(skills[index]->attr);
        }
    }
    result.attributeRate = param.GetAttributeValue(attacking, defender.ActorAttribute());

    float s = 1;
    float k = 1;
    if (result.damageActionType == DamageActionType::Shield) {
        s = param.shieldRate;
    } else if (result.damageActionType == DamageActionType::Critical) {
        k = attacker.Conditions().GetValue(LegionConditionParam::CriticalDamage, param.criticalRate,
                                           attacker.GetSupportTargets());
    }
    // A critical hit ignores defence. With a base attack of 500 against a defence of 200, a plain
    // hit goes on with 300 and a critical one with 500, which is then multiplied by k.
    const float def = result.damageActionType == DamageActionType::Critical ? 0.0f : defender.GetDef();
    const float base = std::max(0.0f, baseAtk - def);
    if (result.damageActionType == DamageActionType::Avoid) {
        return result;
    }

    float sum = 0;
    // A tuning of no samples would average nothing: it takes one.
    const int samples = std::max(param.randomSampleCount, 1);
    for (int i = 0; i < samples; ++i) {
        sum += Rnd::value();
    }
    const float u = Mix(param.minRandom, param.maxRandom, sum / float(samples));
    float x = ((s * (k * base)) * u) * result.attributeRate;

    // The defender's guard abilities, against this attacker alone: fixed amounts first, then rates.
    LegionCondition& guard = defender.Conditions();
    const ActorMask attackerOnly(attacker);
    const auto& guards = guard.GetGuardContents();
    x = guard.GetValue(guards, LegionConditionParam::Atk, x, true, attackerOnly);
    x = guard.GetValue(guards, LegionConditionParam::Atk, x, false, attackerOnly);
    // A fixed value drops defence, critical, spread and attribute from the amount, yet the damage
    // cuts still apply.
    float y = command.isFixed ? baseAtk : x;
    y = guard.GetValue(guards, LegionConditionParam::DamageCutAtk, y, true, attackerOnly);
    y = guard.GetValue(guards, LegionConditionParam::DamageCutAtk, y, false, attackerOnly);
    // CompFixed goes further and skips the cuts and damageHpRate too; Weakening still applies to
    // it.
    const float z = command.fixedType == SkillParam::FixedType::CompFixed ? baseAtk : y * command.damageHpRate;

    int damage = FloorToInt(guard.GetValue(LegionConditionParam::Weakening, z, attackerOnly));
    // An amount that floors to 0, say 0.6, still costs 1, unless the base attack was 0.
    if (damage == 0) {
        damage = baseAtk == 0 ? 0 : 1;
    }
    const int knockback = FloorToInt(s * float(param.areaFightKnockbackDamage));
    result._damage.SetValue(damage);
    result.damageDisp = damage;
    result._knockbackDamage.SetValue(knockback);
    return result;
}

} // namespace DamageCalculation

// Commands.

const AttackCommand::Skills& AttackCommand::GetUsedSkillInfos() const {
    // An override that is set but empty counts as no skills, not as a return to the attacker's
    // own.
    return usedSkillInfos ? *usedSkillInfos : attacker->AFCharaParam().skillInfos;
}

std::shared_ptr<const SkillInfo> AttackCommand::GetMainUsedSkillInfo() const {
    if (usedSkillInfos) {
        return usedSkillInfos->empty() ? nullptr : usedSkillInfos->front();
    }
    return attacker->AFCharaParam().mainSkillInfo;
}

int AttackCommand::GetSkillHitCountMax() const {
    int most = 0;
    for (const auto& skill : GetUsedSkillInfos()) {
        if (skill) {
            most = std::max(most, skill->hitCount);
        }
    }
    return most;
}

// Only attacker, hit type and command type carry over; the rates start at their defaults, and the
// result is unset until the new command is processed.
std::shared_ptr<AttackCommand> AttackCommand::CreateAttackInfo(Legion* target, int hit, int skill) const {
    return std::make_shared<AttackCommand>(attacker, target, hitType, attackCommandType, hit, skill);
}

std::shared_ptr<AttackCommand> SkillActionCommand::CreateAttackInfo(Legion* target, int hit, int skill) const {
    auto command = std::make_shared<SkillActionCommand>(attacker, target, hit, skill);
    // Without this the new hit would look up the attacker's own list, and skillIndex could point
    // at another skill.
    command->usedSkillInfos = usedSkillInfos;
    return command;
}

// Issuing.

std::shared_ptr<AttackCommand> AttackCommandManager::InvokeAttackCommand(Legion& attacker, Legion& defender,
                                                                         Global::Chara::HitType hitType,
                                                                         AttackCommand::CommandType type) {
    return InvokeAttackCommand(std::make_shared<AttackCommand>(&attacker, &defender, hitType, type, 1, 0));
}

std::shared_ptr<AttackCommand> AttackCommandManager::InvokeAttackCommand(std::shared_ptr<AttackCommand> command) {
    ProcessAttackCommand(*command, command->attacker->GetAtk());
    return command;
}

void AttackCommandManager::ProcessAttackCommand(AttackCommand& command, float baseAtk) {
    command.damageResult = DamageCalculation::DamageCalc(command, baseAtk);
    // A Bullet is settled here but not applied; its damageResult waits in the command.
    if (command.IsCommand(AttackCommand::CommandType::Attack) || command.IsCommand(AttackCommand::CommandType::Skill)) {
        commandManager.CalculateDamage(command);
    }
}

void AttackCommandManager::ProcessAttackCommand(AttackCommand& command, float baseAtk,
                                                SkillParam::VariationType variationType, float damageHpRate,
                                                float /*damageBpRate*/) {
    command.isFixed = variationType == SkillParam::VariationType::Fixed;
    command.damageHpRate = damageHpRate;
    ProcessAttackCommand(command, baseAtk);
}

void AttackCommandManager::ProcessAttackCommand(AttackCommand& command, float baseAtk,
                                                SkillParam::VariationType variationType,
                                                SkillParam::FixedType fixedType, float damageHpRate,
                                                float damageBpRate) {
    command.fixedType = fixedType;
    ProcessAttackCommand(command, baseAtk, variationType, damageHpRate, damageBpRate);
}

std::shared_ptr<SkillActionCommand> AttackCommandManager::InvokeExecSkill(Legion& attacker, Legion* defender) {
    // Nothing is calculated yet, so defender may be null here; processing a hit needs one.
    auto command = std::make_shared<SkillActionCommand>(&attacker, defender, 1, 0);
    // Copies the list, so hits made later through CreateAttackInfo use the skills as they were at
    // this moment.
    command->usedSkillInfos = attacker.AFCharaParam().skillInfos;
    return command;
}

} // namespace drevan::AreaFight
