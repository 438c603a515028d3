#pragma once

#include "battle/skills/last_hit_skill_indices.h"
#include "engine/core/function_ref.h"
#include "units/skills/skill_info.h"

#include <map>
#include <memory>
#include <vector>

namespace drevan {

class AttackCommand;
class BattleActor;
class BattleManager;
class CharaManager;

/// Runs the skills of a battle: at each hit timing of a unit's special attack it picks the skills that act, their
/// targets and the action of each skill's kind; outside the queue it makes a unit use one skill at once.
class SkillManager {
public:
    using Actors = std::vector<Ref<BattleActor>>;
    using Skill = std::shared_ptr<const SkillInfo>;
    using SkillInfos = std::vector<Skill>;
    /// What the action of a skill kind is given at one hit.
    struct ActionArgs {
        /// The command whose hit this is; the hits made for each target copy it.
        AttackCommand& baseCommand;
        /// The caster.
        Ref<BattleActor> actor;
        /// Chosen by the skill's target rule.
        const Actors& target;
        /// The unit the command aims at.
        Ref<BattleActor> targetActor;
        /// -1 for the body.
        int targetBodyPartIndex;
        Skill skillInfo;
        /// -1 when the unit acts; a part of the caster that acts uses its own attack and break.
        int attackerBodyPartIndex;
        int hitIndex;
        int skillIndex;
    };
    using SkillAction = void (SkillManager::*)(const ActionArgs& args);
    /// The attack and break that a damage skill hits with.
    struct Bases {
        float atk = 0;
        float brk = 0;
    };

    /// The roster is the battle's own unless one is given.
    explicit SkillManager(Ref<BattleManager> battleManager, Ref<CharaManager> roster = nullptr);

    CharaManager& charaManager() const;

    /// One hit timing of the actor's special attack; `hitIndex` counts the hits still to come, this one included.
    void invoke(Ref<BattleActor> actor, Ref<BattleActor> targetActor, int targetBodyPartIndex, int hitIndex);
    /// Runs the skills of a command that act at this hit.
    void OnInvoke(AttackCommand& baseCommand, const SkillInfos& infos, Ref<BattleActor> actor,
                  Ref<BattleActor> targetActor, int targetBodyPartIndex, int hitIndex);
    /// The living units a skill reaches, by its target rule.
    Actors GetSkillTargetCharas(Ref<BattleActor> skillchara, const SkillInfo& skillInfo,
                                Ref<BattleActor> targetActor) const;
    /// A single-target skill hits the aimed body part; any other hits the body and spreads over the parts.
    static bool IsSingleTargetSkill(const SkillInfo& skillInfo);
    /// Never in a PvP battle.
    static bool IsActorDead(const BattleActor& actor);

    /// One skill on a given set of targets.
    void Apply(Ref<BattleActor> attacker, const Actors& targets, int targetBodyPartIndex, const SkillInfo* skillInfo);
    /// One skill aimed at a unit, its targets chosen by its rule; a body part of the attacker may use it.
    void Apply(Ref<BattleActor> attacker, Ref<BattleActor> targetActor, int targetBodyPartIndex,
               const SkillInfo* skillInfo, int attackerBodyPartIndex);

    /// The units the skill user turns to.
    Actors GetSkillLookAtTargetCharas(Ref<BattleActor> skillchara, const SkillInfo* mainSkillInfo,
                                      const SkillInfos& skillInfos, Ref<BattleActor> targetActor) const;
    /// For each unit reached, the damage skill whose final hit may kill it.
    LastHitSkillIndices GetLastHitSkillIndices(Ref<BattleActor> skillchara, const SkillInfo* mainSkillInfo,
                                               const SkillInfos& skillInfos, Ref<BattleActor> targetActor) const;

