/*
 * Carries out the skills that heal, restore gauges, apply buffs, awaken the caster or run other
 * skills. Most recoveries first split the living targets into the player's side and the other
 * side, because effects, gauge owners and even the kind of recovery differ between them.
 * ForRecovered then decides from the skill's target type who receives HP or SP, and the amounts
 * come from the shared GetValue overloads. Buffs go through ApplyBuff, which draws the chance and
 * checks resistance per unit. A multiple skill feeds each skill it lists back into RunAction, with
 * _runningMultiple as the guard against endless recursion.
 */
#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/conditions/ability_content.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/conditions/condition_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/rules/battle_master_tables.h"
#include "battle/rules/game_status.h"
#include "battle/skills/action_command.h"
#include "battle/skills/skill_manager.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_managers.h"
#include "shell/shared_objects_master_data.h"
#include "units/master/master_data_holder.h"

#include <charconv>

namespace drevan {
namespace {

using Target = SkillInfo::Target;
using Variation = SkillParam::VariationType;
using Actors = SkillManager::Actors;

int DrawInclusive(int min, int max) {
    return Random::Range(min, max + 1);
}

/// Whom a recovery reaches among `units`: the caster alone for a skill on one, else every one of them, or those in
/// front for a vanguard skill. `each` learns whether it is one of a group.
template <class Each>
void ForRecovered(const SkillInfo& skill, BattleActor& caster, const Actors& units, Each each) {
    switch (skill.target) {
    case Target::Own:
    // The caster is used even if it is absent from `units`, which is not read in this case.
    case Target::Enemy: each(caster, false); break;
    case Target::FriendVanguard:
    case Target::EnemyVanguard:
    case Target::FriendAll:
    case Target::EnemyAll: {
        const bool frontOnly = skill.target == Target::FriendVanguard || skill.target == Target::EnemyVanguard;
        for (const Ref<BattleActor>& unit : units) {
            if (unit && (!frontOnly || unit->isFront())) {
                each(*unit, true);
            }
        }
        break;
    }
    // Any other target type recovers nobody.
    default: break;
    }
}

/// The condition parameter whose sleeping abilities strengthen a buff of that kind.
ConditionParam getConditionParam(ConditionKind kind) {
    switch (kind) {
    case ConditionKind::Bleed: return ConditionParam::Bleed;
    case ConditionKind::Paralysed: return ConditionParam::Paralysed;
    case ConditionKind::Confused: return ConditionParam::Confused;
    case ConditionKind::AttackDown: return ConditionParam::AttackDown;
    case ConditionKind::BreakDown: return ConditionParam::BreakDown;
    case ConditionKind::DefDown: return ConditionParam::DefDown;
    case ConditionKind::NewParalysed: return ConditionParam::Ap;
    default: return ConditionParam::None;
    }
}

// One matching ability is enough. Support contents of other types fail the cast and are passed
// over.
bool isPenetration(const BattleActor& caster, const ConditionInfo& condition) {
    for (const auto& content : caster.battleActorCondition().GetSupportContents()) {
        const auto* ability = dynamic_cast<const BattleActorCondition::AbilityContent*>(content.get());
        if (ability && ability->isPenetration(condition.kind)) {
            return true;
        }
    }
    return false;
}

/// The living units of the target set, the player's side first.
struct Sides {
    Actors friends;
    Actors others;

    // Null and dead units are dropped here, so the recovery loops can use each entry without
    // testing it. Order within a side is kept, which decides who is `front()` in
    // SkillActionSuperRecover.
    explicit Sides(const Actors& units) {
        for (const Ref<BattleActor>& unit : units) {
            if (unit && unit->isAlive()) {
                (unit->playerStatus()->side == PlayerSide::First ? friends : others).push_back(unit);
            }
        }
    }
};

void PlayRecoverySound() {
    // The sound manager may be absent, in which case recovery goes on silently.
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlaySeRecovery();
    }
}

Vec3 WaistOf(const BattleActor& unit) {
    const Ref<SceneObject> waist = unit.transformWaist();
    return waist ? waist->position() : unit.position;
}

} // namespace

