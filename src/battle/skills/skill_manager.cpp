/*
 * Runs battle skills, either from a unit's queued command or at once. For a queued command, invoke
 * peeks at it on each hit timing, OnInvoke drops the skills that have no hit left to make,
 * GetSkillTargetCharas finds living targets and RunAction calls the method registered for the
 * skill's kind. The command has to stay at the front of the queue until hit index 1, where it is
 * removed and the use is counted. The Apply overloads bypass the queue with a temporary command,
 * and end in the same RunAction.
 */
#include "battle/skills/skill_manager.h"

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/statistics_data.h"
#include "battle/skills/action_command.h"
#include "engine/core/log.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_master_data.h"
#include "units/master/master_data_holder.h"

namespace drevan {
namespace {

using Kind = SkillInfo::Kind;
using Target = SkillInfo::Target;

// Depends on the order of the enum: whatever is declared between Enemy and EnemyRoll5 counts as
// aimed at enemies.
bool IsEnemyAimed(Target target) {
    return (target >= Target::Enemy && target <= Target::EnemyRoll5) || target == Target::EnemyUnits;
}

/// The shared record of a skill that a caller holds by address.
SkillManager::Skill SharedSkill(const SkillInfo& skill) {
    if (MasterDataHub().masterDataHolder) {
        // Comparing addresses matters because a record with the same id may still be another
        // object. Without a match the skill is copied, so the result does not depend on how long
        // the caller's object lives.
        if (auto row = MasterDataHub().masterDataHolder->GetSkillInfo(skill.id); row.get() == &skill) {
            return row;
        }
    }
    return std::make_shared<const SkillInfo>(skill);
}

} // namespace

const std::map<int, std::string> SkillManager::effect_dic = {{0, "eff_bt_st_cat01_01"}};

SkillManager::SkillManager(Ref<BattleManager> battleManager, Ref<CharaManager> roster)
    : _battleManager(battleManager), _roster(roster) {
    // A kind has an effect only through an entry here; RunAction logs a warning for one without an
    // entry and goes on.
    _skillActions = {
        {Kind::Attack, &SkillManager::SkillActionAttack},
        {Kind::RushAttack, &SkillManager::SkillActionRushAttack},
        {Kind::BashAttack, &SkillManager::SkillActionBashAttack},
        {Kind::PenetrationAttack, &SkillManager::SkillActionPenetrationAttack},
        {Kind::CompulsoryAttack, &SkillManager::SkillActionCompulsoryAttack},
        {Kind::BuffAttack, &SkillManager::SkillActionBuffAttack},
        {Kind::Buff, &SkillManager::SkillActionBuff},
        {Kind::Recover, &SkillManager::SkillActionRecover},
        {Kind::SuperRecover, &SkillManager::SkillActionSuperRecover},
        {Kind::Awakening, &SkillManager::SkillActionAwakening},
        {Kind::AntiTypeAttack, &SkillManager::SkillActionAntiTypeAttack},
        {Kind::AntiConditionAttack, &SkillManager::SkillActionAntiConditionAttack},
        {Kind::Multiple, &SkillManager::SkillActionMultipleSkill},
        {Kind::RatioAttack, &SkillManager::SkillActionRatioAttack},
        {Kind::AntiKindAttack, &SkillManager::SkillActionAntiKindAttack},
        {Kind::FixedRecovery, &SkillManager::SkillActionFixedRecover},
        {Kind::ApAttack, &SkillManager::SkillActionApAttack},
        {Kind::SpRecover, &SkillManager::SkillActionSpRecover},
    };
}

CharaManager& SkillManager::charaManager() const {
    return _roster ? *_roster : *_battleManager->charaManager();
}

void SkillManager::RunAction(const ActionArgs& args) {
    // The skill is dereferenced unchecked: OnInvoke and both Apply overloads rule out null before
    // they come here.
    const auto action = _skillActions.find(args.skillInfo->kind);
    if (action == _skillActions.end()) {
        // Kinds past the table have no effect of their own.
        Log::Warning("skill {} has kind {}, which does nothing", args.skillInfo->id, int(args.skillInfo->kind));
        return;
    }
    (this->*action->second)(args);
}

void SkillManager::invoke(Ref<BattleActor> actor, Ref<BattleActor> targetActor, int targetBodyPartIndex, int hitIndex) {
    // Holding the shared pointer keeps the command alive while its skills run, whatever happens to
    // the queue meanwhile.
    const std::shared_ptr<AttackCommand> command = actor->PeekAttackCommand();
    BattleManager& bm = *_battleManager;
    const auto refreshSp = [&] { AttackCommandManager::RefreshSpIndicator(bm, actor, actor->exchangedPosType()); };
    const auto finish = [&] { actor->battleActorCondition().ApplySleepBuffContents(AbilityTriggerKind::SkillUse); };
    const auto count = [&] { actor->IncrementSkillUseCount(); };
    // Call this after count, so that the trigger receives a number that includes the present use.
    // Statistics cover the first side alone.
    const auto fireCount = [&] {
        actor->OnTrigger(AbilityTriggerKind::SkillCount, {actor->SkillUseCount()});
        if (actor->IsFirstSide()) {
            ++bm.statisticsData().SkillCount;
        }
    };
    if (ActionCommand::IsSkillAction(command.get())) {
        // The index counts down, so a command of three hits arrives as 3, 2, 1, and 1 is the final
        // hit.
        if (hitIndex == 1) {
            actor->SetZeroSp(false);
            refreshSp();
        }
        // A copy of the list, still needed below after the command has left the queue.
        const SkillInfos skills = command->GetUsedSkillInfos();
        OnInvoke(*command, skills, actor, targetActor, targetBodyPartIndex, hitIndex);
        if (hitIndex == 1) {
            finish();
            actor->DequeueAttackCommand();
            count();
            // SP is reset again after the skills have run, which would undo what an SpRecover
            // skill has just given. One such skill in the list is enough to skip that reset.
            const bool restoresSp =
                std::ranges::any_of(skills, [](const Skill& skill) { return skill && skill->kind == Kind::SpRecover; });
            if (!restoresSp) {
                actor->SetZeroSp(true);
            }
            refreshSp();
            fireCount();
        }
    } else if (ActionCommand::IsSubAction(command.get())) {
        const SkillInfos skills = command->GetUsedSkillInfos();
        if (hitIndex != 1) {
            // Every hit of a sub-action counts as its last.
            OnInvoke(*command, skills, actor, targetActor, targetBodyPartIndex, 1);
            return;
        }
        // SP is reset before the skills run and not again afterwards, unlike in the branch for
        // skills.
        actor->SetZeroSp(false);
        refreshSp();
        OnInvoke(*command, skills, actor, targetActor, targetBodyPartIndex, 1);
        finish();
        refreshSp();
        actor->DequeueAttackCommand();
        count();
        fireCount();
    }
}

void SkillManager::OnInvoke(AttackCommand& baseCommand, const SkillInfos& infos, Ref<BattleActor> actor,
                            Ref<BattleActor> targetActor, int targetBodyPartIndex, int hitIndex) {
    const int most = baseCommand.GetSkillHitCountMax();
    for (size_t i = 0; i < infos.size(); ++i) {
        const Skill& skill = infos[i];
        // Skills with fewer hits use the earliest timings. With most at 3, a skill of 1 hit gives
        // 2 and runs at index 3 but is skipped at 2 and 1, while a skill of 3 hits gives 0 and
        // runs at all three.
        if (!skill || most - skill->hitCount >= hitIndex) {
            continue;
        }
        // Chosen afresh for each skill, so a unit that died from an earlier one is left out. The
        // list must outlive RunAction, as ActionArgs holds only a reference to it.
        const Actors targets = GetSkillTargetCharas(actor, *skill, targetActor);
        if (!targets.empty()) {
            RunAction({baseCommand, actor, targets, targetActor, targetBodyPartIndex, skill, -1, hitIndex, int(i)});
        }
    }
}

SkillManager::Actors SkillManager::GetSkillTargetCharas(Ref<BattleActor> skillchara, const SkillInfo& skillInfo,
                                                        Ref<BattleActor> targetActor) const {
    // Units are first gathered by the target rule, mostly without regard to death; the dead are
    // removed in one place below, before the fallback is tried.
    Actors set;
    if (!skillchara) {
        return set;
    }
    const PlayerSide own = skillchara->side();
    const PlayerSide other = PlayerSideUtility::ToOtherSide(own);
    const Actors& roster = charaManager().GetActors();
    // An empty optional means that side or row does not matter. Units are added in roster order,
    // which decides who comes first.
    const auto take = [&](std::optional<PlayerSide> side, std::optional<bool> front) {
        for (const Ref<BattleActor>& unit : roster) {
            if (unit && (!side || unit->side() == *side) && (!front || unit->isFront() == *front)) {
                set.push_back(unit);
            }
        }
    };
    switch (skillInfo.target) {
    case Target::Own: set.push_back(skillchara); break;
    case Target::FriendVanguard: take(own, true); break;
    case Target::FriendRearGuard: take(own, false); break;
    case Target::FriendAll: take(own, std::nullopt); break;
    case Target::Enemy:
        // A dead or missing aim passes to the first living enemy in the front row.
        if (targetActor && !targetActor->charaStatus()->isDead()) {
            set.push_back(targetActor);
        } else {
            for (const Ref<BattleActor>& unit : roster) {
                if (unit && unit->side() == other && unit->isFront() && !unit->charaStatus()->isDead()) {
                    set.push_back(unit);
                    break;
                }
            }
        }
        break;
    // May add a null or dead unit, which the filter below removes. This rule has no fallback, so
    // the set then stays empty.
    case Target::EnemyRoll: set.push_back(targetActor); break;
    case Target::EnemyVanguard: take(other, true); break;
    case Target::EnemyRearGuard: take(other, false); break;
    case Target::EnemyAll: take(other, std::nullopt); break;
    case Target::Vanguard: take(std::nullopt, true); break;
    case Target::RearGuard: take(std::nullopt, false); break;
    case Target::All: take(std::nullopt, std::nullopt); break;
    // A rule without a case yields an empty set, and OnInvoke and Apply then skip the skill.
    default: break;
    }
    std::erase_if(set, [](const Ref<BattleActor>& unit) { return !unit || unit->charaStatus()->isDead(); });
    // With the whole enemy front row dead, these two rules reach the first living enemy in any
    // row. An EnemyVanguard skill facing two living rear units thus hits just one of them.
    if (set.empty() && (skillInfo.target == Target::Enemy || skillInfo.target == Target::EnemyVanguard)) {
        for (const Ref<BattleActor>& unit : roster) {
            if (unit && unit->side() == other && !unit->charaStatus()->isDead()) {
                set.push_back(unit);
                break;
            }
        }
    }
    return set;
}

bool SkillManager::IsSingleTargetSkill(const SkillInfo& skillInfo) {
    // Whatever is not listed counts as single-target, so a new rule that should spread over body
    // parts has to be added here.
    switch (skillInfo.target) {
    case Target::FriendRoll:
    case Target::FriendVanguard:
    case Target::FriendAll:
    case Target::EnemyRoll:
    case Target::EnemyVanguard:
    case Target::EnemyAll:
    case Target::Simple:
    case Target::Roll:
    case Target::Vanguard:
    case Target::RearGuard:
    case Target::All: return false;
    default: return true;
    }
}

bool SkillManager::IsActorDead(const BattleActor& actor) {
    // The hub is tested before CurrentBattle is used; with no battle info the unit's real state
    // decides.
    const bool isPvP = BattleHub().battleInfo && CurrentBattle().IsPvP();
    return !isPvP && actor.charaStatus()->isDead();
}

void SkillManager::Apply(Ref<BattleActor> attacker, const Actors& targets, int targetBodyPartIndex,
                         const SkillInfo* skillInfo) {
    // The targets are taken as given, with no filter for dead units. The emptiness test also
    // guards the use of the first target below.
    if (!attacker || targets.empty() || !skillInfo) {
        return;
    }
    // The command lives on the stack for this one call. Hit index 1 makes the action see a final
    // hit.
    SkillActionCommand command(attacker, targets[0], targetBodyPartIndex, 1, 0);
    RunAction({command, attacker, targets, targets[0], targetBodyPartIndex, SharedSkill(*skillInfo), -1, 1, 0});
}

void SkillManager::Apply(Ref<BattleActor> attacker, Ref<BattleActor> targetActor, int targetBodyPartIndex,
                         const SkillInfo* skillInfo, int attackerBodyPartIndex) {
    if (!attacker || !targetActor || !skillInfo) {
        return;
    }
    const Actors targets = GetSkillTargetCharas(attacker, *skillInfo, targetActor);
    if (targets.empty()) {
        return;
    }
    SkillActionCommand command(attacker, targets[0], targetBodyPartIndex, 1, 0);
    // The original aim is passed on even when the rule chose others: for a skill on Own, the
    // command's defender is the attacker while targetActor remains the unit given by the caller.
    RunAction({command, attacker, targets, targetActor, targetBodyPartIndex, SharedSkill(*skillInfo),
               attackerBodyPartIndex, 1, 0});
}

SkillManager::Actors SkillManager::GetSkillLookAtTargetCharas(Ref<BattleActor> skillchara,
                                                              const SkillInfo* mainSkillInfo,
                                                              const SkillInfos& skillInfos,
                                                              Ref<BattleActor> targetActor) const {
    // Skills aimed at enemies are tried first, so an attack listed after a buff still decides
    // where the user looks. The flags spare the second pass from repeating searches that found
    // nobody.
    std::vector<bool> tried(skillInfos.size(), false);
    for (size_t i = 0; i < skillInfos.size(); ++i) {
        if (skillInfos[i] && IsEnemyAimed(skillInfos[i]->target)) {
            tried[i] = true;
            if (Actors set = GetSkillTargetCharas(skillchara, *skillInfos[i], targetActor); !set.empty()) {
                return set;
            }
        }
    }
    for (size_t i = 0; i < skillInfos.size(); ++i) {
        if (skillInfos[i] && !tried[i]) {
            if (Actors set = GetSkillTargetCharas(skillchara, *skillInfos[i], targetActor); !set.empty()) {
                return set;
            }
        }
    }
    // The main skill is a last resort, used when no listed skill reaches a living unit.
    return mainSkillInfo ? GetSkillTargetCharas(skillchara, *mainSkillInfo, targetActor) : Actors{};
}

LastHitSkillIndices SkillManager::GetLastHitSkillIndices(Ref<BattleActor> skillchara, const SkillInfo*,
                                                         const SkillInfos& skillInfos,
                                                         Ref<BattleActor> targetActor) const {
    LastHitSkillIndices map;
    // Null skills are passed over; with none left, most stays 0 and the result is empty.
    int most = 0;
    for (const Skill& skill : skillInfos) {
        most = skill ? std::max(most, skill->hitCount) : most;
    }
    // Going from few hits to many lets the skill that ends last overwrite the others. If skill 0
    // has 3 hits and skill 1 has 1, both on the same unit, k = 0 stores 1 and k = 2 replaces it
    // with 0. On equal hit counts the later skill in the list wins.
    for (int k = 0; k < most; ++k) {
        for (size_t i = 0; i < skillInfos.size(); ++i) {
            const Skill& skill = skillInfos[i];
            if (skill && skill->IsAttackCharaSkill() && skill->hitCount - 1 == k) {
                for (const Ref<BattleActor>& unit : GetSkillTargetCharas(skillchara, *skill, targetActor)) {
                    map.Set(unit, int(i));
                }
            }
        }
    }
    return map;
}

} // namespace drevan
