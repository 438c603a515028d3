#pragma once

#include "battle/skills/last_hit_skill_indices.h"
#include "battle/skills/skill_info.h"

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
    using SkillInfos = std::vector<std::shared_ptr<const SkillInfo>>;
    /// The action of one skill kind.
    using SkillAction = void (SkillManager::*)(AttackCommand& baseCommand, Ref<BattleActor> actor, const Actors& target,
                                               Ref<BattleActor> targetActor, int targetBodyPartIndex,
                                               const SkillInfo& skillInfo, int attackerBodyPartIndex, int hitIndex,
                                               int skillIndex);

    explicit SkillManager(Ref<BattleManager> battleManager);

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

    /// The AP of the caster at the first hit of an AP attack.
    int first_ap = 0;
    /// The effects of AP attacks by skill id; 0 serves every other.
    static const std::map<int, std::string> effect_dic;

private:
    void RunAction(AttackCommand& command, Ref<BattleActor> actor, const Actors& target, Ref<BattleActor> targetActor,
                   int targetBodyPartIndex, const SkillInfo& skillInfo, int attackerBodyPartIndex, int hitIndex,
                   int skillIndex);

    void SkillActionAttack(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int, const SkillInfo&,
                           int, int, int);
    void SkillActionRushAttack(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int, const SkillInfo&,
                               int, int, int);
    void SkillActionBashAttack(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int, const SkillInfo&,
                               int, int, int);
    void SkillActionPenetrationAttack(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int,
                                      const SkillInfo&, int, int, int);
    void SkillActionCompulsoryAttack(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int,
                                     const SkillInfo&, int, int, int);
    void SkillActionBuffAttack(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int, const SkillInfo&,
                               int, int, int);
    void SkillActionBuff(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int, const SkillInfo&, int,
                         int, int);
    void SkillActionRecover(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int, const SkillInfo&,
                            int, int, int);
    void SkillActionSuperRecover(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int,
                                 const SkillInfo&, int, int, int);
    void SkillActionAwakening(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int, const SkillInfo&,
                              int, int, int);
    void SkillActionAntiTypeAttack(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int,
                                   const SkillInfo&, int, int, int);
    void SkillActionAntiConditionAttack(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int,
                                        const SkillInfo&, int, int, int);
    void SkillActionMultipleSkill(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int,
                                  const SkillInfo&, int, int, int);
    void SkillActionRatioAttack(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int,
                                const SkillInfo&, int, int, int);
    void SkillActionAntiKindAttack(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int,
                                   const SkillInfo&, int, int, int);
    void SkillActionFixedRecover(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int,
                                 const SkillInfo&, int, int, int);
    void SkillActionApAttack(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int, const SkillInfo&,
                             int, int, int);
    void SkillActionSpRecover(AttackCommand&, Ref<BattleActor>, const Actors&, Ref<BattleActor>, int, const SkillInfo&,
                              int, int, int);

    Ref<BattleManager> _battleManager;
    std::map<SkillInfo::Kind, SkillAction> _skillActions;
    /// `Multiple` skills running now, so that one listing itself cannot recurse for ever.
    std::vector<int> _runningMultiple;
};

} // namespace drevan