// Units that are not in front get neither the effect nor the motion.
void SkillManager::FrontEffect(BattleActor& unit, bool withMotion) {
    if (!unit.isFront()) {
        return;
    }
    EffectManager::Instance().CreateEffect(EffectNames::UIRecoverEffect, unit.root(), Vec3(0));
    if (withMotion) {
        unit.StartDamage(BattleActor::DamageType::Buff);
    }
}

void SkillManager::ApplyBuff(const ActionArgs& args, int buffID, int prob) {
    // A negative ID stands for no buff and skips the table lookup; an ID without a condition ends
    // the same way, with nothing applied.
    const auto condition =
        buffID < 0 ? nullptr : MasterDataHub().masterDataHolder->Part<BattleMasterTables>().GetConditionInfo(buffID);
    if (!condition) {
        return;
    }
    BattleActor& caster = *args.actor;
    // The caster's abilities may change the chance, and the cast then drops any fraction, so 62.5
    // becomes 62. It is worked out once and shared by all targets.
    const int chance = int(caster.battleActorCondition().GetAwakeSleepContentsValue(
        AbilityTriggerKind::SkillUse, getConditionParam(condition->kind), float(prob), true, ActorMask(args.actor)));
    const bool pierces = isPenetration(caster, *condition);
    for (const Ref<BattleActor>& unit : args.target) {
        // Each unit gets its own draw from 1 to 100. A chance of 30 lets 1 to 30 through, 0 lets
        // nothing through, and 100 lets everything through.
        if (!unit || DrawInclusive(1, 100) > chance) {
            continue;
        }
        // A piercing caster skips the resistance check but not the draw above.
        if (pierces || !unit->CheckResist(*condition)) {
            unit->ApplySkill(args.skillInfo, args.actor);
        }
    }
}

void SkillManager::SkillActionBuff(const ActionArgs& args) {
    const auto* block = args.skillInfo->parameters.buff();
    if (!block) {
        return;
    }
    ApplyBuff(args, block->buffID, block->prob);
    const auto condition =
        block->buffID < 0
            ? nullptr
            : MasterDataHub().masterDataHolder->Part<BattleMasterTables>().GetConditionInfo(block->buffID);
    // The AP is cleared after ApplyBuff, so it is still intact while the buff is being applied.
    // This happens even when every draw failed.
    if (condition && condition->option == ConditionInfo::OPTION_KIND::AP_LINKAGE) {
        args.actor->charaStatus()->SetAp(0);
    }
}

void SkillManager::SkillHpRecover(const SkillInfo& skill, BattleActor& caster, const Actors& units,
                                  const SkillParamDamageCommon& block) {
    ForRecovered(skill, caster, units, [&](BattleActor& unit, bool) {
        // The percentage is taken from the unit being healed, not from the caster, with a separate
        // draw for each. Rounding goes up: 10 percent of 1234 is 123.4, which heals 124.
        const int64_t amount = CeilToInt(GetValue(unit, block, block.minValue, block.maxValue, Variation::AllMaxHp));
        unit.AddHp(amount, true, true);
        if (amount > 0) {
            _battleManager->PlayRecoveryEffectHp(Ref<BattleActor>(unit));
        }
    });
}

void SkillManager::SkillActionRecover(const ActionArgs& args) {
    const auto* block = args.skillInfo->parameters.recover();
    if (!block) {
        return;
    }
    BattleManager& bm = *_battleManager;
    BattleActor& caster = *args.actor;
    const Sides sides(args.target);
    if (!sides.friends.empty()) {
        // For a skill on one target this heals the caster alone, yet the loop below still cleanses
        // and restores BP for each living unit on the side.
        SkillHpRecover(*args.skillInfo, caster, sides.friends, *block);
        for (const Ref<BattleActor>& unit : sides.friends) {
            unit->Release(block->recoverTarget);
            // The caster gets the effect without the motion.
            FrontEffect(*unit, unit != args.actor);
            unit->AddBp(block->brdHealPoint, true);
            if (block->brdHealPoint > 0) {
                bm.PlayRecoveryEffectPlayerDurability(unit);
            }
        }
        if (block->shiftHealCount > 0) {
            bm.BattleGameStatus()->playerStatus[0]->AddShiftGauge(block->shiftHealCount);
        }
    }
    if (!sides.others.empty()) {
        SkillHpRecover(*args.skillInfo, caster, sides.others, *block);
        for (const Ref<BattleActor>& unit : sides.others) {
            unit->Release(block->recoverTarget);
            FrontEffect(*unit, true);
            unit->AddBp(block->brdHealPoint, true);
            if (block->brdHealPoint > 0) {
                bm.PlayRecoveryEffectEnemyDurability(unit);
            }
        }
        // The second player's gauge is filled only in a match of two players; the first side's
        // gauge above has no such condition.
        if (bm.IsPvP() && block->shiftHealCount > 0) {
            bm.BattleGameStatus()->playerStatus[1]->AddShiftGauge(block->shiftHealCount);
        }
    }
    PlayRecoverySound();
}

