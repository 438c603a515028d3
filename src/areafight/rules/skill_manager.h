/*
 * Gives skills a way into the fight and a manager that carries them out on legions. A skill starts
 * at one of the two invoke overloads, OnInvoke takes a whole set of skills, and the target
 * functions return the legions concerned. Work on a single skill goes through actions looked up by
 * kind, which share one signature. Effects outside the legions, such as the recovery sound, go
 * back through the owner interface.
 */
#pragma once

#include "areafight/rules/attack_command.h"
#include "units/abilities/condition_param.h"

#include <functional>
#include <map>

namespace drevan::AreaFight {

// The forward declaration is enough for the reference returned below; code that calls into the
// object needs the full type.
class CharaManager;

/// What the skills need of the fight besides the legions.
class ISkillOwner {
public:
    virtual ~ISkillOwner() = default;
    virtual CharaManager& charaManager() = 0;
    virtual AttackCommandManager& attackCommandManager() = 0;
    virtual void OnRecover(Legion& legion, int value) = 0;
    /// What is only shown or heard.
    virtual void CreateSkillConditionEffect(Legion& legion, ConditionKind kind) = 0;
    virtual void PlaySeRecovery() = 0;
};

/// Runs a leader's skills on legions: damage, conditions, healing and skills made of skills. Only twelve kinds have an
/// action; the others are skipped.
class SkillManager {
public:
    using Targets = std::vector<Legion*>;
    using SkillPtr = std::shared_ptr<const SkillInfo>;
    using SkillAction = std::function<void(AttackCommand& base, Legion& caster, const Targets& targets, Legion* target,
                                           int targetPartsIndex, const SkillPtr& skill, int attackerPartsIndex,
                                           int hitIndex, int skillIndex)>;

    explicit SkillManager(ISkillOwner& battleManager);

    std::shared_ptr<SkillActionCommand> invoke(Legion& caster, Legion* target, int hitIndex);
    void invoke(AttackCommand& command, Legion& caster, Legion* target, int hitIndex);
    void OnInvoke(AttackCommand& base, const AttackCommand::Skills& skills, Legion& caster, Legion* target,
                  int targetPartsIndex, int hitIndex);
    // The list holds plain pointers and owns nothing, so it must not be kept longer than the
    // legions live.
    Targets GetSkillTargetCharas(Legion& caster, const SkillInfo& skill) const;
    Targets GetSkillLookAtTargetCharas(Legion& caster, const SkillInfo* mainSkill,
                                       const AttackCommand::Skills& skills) const;
    // The map is ordered by address, which can differ between runs, so no outcome of the fight
    // should depend on the order of a loop over it.
    std::map<Legion*, int> GetLastHitSkillIndices(Legion& caster, const AttackCommand::Skills& skills) const;
    static bool IsSingleTargetSkill(const SkillInfo& skill);
    static LegionConditionParam getConditionParam(ConditionKind kind);
    void Apply(Legion* caster, const Targets* targets, int targetPartsIndex, const SkillPtr& skill);
    static bool IsLegionDead(const Legion& legion);

    // The value of a skill, drawn between two bounds in percent of a base.
    static float GetBaseValue(const Legion& caster, const SkillParamDamageCommon& block,
                              SkillParam::VariationType defaultType);
    static float GetValue(const Legion& caster, const SkillParamDamageCommon& block, float low, float high,
                          SkillParam::VariationType defaultType);
    static int GetValueInt(const Legion& caster, const SkillParamDamageCommon& block, int low, int high,
                           SkillParam::VariationType defaultType);
    // Needs no caster, as the number is handed in: 200 with bounds of 90 and 110 gives a value
    // between 180 and 220.
    static float GetValue(float number, const SkillParamDamageCommon& block, float low, float high);

private:
    // Takes the same parameters as SkillAction, in the same order. The last three are plain ints,
    // so the compiler accepts them swapped.
    void RunAction(AttackCommand& base, Legion& caster, const Targets& targets, Legion* target, int targetPartsIndex,
                   const SkillPtr& skill, int attackerPartsIndex, int hitIndex, int skillIndex);
    // One value serves the whole target list; differences between commands go through adjust,
    // which can change the command it receives.
    void DamageLoop(AttackCommand& base, const Targets& targets, const SkillParamDamageCommon& block, float value,
                    int hitIndex, int skillIndex, const std::function<void(AttackCommand&)>& adjust);
    void BuffTargets(const Targets& targets, Legion& caster, const SkillPtr& skill, int buffID, int prob,
                     bool showEffect);

    // Held by reference, so the owner must outlive this manager.
    ISkillOwner& _battleManager;
    // Look kinds up with find: operator[] would add an empty function for a kind without an
    // action, and calling that throws.
    std::map<SkillInfo::Kind, SkillAction> _skillActions;
};

} // namespace drevan::AreaFight
