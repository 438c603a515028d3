/*
 * Carries out skills by looking up an action for the skill's kind in a table that the constructor
 * fills. On each hit, invoke lets OnInvoke choose the skills that take part, find their living
 * targets and pass them to RunAction. The actions turn the skill's parameter block into values and
 * hand these to the attack command manager, the battle manager or the legions. Rolls come from
 * Rnd, so changing the order or number of draws changes the fight that a seed gives.
 */
#include "areafight/rules/skill_manager.h"

#include "areafight/rules/chara_manager.h"
#include "areafight/rules/rnd.h"
#include "engine/core/strings.h"
#include "units/master/master_data_holder.h"

#include <charconv>

namespace drevan::AreaFight {

using Kind = SkillInfo::Kind;
using Target = SkillInfo::Target;
using Variation = SkillParam::VariationType;

// The actions capture `this`, so the table belongs to this one object: in a copied manager they
// would still work on the first.
SkillManager::SkillManager(ISkillOwner& battleManager) : _battleManager(battleManager) {
    const auto plain = [this](AttackCommand& base, Legion& caster, const Targets& targets, Legion*, int,
                              const SkillPtr& skill, int, int hitIndex, int skillIndex) {
        if (const auto* block = skill->GetSkillParam().As<SkillParamDamageCommon>()) {
            // Rolled once before the loop, so all targets of this hit share the same value.
            const float value = GetValue(caster, *block, block->minValue, block->maxValue, Variation::Attack);
            DamageLoop(base, targets, *block, value, hitIndex, skillIndex, {});
        }
    };
    _skillActions[Kind::Attack] = plain;
    _skillActions[Kind::RushAttack] = plain;
    _skillActions[Kind::BashAttack] = plain;
    _skillActions[Kind::PenetrationAttack] = [this](AttackCommand& base, Legion& caster, const Targets& targets,
                                                    Legion*, int, const SkillPtr& skill, int, int hitIndex,
                                                    int skillIndex) {
        if (const auto* block = skill->GetSkillParam().penetrationAttack()) {
            const float value = GetValue(caster, *block, block->minValue, block->maxValue, Variation::Attack);
            // The hook sets the rate on each target's own hit before it is processed. It holds a
            // bare pointer into the skill's parameters, which is enough because DamageLoop does
            // not keep it.
            DamageLoop(base, targets, *block, value, hitIndex, skillIndex,
                       [block](AttackCommand& hit) { hit.guardAttackRate = block->guardRatio / 100; });
        }
    };
    _skillActions[Kind::CompulsoryAttack] = [this](AttackCommand& base, Legion& caster, const Targets& targets, Legion*,
                                                   int, const SkillPtr& skill, int, int hitIndex, int skillIndex) {
        if (const auto* block = skill->GetSkillParam().compulsoryAttack()) {
            const float value = GetValue(caster, *block, block->minValue, block->maxValue, Variation::Attack);
            DamageLoop(base, targets, *block, value, hitIndex, skillIndex, [block](AttackCommand& hit) {
                hit.criticalUpRate = block->criticalRatio;
                hit.avoidAttackRate = block->avoidRatio / 100;
            });
        }
    };
    _skillActions[Kind::BuffAttack] = [this](AttackCommand& base, Legion& caster, const Targets& targets, Legion*, int,
                                             const SkillPtr& skill, int, int hitIndex, int skillIndex) {
        if (const auto* block = skill->GetSkillParam().buffAttack()) {
            const float value = GetValue(caster, *block, block->minValue, block->maxValue, Variation::Attack);
            DamageLoop(base, targets, *block, value, hitIndex, skillIndex, {});
            // Comes after the damage and rolls for the whole target list, including legions that
            // the hit has just brought down. The number of draws therefore does not depend on who
            // survived.
            BuffTargets(targets, caster, skill, block->buffID, block->prob, false);
        }
    };
    _skillActions[Kind::Buff] = [this](AttackCommand&, Legion& caster, const Targets& targets, Legion*, int,
                                       const SkillPtr& skill, int, int, int) {
        if (const auto* block = skill->GetSkillParam().buff()) {
            BuffTargets(targets, caster, skill, block->buffID, block->prob, true);
        }
    };
    _skillActions[Kind::Recover] = [this](AttackCommand&, Legion&, const Targets& targets, Legion*, int,
                                          const SkillPtr& skill, int, int, int) {
        const auto* block = skill->GetSkillParam().recover();
        if (!block) {
            return;
        }
        for (Legion* target : targets) {
            // The percentage is taken from the target's own HP figures, not the caster's, and
            // rolled anew for each target. With a maximum of 2000 and a roll of 10 the target gets
            // 200.
            const float value = GetValue(*target, *block, block->minValue, block->maxValue, Variation::AllMaxHp);
            _battleManager.OnRecover(*target, ToInt(value));
        }
        // A second loop, so conditions are released only after every target has been healed.
        for (Legion* target : targets) {
            target->Release(block->recoverTarget);
        }
        _battleManager.PlaySeRecovery();
    };
    _skillActions[Kind::SuperRecover] = [this](AttackCommand&, Legion& caster, const Targets& targets, Legion*, int,
                                               const SkillPtr& skill, int, int, int) {
        const auto* block = skill->GetSkillParam().recover();
        if (!block) {
            return;
        }
        // Unlike Recover, this makes a single roll on the caster's figures.
        const int value = ToInt(GetValue(caster, *block, block->minValue, block->maxValue, Variation::AllMaxHp));
        bool first = true;
        for (Legion* target : targets) {
            if (target->Hp().hp() == 0) {
                continue;
            }
            // The whole amount goes once, to the first target that has HP left. The later ones get
            // no HP but still have their conditions released.
            if (first) {
                target->Hp().AddHp(value);
                target->Hp().AddHpDisp(value);
                first = false;
            }
            target->Release(block->recoverTarget);
        }
        _battleManager.PlaySeRecovery();
    };
    _skillActions[Kind::Multiple] = [this](AttackCommand&, Legion& caster, const Targets&, Legion* target,
                                           int targetPartsIndex, const SkillPtr& skill, int attackerPartsIndex,
                                           int hitIndex, int skillIndex) {
        const auto* block = skill->GetSkillParam().multiple();
        if (!block) {
            return;
        }
        for (const std::string& cell : block->skillIDs) {
            int id = 0;
            const std::string text = Trim(cell);
            // Cells that are empty, not numeric, or not above zero are skipped. Parsing stops at
            // the first character that is not a digit, so "12a" still counts as 12.
            if (std::from_chars(text.data(), text.data() + text.size(), id).ec != std::errc() || id <= 0) {
                continue;
            }
            const auto sub = caster.Manager().GetMasterData().GetSkillInfo(id);
            if (!sub) {
                continue;
            }
            // Each sub-skill looks for its own targets by its own target type; the list found for
            // the outer skill is not used.
            const Targets subTargets = GetSkillTargetCharas(caster, *sub);
            if (subTargets.empty()) {
                continue;
            }
            // A fresh command aimed at the sub-skill's first target, so its hits are not created
            // from the outer command.
            SkillActionCommand command(&caster, subTargets.front(), targetPartsIndex, 0);
            RunAction(command, caster, subTargets, target, targetPartsIndex, sub, attackerPartsIndex, hitIndex,
                      skillIndex);
        }
    };
    _skillActions[Kind::RatioAttack] = [this](AttackCommand& base, Legion&, const Targets& targets, Legion*, int,
                                              const SkillPtr& skill, int, int hitIndex, int skillIndex) {
        const auto* block = skill->GetSkillParam().ratioAttack();
        if (!block) {
            return;
        }
        for (Legion* target : targets) {
            if (IsLegionDead(*target)) {
                continue;
            }
            const float hp = block->ratioType == SkillParamRatioAttack::RatioType::NowHP ? float(target->Hp().hp())
                                                                                         : float(target->MaxHp());
            // A share of the target's HP without a roll: 5000 HP at a ratio of 20 gives 1000. With
            // NowHP, repeated hits shrink as the target loses HP.
            const float value = hp * block->hpRatio / 100;
            const auto hit = base.CreateAttackInfo(target, hitIndex, skillIndex);
            _battleManager.attackCommandManager().ProcessAttackCommand(*hit, value, block->type, block->fixedType, 1.0f,
                                                                       1.0f);
        }
    };
    _skillActions[Kind::AntiKindAttack] = [this](AttackCommand& base, Legion& caster, const Targets& targets, Legion*,
                                                 int, const SkillPtr& skill, int, int hitIndex, int skillIndex) {
        const auto* block = skill->GetSkillParam().antiKindAttack();
        if (!block) {
            return;
        }
        for (Legion* target : targets) {
            if (IsLegionDead(*target)) {
                continue;
            }
            const float percent = target->Kind() == block->unitKind ? block->matchAttackValue : block->attackValue;
            // Equal bounds make the percentage exact, yet unless the block is Fixed, the roll
            // still uses up one draw per target. Skipping it would shift all later draws.
            const float value = GetValue(caster, *block, percent, percent, Variation::Attack);
            const auto hit = base.CreateAttackInfo(target, hitIndex, skillIndex);
            _battleManager.attackCommandManager().ProcessAttackCommand(*hit, value, block->type, 1.0f, 1.0f);
        }
    };
}

std::shared_ptr<SkillActionCommand> SkillManager::invoke(Legion& caster, Legion* target, int hitIndex) {
    auto command = _battleManager.attackCommandManager().InvokeExecSkill(caster, target);
    invoke(*command, caster, target, hitIndex);
    return command;
}

// Runs one hit of the command; hits count from 1. The use count, the gauge and the SkillCount
// trigger are handled on the first hit alone, so a skill of several hits is paid for once.
void SkillManager::invoke(AttackCommand& command, Legion& caster, Legion* target, int hitIndex) {
    const AttackCommand::Skills skills = command.GetUsedSkillInfos();
    // The actions run before the gauge is emptied and the use is counted, so on the first hit they
    // see both as they were before.
    OnInvoke(command, skills, caster, target, -1, hitIndex);
    if (hitIndex != 1) {
        return;
    }
    caster.IncrementSkillUseCount();
    // One SpRecover skill among those used is enough to leave the whole gauge untouched.
    const bool keepsGauge =
        std::ranges::any_of(skills, [](const auto& skill) { return skill && skill->kind == Kind::SpRecover; });
    if (!keepsGauge) {
        caster.AddSp(-caster.SpMax(), true);
    }
    // Read after the increment, so that the trigger gets a count with this use included.
    const int count[] = {caster.SkillUseCount};
    caster.OnTrigger(AbilityTrigger::Kind::SkillCount, count);
}

void SkillManager::OnInvoke(AttackCommand& base, const AttackCommand::Skills& skills, Legion& caster, Legion* target,
                            int targetPartsIndex, int hitIndex) {
    const int total = base.GetSkillHitCountMax();
    for (size_t i = 0; i < skills.size(); ++i) {
        const auto& skill = skills[i];
        // Skills are aligned to the last hit, so shorter ones join late. Of three hits, a skill
        // with a hitCount of 1 is skipped on hits 1 and 2 (1 <= 2, 1 <= 1) and runs on hit 3. One
        // with a hitCount of 2 runs on hits 2 and 3.
        if (!skill || skill->hitCount <= total - hitIndex) {
            continue;
        }
        // Looked up again for every hit and skill, so legions that died in the meantime drop out.
        const Targets targets = GetSkillTargetCharas(caster, *skill);
        if (targets.empty()) {
            continue;
        }
        RunAction(base, caster, targets, target, targetPartsIndex, skill, -1, hitIndex, int(i));
    }
}

void SkillManager::RunAction(AttackCommand& base, Legion& caster, const Targets& targets, Legion* target,
                             int targetPartsIndex, const SkillPtr& skill, int attackerPartsIndex, int hitIndex,
                             int skillIndex) {
    // A kind without an action, such as a gauge refill, does nothing here.
    const auto action = _skillActions.find(skill->kind);
    if (action != _skillActions.end()) {
        action->second(base, caster, targets, target, targetPartsIndex, skill, attackerPartsIndex, hitIndex,
                       skillIndex);
    }
}

// Deals the same value to each target through a hit of its own. An empty `adjust` leaves the hits
// as they were created.
void SkillManager::DamageLoop(AttackCommand& base, const Targets& targets, const SkillParamDamageCommon& block,
                              float value, int hitIndex, int skillIndex,
                              const std::function<void(AttackCommand&)>& adjust) {
    for (Legion* target : targets) {
        // The list was made before the loop, so a target may have lost its last HP since then.
        if (IsLegionDead(*target)) {
            continue;
        }
        const auto hit = base.CreateAttackInfo(target, hitIndex, skillIndex);
        // Has to precede ProcessAttackCommand, or the changed rates would come too late for this
        // hit.
        if (adjust) {
            adjust(*hit);
        }
        _battleManager.attackCommandManager().ProcessAttackCommand(*hit, value, block.type, 1.0f, 1.0f);
    }
}

void SkillManager::BuffTargets(const Targets& targets, Legion& caster, const SkillPtr& skill, int buffID, int prob,
                               bool showEffect) {
    // A negative ID means no buff, and no number is drawn.
    if (buffID < 0) {
        return;
    }
    for (Legion* target : targets) {
        // Draws 1 to 100, so a prob of 30 succeeds on 1 to 30, 0 never succeeds and 100 always
        // does. Each target costs one draw even when the outcome is certain.
        if (Rnd::Range(1, 101) > prob) {
            continue;
        }
        target->ApplySkill(skill, caster);
        if (showEffect) {
            // The ID serves only to find the kind of the effect to show; an unknown one shows
            // nothing, though the skill has been applied.
            if (const auto condition = caster.Manager().GetConditionInfo(buffID)) {
                _battleManager.CreateSkillConditionEffect(*target, condition->kind);
            }
        }
    }
}

// Turns the skill's target type into a list of living legions. The list may be empty, for a target
// type that is not handled as well as for dead targets, so callers must check before using
// front().
SkillManager::Targets SkillManager::GetSkillTargetCharas(Legion& caster, const SkillInfo& skill) const {
    const CharaManager& roster = _battleManager.charaManager();
    const int side = caster.PlayerNo();
    Targets targets;
    const auto collect = [&targets](const ActorMask& set, const std::function<bool(const Legion&)>& keep) {
        set.ForEach([&](Legion& legion) {
            if (keep(legion)) {
                targets.push_back(&legion);
            }
        });
    };
    const auto all = [](const Legion&) { return true; };
    const auto units = [](const Legion& legion) { return legion.Index() != 0; };
    // Adds at most one legion. ForEach runs to the end of the set, so the test on `found` keeps
    // the first match.
    const auto firstAt = [&](const ActorMask& set, int index) {
        Legion* found = nullptr;
        set.ForEach([&](Legion& legion) {
            if (!found && legion.Index() == index) {
                found = &legion;
            }
        });
        if (found) {
            targets.push_back(found);
        }
    };
    const int target = int(skill.target);
    switch (skill.target) {
    case Target::Own: targets.push_back(&caster); break;
    case Target::FriendAll: collect(roster.GetAllies(side, true), all); break;
    case Target::Enemy:
        if (Legion* leader = roster.GetOpponentLeader(side)) {
            targets.push_back(leader);
        }
        break;
    case Target::EnemyAll: collect(roster.GetOpponents(side, true), all); break;
    case Target::FriendUnits: collect(roster.GetAllies(side, true), units); break;
    case Target::EnemyUnits: collect(roster.GetOpponents(side, true), units); break;
    default:
        if (target >= int(Target::FriendUnit1) && target <= int(Target::FriendUnit5)) {
            // The subtraction turns the enum's number into a legion index, so the values of Target
            // must not be shifted without changing this and the line for enemies.
            firstAt(roster.GetAllies(side, true), target - 27);
        } else if (target >= int(Target::EnemyUnit1) && target <= int(Target::EnemyUnit5)) {
            firstAt(roster.GetOpponents(side, true), target - 32);
        }
        break;
    }
    // One filter for all the cases above: even Own yields an empty list when the caster is dead.
    std::erase_if(targets, [](const Legion* legion) { return !legion || legion->IsDead(); });
    return targets;
}

SkillManager::Targets SkillManager::GetSkillLookAtTargetCharas(Legion& caster, const SkillInfo* mainSkill,
                                                               const AttackCommand::Skills& skills) const {
    // The first pass takes skills aimed at enemies, the second all others. The first skill that
    // finds a living target wins, whatever its hitCount, and mainSkill serves only when none does.
    for (const bool enemy : {true, false}) {
        for (const auto& skill : skills) {
            if (skill && (SkillInfo::GetTargetType(skill->target) == SkillInfo::TargetType::Enemy) == enemy) {
                if (Targets targets = GetSkillTargetCharas(caster, *skill); !targets.empty()) {
                    return targets;
                }
            }
        }
    }
    return mainSkill ? GetSkillTargetCharas(caster, *mainSkill) : Targets{};
}

// Gives each target the index of the attack skill with the greatest hitCount among those that
// reach it; for equal counts the later skill wins. The map is ordered by address, so nothing that
// must repeat from a seed should depend on its order.
std::map<Legion*, int> SkillManager::GetLastHitSkillIndices(Legion& caster, const AttackCommand::Skills& skills) const {
    int most = 0;
    for (const auto& skill : skills) {
        if (skill) {
            most = std::max(most, skill->hitCount);
        }
    }
    std::map<Legion*, int> last;
    for (int h = 1; h <= most; ++h) {
        for (size_t i = 0; i < skills.size(); ++i) {
            if (skills[i] && skills[i]->IsAttackCharaSkill() && skills[i]->hitCount == h) {
                for (Legion* legion : GetSkillTargetCharas(caster, *skills[i])) {
                    // Later rounds overwrite earlier ones. With hitCounts of 3 and 1 on the same
                    // target, round 1 stores index 1 and round 3 replaces it with index 0.
                    last[legion] = int(i);
                }
            }
        }
    }
    return last;
}

bool SkillManager::IsSingleTargetSkill(const SkillInfo& skill) {
    // Compares bare enum numbers, so renumbering Target would change the answers without a compile
    // error. A number that is not listed counts as a single target.
    const int t = int(skill.target);
    if (t == 2 || t == 3 || t == 5 || t == 12 || t == 13 || t == 15) {
        return false;
    }
    return !(t >= 21 && t <= 25);
}

LegionConditionParam SkillManager::getConditionParam(ConditionKind kind) {
    switch (kind) {
    case ConditionKind::DefDown:
    case ConditionKind::BreakDown: return LegionConditionParam::DefDown;
    case ConditionKind::AttackDown: return LegionConditionParam::AttackDown;
    default: return LegionConditionParam::None;
    }
}

// Runs a skill's action once, as hit 1, on targets that the caller has chosen. Unlike invoke it
// leaves the use count and the gauge alone and fires no SkillCount trigger. A null argument or an
// empty list does nothing.
void SkillManager::Apply(Legion* caster, const Targets* targets, int targetPartsIndex, const SkillPtr& skill) {
    if (!caster || !targets || !skill || targets->empty()) {
        return;
    }
    SkillActionCommand command(caster, targets->front(), targetPartsIndex, 0);
    RunAction(command, *caster, *targets, targets->front(), targetPartsIndex, skill, -1, 1, 0);
}

bool SkillManager::IsLegionDead(const Legion& legion) {
    return legion.Hp().hp() == 0;
}

// Picks the figure that a percentage is taken from. The block's own type goes first, and
// defaultType steps in only when that is Default. The All variants read this one legion's HP, just
// as the plain ones do.
float SkillManager::GetBaseValue(const Legion& caster, const SkillParamDamageCommon& block, Variation defaultType) {
    const Variation type = block.type == Variation::Default ? defaultType : block.type;
    switch (type) {
    case Variation::MaxHp:
    case Variation::AllMaxHp: return float(caster.MaxHp());
    case Variation::Attack: return caster.BaseAttack();
    case Variation::Level: return float(caster.AFCharaParam().level);
    case Variation::AllHp:
    case Variation::Hp: return float(caster.Hp().hp());
    case Variation::Fixed: return block.minValue;
    default: return caster.BaseAttack();
    }
}

// Rolls a percentage of the base figure: with a base of 2000, bounds of 90 and 110 and a draw of
// 0.5, the roll is 100 and the result 2000. A Fixed block returns `low` itself and draws nothing.
float SkillManager::GetValue(const Legion& caster, const SkillParamDamageCommon& block, float low, float high,
                             Variation defaultType) {
    if (block.type == Variation::Fixed) {
        return low;
    }
    return GetBaseValue(caster, block, defaultType) * Rnd::Range(low, high) / 100;
}

int SkillManager::GetValueInt(const Legion& caster, const SkillParamDamageCommon& block, int low, int high,
                              Variation defaultType) {
    if (block.type == Variation::Fixed) {
        return low;
    }
    // Here the roll is added to the base and is no percentage. A base of 150.7 with bounds of 5
    // and 10 gives 155 to 160; the + 1 is needed because the integer Range leaves out its upper
    // bound.
    return FloorToInt(GetBaseValue(caster, block, defaultType)) + Rnd::Range(low, high + 1);
}

// The same percentage roll for a base that the caller supplies, so the block matters only for
// being Fixed or not.
float SkillManager::GetValue(float number, const SkillParamDamageCommon& block, float low, float high) {
    if (block.type == Variation::Fixed) {
        return low;
    }
    return number * Rnd::Range(low, high) / 100;
}

} // namespace drevan::AreaFight