void SkillManager::SkillActionSuperRecover(const ActionArgs& args) {
    const auto* block = args.skillInfo->parameters.recover();
    if (!block) {
        return;
    }
    BattleManager& bm = *_battleManager;
    BattleActor& caster = *args.actor;
    // Drawn once from the caster's values. It serves any side that is not healed unit by unit.
    const int64_t amount = CeilToInt(GetValue(caster, *block, block->minValue, block->maxValue, Variation::AllMaxHp));
    const Sides sides(args.target);
    // Only the first unit of a side is healed; every one is cleansed and gets its break gauge back.
    const auto restore = [&](const Actors& units, int statusIndex, bool healEach) {
        if (!healEach) {
            units.front()->AddHp(amount, true, true);
        }
        for (const Ref<BattleActor>& unit : units) {
            int64_t own = 0;
            if (healEach) {
                own = CeilToInt(GetValue(*unit, *block, block->minValue, block->maxValue, Variation::MaxHp));
                unit->AddHp(own, true, true);
            }
            unit->Release(block->recoverTarget);
            // Adding the full maximum asks for a complete refill whatever the gauge held before.
            unit->AddBp(unit->charaStatus()->bpMax(), true);
            FrontEffect(*unit, true);
            unit->AddBp(GetValue(*unit, *block, block->brdHealPoint, block->brdHealPoint, Variation::Bent), true);
            // The player's side and units healed one by one show the effect regardless of the
            // amount; the second player's side needs an amount above 0.
            if (statusIndex == 0 || healEach || amount > 0) {
                bm.PlayRecoveryEffectHp(unit);
            }
        }
        if (!healEach && block->shiftHealCount > 0) {
            bm.BattleGameStatus()->playerStatus[size_t(statusIndex)]->AddShiftGauge(block->shiftHealCount);
        }
    };
    if (!sides.friends.empty()) {
        restore(sides.friends, 0, false);
    }
    if (!sides.others.empty()) {
        // Outside a match of two players each enemy is healed individually. In such a match the
        // second side follows the same rule as the first.
        restore(sides.others, 1, !bm.IsPvP());
    }
    PlayRecoverySound();
}

void SkillManager::SkillActionFixedRecover(const ActionArgs& args) {
    const auto* block = args.skillInfo->parameters.fixedrecover();
    if (!block) {
        return;
    }
    // Worked out once from the caster, so all targets on both sides gain the same AP. A Fixed
    // block gives exactly apHealCount.
    const int recoverAp = GetValue(*args.actor, *block, block->apHealCount, block->apHealCount, Variation::None);
    const Sides sides(args.target);
    for (const Actors* units : {&sides.friends, &sides.others}) {
        for (const Ref<BattleActor>& unit : *units) {
            // The sum is handed to SetAp as it is, with no limit applied at this point.
            unit->charaStatus()->SetAp(unit->charaStatus()->ap() + recoverAp);
            if (recoverAp > 0) {
                _battleManager->PlayApRecoveryEffect(unit);
            }
        }
    }
}

