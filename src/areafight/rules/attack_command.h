/*
 * Defines a hit as a command object and the interface that settles it. An AttackCommand names
 * attacker, defender and kind of hit, plus the modifiers the formula reads; AttackCommandManager
 * runs DamageCalc over it and keeps the outcome in damageResult. SkillActionCommand is the skill
 * version, which passes its list of skills on to further hits. Modifiers have to be set before
 * processing, as changing them later does not change a settled result.
 */
#pragma once

#include "battle/commands/damage_action_type.h"
#include "battle/rules/damage_calc_param.h"
#include "data/masked/entangled.h"
#include "units/skills/skill_info.h"

namespace drevan {

class IAFAttackCommand;

namespace AreaFight {

class Legion;

namespace Global::Chara {
// Max is the count, not a hit type. A new type needs an entry at the same place in both arrays
// below; the lookups use at(), so a value without one throws.
ENUM(HitType, Slash, Max);
inline constexpr std::array<std::string_view, 1> NameHitTypeEffect = {"eff_co_bt_dmg01_01"};
/// Sound ids.
inline constexpr std::array<int, 1> NameHitTypeSe = {25};
inline std::string_view GetNameHitTypeEffect(HitType type) {
    return NameHitTypeEffect.at(size_t(type));
}
inline int GetNameHitTypeSe(HitType type) {
    return NameHitTypeSe.at(size_t(type));
}
} // namespace Global::Chara

/// The formula of a hit between two legions, and its settled outcome.
namespace DamageCalculation {

// The defaults stand for a hit that did nothing, as AttackNoHit returns it.
struct Result {
    int damage() const { return _damage.Value(); }
    int knockbackDamage() const { return _knockbackDamage.Value(); }
    // A rate of exactly 1 is neutral and does not count as good.
    bool IsGoodAttribute() const { return attributeRate > 1.0f; }
    /// The trigger of the hit's effect.
    int GetHitKickTrigger() const;

    DamageActionType damageActionType = DamageActionType::Normal;
    EntangledInt _damage;
    EntangledInt _knockbackDamage;
    // A plain copy of the final damage, taken after the raise to at least 1.
    int damageDisp = 0;
    float attributeRate = 1;
};

} // namespace DamageCalculation

/// One hit, whose outcome is settled when it is issued.
class AttackCommand {
public:
    NESTED_ENUM(CommandType, Attack, AttackNoHit, Bullet, Skill, Max);
    // Bits made as 1 << CommandType, so the order of CommandType fixes these values. NormalAttack
    // is Attack and Bullet together: 1 + 4 = 5.
    NESTED_ENUM(CommandTypeAttr, Attack = 1, AttackNoHit = 2, Bullet = 4, Skill = 8, NormalAttack = 5);
    using Skills = std::vector<std::shared_ptr<const SkillInfo>>;

    AttackCommand() = default;
    AttackCommand(Legion* attacker, Legion* defender, Global::Chara::HitType hitType, CommandType type, int hitIndex,
                  int skillIndex)
        : attacker(attacker),
          defender(defender),
          attackCommandType(type),
          hitType(hitType),
          hitIndex(hitIndex),
          skillIndex(skillIndex) {}
    virtual ~AttackCommand() = default;

    const Skills& GetUsedSkillInfos() const;
    std::shared_ptr<const SkillInfo> GetMainUsedSkillInfo() const;
    int GetSkillHitCountMax() const;
    bool IsCommand(CommandType type) const { return attackCommandType == type; }
    int TypeAttr() const { return 1 << int(attackCommandType); }
    // For a Bullet, value 2, TypeAttr gives 4, which matches NormalAttack (4 & 5 = 4), while a
    // Skill's 8 does not.
    bool IsCommandAttr(int mask) const { return (mask & TypeAttr()) != 0; }
    virtual std::shared_ptr<AttackCommand> CreateAttackInfo(Legion* target, int hit, int skill) const;

    // Not owned: both legions must outlive the command. The defender may be null until a target is
    // known.
    Legion* attacker = nullptr;
    Legion* defender = nullptr;
    CommandType attackCommandType = CommandType::Attack;
    /// Null for the attacker's own skills.
    std::optional<Skills> usedSkillInfos;
    // Empty until ProcessAttackCommand has run.
    std::optional<DamageCalculation::Result> damageResult;
    /// A fixed skill value: the damage cut starts from the base attack itself.
    bool isFixed = false;
    // CompFixed takes the base attack past the defender's cuts and damageHpRate.
    SkillParam::FixedType fixedType = SkillParam::FixedType::Normal;
    // Multiplies the amount left after the damage cuts; 0.5 turns 80 into 40.
    float damageHpRate = 1;
    float guardAttackRate = 1;
    /// In percent, on top of the attacker's.
    float criticalUpRate = 0;
    float avoidAttackRate = 1;
    Global::Chara::HitType hitType = Global::Chara::HitType::Slash;
    int hitIndex = 1;
    // Place in GetUsedSkillInfos; it selects the skill whose attribute the hit uses.
    int skillIndex = 0;
};

class ActionCommand : public AttackCommand {
public:
    using AttackCommand::AttackCommand;
    virtual bool IsSkillAction() const { return false; }
};

/// A hit of a skill.
class SkillActionCommand : public ActionCommand {
public:
    // The type is fixed to Skill, which DecideDamageAction never lets the defender avoid.
    SkillActionCommand(Legion* attacker, Legion* defender, int hitIndex, int skillIndex)
        : ActionCommand(attacker, defender, Global::Chara::HitType::Slash, CommandType::Skill, hitIndex, skillIndex) {}
    bool IsSkillAction() const override { return true; }
    std::shared_ptr<AttackCommand> CreateAttackInfo(Legion* target, int hit, int skill) const override;
};

namespace DamageCalculation {

/// Installed when a fight scene starts.
void Initialize(std::shared_ptr<const DamageCalcParam> param);
const DamageCalcParam& damageParam();
DamageActionType DecideDamageAction(const AttackCommand& command);
Result DamageCalc(const AttackCommand& command, float baseAtk);

} // namespace DamageCalculation

/// Settles every hit as it is issued, and has the manager apply those that do not fly.
class AttackCommandManager {
public:
    explicit AttackCommandManager(IAFAttackCommand& commandManager) : commandManager(commandManager) {}

    std::shared_ptr<AttackCommand> InvokeAttackCommand(Legion& attacker, Legion& defender,
                                                       Global::Chara::HitType hitType, AttackCommand::CommandType type);
    std::shared_ptr<AttackCommand> InvokeAttackCommand(std::shared_ptr<AttackCommand> command);
    void ProcessAttackCommand(AttackCommand& command, float baseAtk);
    void ProcessAttackCommand(AttackCommand& command, float baseAtk, SkillParam::VariationType variationType,
                              float damageHpRate, float damageBpRate);
    void ProcessAttackCommand(AttackCommand& command, float baseAtk, SkillParam::VariationType variationType,
                              SkillParam::FixedType fixedType, float damageHpRate, float damageBpRate);
    std::shared_ptr<SkillActionCommand> InvokeExecSkill(Legion& attacker, Legion* defender);

private:
    // Held by reference, so it must outlive this manager.
    IAFAttackCommand& commandManager;
};

} // namespace AreaFight

} // namespace drevan
