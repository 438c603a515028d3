#pragma once

#include "battle/commands/attack_command.h"
#include "units/abilities/ability_enums.h"
#include "units/abilities/condition_param.h"
#include "units/enums/unit_attribute.h"

#include <memory>
#include <vector>

namespace drevan {

class DamageCalcParam;

/// The one formula that settles every hit of a battle, a normal attack as well as each target of each skill hit.
class DamageCalculation {
public:
    using DamageActionType = drevan::DamageActionType;

    using Result = DamageResult;

    /// What the formula reads and marks of the two units of a hit. A battle unit answers through its conditions.
    class Combatant {
    public:
        virtual bool IsFirstSide() const = 0;
        /// 0 to 100.
        virtual float GetCritical() const = 0;
        virtual float GetAvoidRate() const = 0;
        virtual float GetGuardRate() const = 0;
        /// At least 1.
        virtual float GetDef() const = 0;
        /// The defence of a body part, none when there is no such part.
        virtual std::optional<float> GetBodyPartDef(int bodyPartIndex) const = 0;
        virtual bool IsConfused() const = 0;
        /// The current one, the awake form's while awake.
        virtual UnitAttribute ActorAttribute() const = 0;
        /// The attribute the unit hits with in this command: a skill's own, else its current one.
        virtual UnitAttribute AttackAttribute(const AttackCommand& ac) const = 0;
        /// The unit's value of a parameter, taken against its own side.
        virtual float GetSideValue(ConditionParam param, float baseValue) const = 0;
        /// The unit's value of a parameter, taken against the other unit of the hit.
        virtual float GetValueAgainst(ConditionParam param, float baseValue, const Combatant& other) const = 0;
        virtual float GetAntiValue(ConditionParam param, float baseValue, bool isFixed,
                                   const Combatant& defender) const = 0;
        virtual float GetGuardValue(ConditionParam param, float baseValue, bool isFixed,
                                    const Combatant& attacker) const = 0;
        virtual void ApplySleepBuffContents(AbilityTriggerKind kind) = 0;
        /// Clears the damaged action type and the style-killer mark.
        virtual void DisableDamagedAction() = 0;
        virtual void SetDamagedActionType(DamageActionType type) = 0;
        /// An ability of the attacker that targets this outcome has marked the unit.
        virtual bool IsStyleKiller() const = 0;
        /// Whether this command may break the unit; attaches weak-point reveals to it.
        virtual bool AllowBreakDamage(AttackCommand& ac) = 0;

    protected:
        ~Combatant() = default;
    };

    /// The switches of the battle that the formula obeys.
    struct Rules {
        bool isTutorial = false;
        /// Tutorial: every hit is shielded.
        bool isDefenceOnly = false;
        /// Tutorial: every hit lands plainly; wins over `isDefenceOnly`.
        bool isAttackHitOnly = false;
        /// In a raid, the factor on the player's damage to the boss.
        float raidDamageRate = 1;
        bool isRaid = false;
    };

    /// Takes the tuning asset for the battle that starts; with none, the built-in resource is looked for at the first
    /// use, and while it is missing every attribute is neutral.
    static void Initialize(std::shared_ptr<const DamageCalcParam> param);
    static const DamageCalcParam& damageParam();
    /// For tests.
    static void SetDamageParam(std::shared_ptr<const DamageCalcParam> param) { Initialize(std::move(param)); }

    /// Settles `ac` between its attacker and defender as the battle stands. May clear `isAddChain`.
    static Result DamageCalc(AttackCommand& ac, int chainCount, float baseAtk, float baseBrk, bool& isAddChain);
    /// The same between two given units.
    static Result DamageCalc(AttackCommand& ac, Combatant& attacker, Combatant& defender, const Rules& rules,
                             int chainCount, float baseAtk, float baseBrk, bool& isAddChain);
    /// Draws the outcome of a command.
    static DamageActionType DecideDamageAction(const AttackCommand& ac, const Combatant& attacker,
                                               const Combatant& defender);
    static std::vector<UnitAttribute> GetGoodAttribute(UnitAttribute attribute);
    static std::vector<UnitAttribute> GetBadAttribute(UnitAttribute attribute);
    /// The condition parameter that changes the HP (`isAtk`) or break damage of a command type, on the attacking or
    /// the defending side.
    static ConditionParam getConditionParam(AttackCommand::CommandType type, bool toAttacker, bool isAtk);

private:
    static inline std::shared_ptr<const DamageCalcParam> _damageParam;
};

} // namespace drevan