void SkillManager::SkillSpRecover(const SkillInfo& skill, BattleActor& caster, const Actors& units,
                                  const SkillParamDamageCommon& block) {
    BattleManager& bm = *_battleManager;
    // The caster's own indicator is refreshed even when it gained nothing.
    ForRecovered(skill, caster, units, [&](BattleActor& unit, bool isGroup) {
        // None leads GetBaseValue to the attack value, so a block of type Default restores SP from
        // the unit's attack: 10 percent of an attack of 250 gives 25 SP.
        const int amount = CeilToInt(GetValue(unit, block, block.minValue, block.maxValue, Variation::None));
        unit.AddSp(amount, true);
        const Ref<BattleActor> ref(unit);
        if (amount > 0) {
            bm.PlayRecoveryEffectSp(ref);
            EffectManager::Instance().CreateEffect(EffectNames::UISPRecoverEffect, bm.EffectRoot(), WaistOf(unit));
        }
        if (!isGroup || amount > 0) {
            AttackCommandManager::RefreshSpIndicator(bm, ref, unit.exchangedPosType());
        }
    });
}

void SkillManager::SkillActionSpRecover(const ActionArgs& args) {
    const auto* block = args.skillInfo->parameters.As<SkillParamSpRecover>();
    if (!block) {
        return;
    }
    BattleActor& caster = *args.actor;
    const Sides sides(args.target);
    if (!sides.friends.empty()) {
        SkillSpRecover(*args.skillInfo, caster, sides.friends, *block);
    }
    if (!sides.others.empty()) {
        // Outside a match of two players the enemy side gains HP, not SP.
        if (_battleManager->IsPvP()) {
            SkillSpRecover(*args.skillInfo, caster, sides.others, *block);
        } else {
            // The same block is read with another default: 10 percent of a maximum of 3000 HP
            // heals 300, where SkillSpRecover would have started from the attack. An explicit type
            // in the block applies to both.
            SkillHpRecover(*args.skillInfo, caster, sides.others, *block);
        }
        for (const Ref<BattleActor>& unit : sides.others) {
            FrontEffect(*unit, true);
        }
    }
    PlayRecoverySound();
}

void SkillManager::SkillActionAwakening(const ActionArgs& args) {
    // Works on the caster alone and ignores the target set. The skill is applied before the
    // awakening.
    args.actor->ApplySkill(args.skillInfo, args.actor);
    args.actor->ApplyAwake();
}

void SkillManager::SkillActionMultipleSkill(const ActionArgs& args) {
    const auto* block = args.skillInfo->parameters.multiple();
    if (!block) {
        return;
    }
    // A skill that lists itself, directly or through another, would never end.
    if (std::ranges::count(_runningMultiple, args.skillInfo->id) > 0) {
        return;
    }
    // Holds the IDs of the multiple skills now running, innermost last. If skill 10 lists 20 and
    // 20 lists 10, both are entered and the second call of 10 is refused. The entry must be
    // removed on the way out, so the loop below uses `continue`; a `return` there would leave the
    // ID behind and block the skill from then on.
    _runningMultiple.push_back(args.skillInfo->id);
    for (const std::string& cell : block->skillIDs) {
        int id = 0;
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), id);
        // The whole cell has to be one positive number. An empty cell, "12a" or " 12" is skipped,
        // as is a number too large for an int, and the remaining cells still run.
        if (error != std::errc() || end != cell.data() + cell.size() || id <= 0) {
            continue;
        }
        const auto skill = MasterDataHub().masterDataHolder->GetSkillInfo(id);
        if (!skill) {
            continue;
        }
        // Targets are chosen anew for each listed skill by its own rules, so they can differ from
        // those of the outer skill. An empty set must be skipped because `set[0]` is read next.
        const Actors set = GetSkillTargetCharas(args.actor, *skill, args.targetActor);
        if (set.empty()) {
            continue;
        }
        SkillActionCommand command(args.actor, set[0], args.targetBodyPartIndex, 1, 0);
        // The aimed actor, the part and the hit indices come from the outer action, while the
        // command, the target set and the skill belong to the listed one.
        RunAction({command, args.actor, set, args.targetActor, args.targetBodyPartIndex, skill,
                   args.attackerBodyPartIndex, args.hitIndex, args.skillIndex});
    }
    _runningMultiple.pop_back();
}

} // namespace drevan
