/*
 * Turns orders into queued commands and works out a hit's outcome before it is shown. A normal
 * attack is settled first and then put on its attacker's queue, while skills and sub-actions are
 * queued with their skill lists and no outcome yet. Settling calculates the damage, counts the
 * chain, takes the damage from the defender, and then pays SP and fires abilities. The outcome
 * stays in the command's `damageResult`, which is what the display reads later.
 */
#include "battle/commands/attack_command_manager.h"

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/camera/battle_camera_controller.h"
#include "battle/commands/chain_count.h"
#include "battle/commands/damage_calculation.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_total_damage.h"
#include "battle/hud/battle_ui.h"
#include "battle/rules/damage_calc_param.h"
#include "battle/skills/action_command.h"
#include "shell/shared_objects_master_data.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/skills/skill_info.h"

namespace drevan {
namespace {

using CommandType = AttackCommand::CommandType;

// One watch serves the whole program, and a later `Watcher` replaces it. The null is a constant
// initialiser, in place before any constructor runs, so a watcher built as a static object in
// another source file is not wiped.
AttackCommandManager::Watcher::Watch commandWatch = nullptr;

void Trigger(BattleActor& unit, AbilityTriggerKind kind) {
    unit.battleActorCondition().ApplySleepBuffContents(kind);
}

/// SP comes in units, each worth what the unit's conditions make of one point.
void GainSp(BattleActor& unit, int units) {
    unit.AddSp(units * unit.GetSp(), true);
}

// False for an empty list and for a list whose ids are all unknown to the master data.
bool HasMasterSkill(const std::vector<int>& ids) {
    return std::ranges::any_of(ids,
                               [](int id) { return MasterDataHub().masterDataHolder->GetSkillInfo(id) != nullptr; });
}

} // namespace

AttackCommandManager::Watcher::Watcher(Watch watch) {
    commandWatch = watch;
}

void AttackCommandManager::RefreshSpIndicator(BattleManager& battleManager, Ref<BattleActor> unit,
                                              PartyPosType posType) {
    if (!unit) {
        return;
    }
    if (unit->IsFirstSide()) {
        battleManager.CheckPlayerSpEnough(unit, posType);
    } else {
        battleManager.CheckEnemySpMax(unit, posType);
    }
}

std::shared_ptr<AttackCommand> AttackCommandManager::InvokeAttackCommand(Ref<BattleActor> attacker,
                                                                         Ref<BattleActor> defender, int bodyPartIndex,
                                                                         CommandType type) {
    // The type has to be final before settling: an `AttackNoHit` still counts for the chain but
    // never reaches `ApplyDamage`.
    if (type == CommandType::Attack && attacker && attacker->isAttackNoHit()) {
        type = CommandType::AttackNoHit;
    }
    return InvokeAttackCommand(std::make_shared<AttackCommand>(attacker, defender, type, bodyPartIndex, 1, 0));
}

std::shared_ptr<AttackCommand> AttackCommandManager::InvokeAttackCommand(std::shared_ptr<AttackCommand> ac) {
    BattleActor& attacker = *ac->attacker;
    // The watch runs before the settling below, so it does not see the outcome worked out here.
    if (ac->defender && commandWatch) {
        commandWatch(attacker, *ac->defender, *ac);
    }
    if (ac->IsCommand(CommandType::Attack) || ac->IsCommand(CommandType::AttackNoHit)) {
        const float baseAtk = attacker.GetAtk();
        float baseBrk = attacker.GetBrk();
        // Conditions on normal-attack break power apply to `Attack`; an `AttackNoHit` goes on with
        // the plain value.
        if (ac->IsCommand(CommandType::Attack)) {
            const ActorMask side =
                attacker.charaManager().ExtractActorsMask(attacker.side(), std::nullopt, std::nullopt);
            baseBrk = attacker.battleActorCondition().GetValue(ConditionParam::NormalBrd, baseBrk, side);
        }
        if (attacker.side() == PlayerSide::First && battleManager && battleManager->battleUI()) {
            battleManager->battleUI()->totalDamageController->OnStartAttack();
        }
        // Settling comes before queueing, so the defender's logical HP is already lowered when the
        // next order is settled, even though nothing has been shown yet.
        ProcessAttackCommand(*ac, baseAtk, baseBrk);
    }
    attacker.EnqueueAttackCommand(ac);
    return ac;
}

std::shared_ptr<AttackCommand> AttackCommandManager::InvokeExecSkill(Ref<BattleActor> attacker,
                                                                     Ref<BattleActor> defender, int bodyPartIndex) {
    auto ac = std::make_shared<SkillActionCommand>(attacker, defender, bodyPartIndex, 1, 0);
    // The list is stored on the command, so the skills stay those of the moment of issue. An empty
    // list is the exception: it stands for the attacker's current skills.
    ac->usedSkillInfos = attacker->GetSkillInfos();
    return InvokeAttackCommand(ac);
}

std::shared_ptr<AttackCommand> AttackCommandManager::InvokeSubAction(Ref<BattleActor> attacker,
                                                                     Ref<BattleActor> defender) {
    auto ac = std::make_shared<SubActionCommand>(attacker, defender, -1, 1, 0);
    ac->usedSkillInfos = attacker->GetSubActionSkillInfos();
    return InvokeAttackCommand(ac);
}

bool AttackCommandManager::IsAddChainCombo(const AttackCommand& ac, float baseAtk) {
    switch (ac.attackCommandType) {
    case CommandType::Attack:
    case CommandType::AttackNoHit: return true;
    // A skill without attack power, such as one settled with a `baseAtk` of 0, leaves the chain
    // alone.
    case CommandType::Skill: return baseAtk > 0;
    default: return false;
    }
}

void AttackCommandManager::ProcessAttackCommand(AttackCommand& ac, float baseAtk, float baseBrk,
                                                SkillParam::VariationType type, float damageHpRate,
                                                float damageBpRate) {
    // These values go onto the command first because the calculation receives them through it.
    // They stay there, so settling the same command again through the shortest overload reuses
    // them.
    ac.isFixed = type == SkillParam::VariationType::Fixed;
    ac.damageHpRate = damageHpRate;
    ac.damageBpRate = damageBpRate;
    ProcessAttackCommand(ac, baseAtk, baseBrk);
}

void AttackCommandManager::ProcessAttackCommand(AttackCommand& ac, float baseAtk, float baseBrk,
                                                SkillParam::VariationType type, SkillParam::FixedType fixedType,
                                                float damageHpRate, float damageBpRate) {
    ac.fixedType = fixedType;
    ProcessAttackCommand(ac, baseAtk, baseBrk, type, damageHpRate, damageBpRate);
}

// Needs the battle manager, its chain count, the attacker and the defender to be set. The steps
// depend on their order: `ApplyDamage` sets the kill, break and overkill flags that the rewards
// after it read.
void AttackCommandManager::ProcessAttackCommand(AttackCommand& ac, float baseAtk, float baseBrk) {
    BattleManager& bm = *battleManager;
    ChainCount& chain = *bm.chainCount();
    BattleActor& attacker = *ac.attacker;
    BattleActor& defender = *ac.defender;
    const auto& comboRows = DamageCalculation::damageParam()._damageInfo;

    bool isAddChain = IsAddChainCombo(ac, baseAtk);
    // Kept from before this hit, because both the damage and the SP row go by it: with 4 on the
    // chain, the lookup below still uses 4 after `AddChain` has run.
    const int chainBefore = chain.chainCount;
    ac.damageResult = DamageCalculation::DamageCalc(ac, chainBefore, baseAtk, baseBrk, isAddChain);
    DamageResult& result = *ac.damageResult;
    const bool isAvoid = result.damageActionType == DamageActionType::Avoid;

    // An avoided hit adds neither chain nor combo, so `addChainCount` is not set and the display
    // leaves the shown chain alone.
    if (isAvoid) {
        Trigger(defender, AbilityTriggerKind::Avoid);
    } else if (isAddChain) {
        chain.AddChain(1, attacker.IsFirstSide());
        ac.addChainCount = 1;
        attacker.comboCount.Add();
        ac.comboCount = attacker.comboCount.count;
    }

    const bool isSkill = ac.IsCommand(CommandType::Skill);
    if ((ac.IsCommand(CommandType::Attack) || isSkill) && !result.isConfuse && !isAvoid) {
        ApplyDamage(ac, result);
    }
    // Must follow `ApplyDamage`, which sets two of these flags. An attack that neither kills nor
    // breaks is still a finishing blow when the attacker has no AP left.
    result.isFinishBlow = !isSkill && (result.isKill || result.isBreak || attacker.charaStatus()->ap() <= 0);
    if (result.isOverKill) {
        defender.isOverKill = true;
    }
    if (result.isBreak) {
        defender.BreakFunc();
        Trigger(attacker, AbilityTriggerKind::RushAttack);
        // A destroyed body part sets `isKill` as well, so the defender's trigger is held back then
        // even if the unit itself lives on.
        if (!result.isKill && defender.isAlive()) {
            Trigger(defender, AbilityTriggerKind::RushReceive);
        }
        GainSp(attacker, 5);
        // Stays raised from settling until `ShowBreak` lowers it.
        bm.isBreakAttacking = true;
    }
    if (result.isConfuse || isAvoid) {
        return;
    }
    // Gains add up: an attack that breaks, overkills and is critical earns 5 + 1 + 1 units, plus
    // those of its chain row.
    if (result.isOverKill) {
        Trigger(attacker, AbilityTriggerKind::OverKill);
        GainSp(attacker, 1);
    }
    if (ac.IsCommand(CommandType::Attack)) {
        Trigger(attacker, AbilityTriggerKind::NormalAttack);
        if (isAddChain) {
            GainSp(attacker, DamageCalcParam::ComboInfo::GetSpPerHit(comboRows, chainBefore));
        }
    }
    if (result.damageActionType == DamageActionType::Critical) {
        Trigger(attacker, AbilityTriggerKind::Critical);
        GainSp(attacker, 1);
    }
    if (result.damageActionType == DamageActionType::Shield) {
        Trigger(defender, AbilityTriggerKind::Guard);
    }
    // Comes after the last SP gain so that the indicator reflects the sum.
    RefreshSpIndicator(bm, ac.attacker, attacker.exchangedPosType());
}

// Writes `isBreak`, `isKill` and `isOverKill` for the caller. A negative part index means the unit
// as a whole; an index without an existing part changes none of these flags.
void AttackCommandManager::ApplyDamage(AttackCommand& ac, DamageResult& result) {
    BattleActor& attacker = *ac.attacker;
    BattleActor& defender = *ac.defender;
    const int part = ac.defenderBodyPartIndex;

    // Only the last hit of the skill that reaches a unit last may kill it.
    bool isFinal = true;
    if (ac.IsCommand(CommandType::Skill)) {
        const auto skill = ac.GetUsedSkillInfo(ac.skillIndex);
        const std::optional<int> lastHit = attacker.lastHitSkillIndices.Find(ac.defender);
        // `hitIndex` counts down, so the maximum minus it plus 1 is this hit's number from 1. With
        // a maximum of 5 and a `hitIndex` of 3 this is hit 3, the last one of a skill with a
        // `hitCount` of 3.
        isFinal = skill && skill->hitCount == ac.GetSkillHitCountMax() - ac.hitIndex + 1 && lastHit == ac.skillIndex;
    }
    int64_t damage = result.damage();
    if (!isFinal) {
        const int64_t hp = part < 0                      ? defender.charaStatus()->GetHp()
                           : defender.IsExistParts(part) ? defender.bodyParts[size_t(part)].hp
                                                         : 0;
        // Leaves at least 1 HP: 250 damage against 100 HP becomes 99. A missing part counts as 0
        // HP, and the outer maximum turns the resulting -1 into 0.
        damage = std::max<int64_t>(0, std::min(damage, hp - 1));
        result.SetDamage(damage);
    }
    // Lets a hit overkill without a death: with an `overkillHp` of 3000, a hit that takes 99 but
    // shows 5000 qualifies.
    const bool isCapped = damage < result.damageDisp;
    defender.Damage(damage, part);
    _lastAttacker = ac.attacker;

    const int overkillHp = defender.charaParam ? defender.charaParam->overkillHp : std::numeric_limits<int>::max();
    const auto overkill = [&](bool isDead) { return (isDead || isCapped) && result.damageDisp >= overkillHp; };
    if (part < 0) {
        // A gauge that is already broken is skipped, so `isBreak` is written here just by a hit
        // that found it whole.
        if (!defender.charaStatus()->isBreak()) {
            defender.DamageBp(result.damageBp(), 0);
            result.isBreak = defender.charaStatus()->isBreak();
        }
        const bool isDead = defender.charaStatus()->isDead();
        result.isOverKill = overkill(isDead);
        if (isDead) {
            result.isKill = true;
            ChangeTargetEnemy(ac.defender);
            BattleActorCondition::RemoveAllActorAbilityes(defender);
        }
    } else if (defender.IsExistParts(part)) {
        BodyPart& bodyPart = defender.bodyParts[size_t(part)];
        if (!bodyPart.isBreak()) {
            bodyPart.DamageBp(result.damageBp(), 0);
            result.isBreak = bodyPart.isBreak();
        }
        const bool isDead = bodyPart.isDead();
        result.isOverKill = overkill(isDead);
        if (isDead) {
            // Only skills that exist are queued when the part's death is shown, and only they clear the mark.
            if (HasMasterSkill(bodyPart.deadSkillIds)) {
                battleManager->isBodyPartSkill = true;
            }
            result.isKill = true;
            ChangeTargetEnemy(ac.defender);
        }
    }
}

void AttackCommandManager::OnAttackImpact(AttackCommand& ac) {
    if (const Ref<BattleCameraController> camera = BattleCameraController::Existing()) {
        camera->OnAttackImpact(ac.attacker);
    }
}

} // namespace drevan