    /// A percentage of the attacker's base value, drawn from the range; with the type `Fixed`, `minPercent` itself.
    static float GetValue(const BattleActor& attacker, const SkillParamDamageCommon& param, float minPercent,
                          float maxPercent, SkillParam::VariationType defaultType);
    /// The same of a body part's value.
    static float GetValue(int value, const SkillParamDamageCommon& param, float minPercent, float maxPercent,
                          SkillParam::VariationType defaultType = SkillParam::VariationType::Default);
    /// The base value rounded down, plus a whole number drawn from the range: the range is added, not a percentage.
    static int GetValue(const BattleActor& attacker, const SkillParamDamageCommon& param, int min, int max,
                        SkillParam::VariationType defaultType);
    /// What the percentages of a block are of.
    static float GetBaseValue(const BattleActor& attacker, const SkillParamDamageCommon& common,
                              SkillParam::VariationType defaultType);

    /// The AP of the caster at the first hit of an AP attack.
    int first_ap = 0;
    /// The effects of AP attacks by skill id; 0 serves every other.
    static const std::map<int, std::string> effect_dic;

private:
    void RunAction(const ActionArgs& args);

    void SkillActionAttack(const ActionArgs& args);
    void SkillActionRushAttack(const ActionArgs& args);
    void SkillActionBashAttack(const ActionArgs& args);
    void SkillActionPenetrationAttack(const ActionArgs& args);
    void SkillActionCompulsoryAttack(const ActionArgs& args);
    void SkillActionBuffAttack(const ActionArgs& args);
    void SkillActionBuff(const ActionArgs& args);
    void SkillActionRecover(const ActionArgs& args);
    void SkillActionSuperRecover(const ActionArgs& args);
    void SkillActionAwakening(const ActionArgs& args);
    void SkillActionAntiTypeAttack(const ActionArgs& args);
    void SkillActionAntiConditionAttack(const ActionArgs& args);
    void SkillActionMultipleSkill(const ActionArgs& args);
    void SkillActionRatioAttack(const ActionArgs& args);
    void SkillActionAntiKindAttack(const ActionArgs& args);
    void SkillActionFixedRecover(const ActionArgs& args);
    void SkillActionApAttack(const ActionArgs& args);
    void SkillActionSpRecover(const ActionArgs& args);

    // Helpers of the damage kinds (skill_manager_attacks.cpp).
    using BasesOf = FunctionRef<Bases(BattleActor& target)>;
    using HitSetup = FunctionRef<void(AttackCommand& hit)>;
    void DamageTargets(const ActionArgs& args, SkillParam::VariationType type, BasesOf bases, HitSetup setup);
    template <class Block, class MakeBases>
    void DamageAllWith(const ActionArgs& args, const Block* block, MakeBases makeBases);
    /// An anti kind: each target's bases are drawn for whether it matches the block.
    template <class Block>
    void AntiAttack(const ActionArgs& args, const Block* block);
    void SkillActionBodyPart(const ActionArgs& args, BattleActor& target, Bases bases, SkillParam::VariationType type);
    void SkillActionBodyPart_RatioAttack(const ActionArgs& args, BattleActor& target);
    void ApAttackEffectCall(BattleActor& caster, const SkillInfo& skill);
    /// Buffs, recoveries and awakening (skill_manager_support.cpp).
    void ApplyBuff(const ActionArgs& args, int buffID, int prob);
    void SkillHpRecover(const SkillInfo& skill, BattleActor& caster, const Actors& units,
                        const SkillParamDamageCommon& block);
    void SkillSpRecover(const SkillInfo& skill, BattleActor& caster, const Actors& units,
                        const SkillParamDamageCommon& block);
    void FrontEffect(BattleActor& unit, bool withMotion);

    Ref<BattleManager> _battleManager;
    Ref<CharaManager> _roster;
    std::map<SkillInfo::Kind, SkillAction> _skillActions;
    /// `Multiple` skills running now, so that one listing itself cannot recurse for ever.
    std::vector<int> _runningMultiple;
};

} // namespace drevan
