/*
 * Turns a damage skill's parameter block into hits on battle actors. Each kind works out an attack
 * base and a break base, and does nothing when its block is null. Most hand these to
 * DamageTargets, which creates, processes and lands one hit per living target, in that order, and
 * for a skill on several targets goes on to the living body parts. Ratio skills run a loop of
 * their own, because their bases come from the unit or part being struck. The AP attack keeps
 * first_ap between hits, so the hit that stores it must run before the others.
 */
#include "battle/actors/battle_actor.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/rules/battle_param.h"
#include "battle/skills/action_command.h"
#include "battle/skills/skill_manager.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using Variation = SkillParam::VariationType;

/// A uniform whole number from `min` to `max`, both included.
int DrawInclusive(int min, int max) {
    return Random::Range(min, max + 1);
}

} // namespace

// Picks the number that a skill's percentages are taken from. `defaultType` counts only when the
// block says Default, so a block with an explicit type uses that type for the attack and for any
// break drawn through here. Types without a case of their own, Attack and None among them, end in
// the attack value.
float SkillManager::GetBaseValue(const BattleActor& attacker, const SkillParamDamageCommon& common,
                                 Variation defaultType) {
    const Variation type = common.type == Variation::Default ? defaultType : common.type;
    switch (type) {
    // MaxHp reads the unit's parameters while AllMaxHp reads its status, so the two are separate
    // sources and cannot be swapped freely.
    case Variation::MaxHp: return float(attacker.charaParam->hp());
    case Variation::Break: return attacker.GetBrk();
    case Variation::Bent: return attacker.GetBrd();
    case Variation::Level: return float(attacker.charaParam->level);
    case Variation::AllMaxHp: return float(attacker.charaStatus()->GetHpMax());
    case Variation::AllHp:
    case Variation::Hp: return float(attacker.charaStatus()->GetHp());
    case Variation::MaxSp: return float(attacker.charaStatus()->spMax());
    case Variation::Fixed: return common.minValue;
    default: return attacker.GetAtk();
    }
}

// Scales the base by a drawn percentage: an attack of 200 with a range of 90 to 110 gives a value
// between 180 and 220.
float SkillManager::GetValue(const BattleActor& attacker, const SkillParamDamageCommon& param, float minPercent,
                             float maxPercent, Variation defaultType) {
    // A Fixed block holds the amount itself, so a minimum of 500 gives 500 and the maximum is
    // ignored. The test looks at the block's own type; passing Fixed as `defaultType` does not
    // lead here.
    if (param.type == Variation::Fixed) {
        return minPercent;
    }
    return GetBaseValue(attacker, param, defaultType) * Random::Range(minPercent, maxPercent) / 100;
}

// Serves body parts, whose attack and break are plain fields. The caller has already chosen the
// base, so the block's type matters only when it is Fixed.
float SkillManager::GetValue(int value, const SkillParamDamageCommon& param, float minPercent, float maxPercent,
                             Variation) {
    if (param.type == Variation::Fixed) {
        return minPercent;
    }
    return float(value) * Random::Range(minPercent, maxPercent) / 100;
}

// Integer limits select this overload, which adds the draw to the base instead of scaling it: a
// base of 50.7 is floored to 50, and limits of 5 and 10 then give 55 to 60. Changing the type of a
// limit at a call therefore changes the formula.
int SkillManager::GetValue(const BattleActor& attacker, const SkillParamDamageCommon& param, int min, int max,
                           Variation defaultType) {
    if (param.type == Variation::Fixed) {
        return min;
    }
    return FloorToInt(GetBaseValue(attacker, param, defaultType)) + DrawInclusive(min, max);
}

// `bases` is asked once per living target, just before its hit is made, so the answer may depend
// on the target's state at that moment. A caller that wants one draw for everybody captures a
// finished value instead.
void SkillManager::DamageTargets(const ActionArgs& args, Variation type, BasesOf bases, HitSetup setup) {
    AttackCommandManager& commands = *_battleManager->attackCommandManager();
    const bool single = IsSingleTargetSkill(*args.skillInfo);
    // A skill on several targets sends its main hit at the unit, marked by -1, and leaves the
    // parts to SkillActionBodyPart. Passing the aimed part here as well would strike it twice.
    const int hitPart = single ? args.targetBodyPartIndex : -1;
    for (const Ref<BattleActor>& unit : args.target) {
        if (!unit || IsActorDead(*unit)) {
            continue;
        }
        BattleActor& target = *unit;
        const Bases base = bases(target);
        const int part = target.bodyParts.empty() ? -1 : hitPart;
        const auto hit = args.baseCommand.CreateAttackInfo(unit, part, args.hitIndex, args.skillIndex);
        // Setup has to come between creation and processing, so that the rates it writes are in
        // place when ProcessAttackCommand receives the hit.
        setup(*hit);
        commands.ProcessAttackCommand(*hit, base.atk, base.brk, type, 1, 1);
        commands.AttackChara(*hit);
        if (!single) {
            SkillActionBodyPart(args, target, base, type);
        }
    }
}

// Reuses the bases of the main hit, without a new draw, for one more hit on each living part. The
// unit is tested first because the main hit may just have killed it.
void SkillManager::SkillActionBodyPart(const ActionArgs& args, BattleActor& target, Bases bases, Variation type) {
    if (target.charaStatus()->isDead()) {
        return;
    }
    AttackCommandManager& commands = *_battleManager->attackCommandManager();
    const BattleParam& param = CharaActor::battleParam();
    const Ref<BattleActor> unit(target);
    for (int i = 0; i < int(target.bodyParts.size()); ++i) {
        if (target.bodyParts[size_t(i)].isDead()) {
            continue;
        }
        const auto hit = args.baseCommand.CreateAttackInfo(unit, i, args.hitIndex, args.skillIndex);
        // Only the chosen part of the chosen actor gets the full rate of 1. If part 2 is chosen
        // and the HP rate in BattleParam is 0.5, part 2 passes 1 and parts 0 and 1 pass 0.5.
        // Comparing the actor too keeps part 2 of the other targets at 0.5.
        const bool aimed = i == args.targetBodyPartIndex && unit == args.targetActor;
        commands.ProcessAttackCommand(*hit, bases.atk, bases.brk, type,
                                      aimed ? 1 : param.skillAttackBodyPartDamageHpRate,
                                      aimed ? 1 : param.skillAttackBodyPartDamageBpRate);
        commands.AttackChara(*hit);
    }
}

namespace {

/// The bases of the plain attack: a percentage of the attack, and the unit's or part's own break.
SkillManager::Bases PlainBases(const BattleActor& caster, int actingPart, const SkillParamDamageCommon& block) {
    // A negative index, or one that IsExistParts rejects, makes the unit itself the source, so
    // bodyParts is indexed only after both tests. A part with an attack of 80 and a range of 100
    // to 150 gives 80 to 120, and its break is passed unscaled.
    if (actingPart >= 0 && caster.IsExistParts(actingPart)) {
        const BodyPart& part = caster.bodyParts[size_t(actingPart)];
        return {SkillManager::GetValue(part.atk, block, block.minValue, block.maxValue), float(part.brk)};
    }
    return {SkillManager::GetValue(caster, block, block.minValue, block.maxValue, Variation::Attack), caster.GetBrk()};
}

/// The bases of the rush kinds, whose break is drawn from a range of its own.
template <class Block>
SkillManager::Bases RushBases(const BattleActor& caster, int actingPart, const Block& block) {
    // Draws the attack; the break that comes with it is replaced below.
    SkillManager::Bases bases = PlainBases(caster, actingPart, block);
    if (actingPart >= 0 && caster.IsExistParts(actingPart)) {
        const BodyPart& part = caster.bodyParts[size_t(actingPart)];
        // The casts to float select the percentage overload: a part's break of 40 with a range of
        // 50 to 100 gives 20 to 40.
        bases.brk = SkillManager::GetValue(part.brk, block, float(block.breakMin), float(block.breakMax));
    } else {
        bases.brk = float(SkillManager::GetValue(caster, block, block.breakMin, block.breakMax, Variation::Break));
    }
    return bases;
}

// For kinds that send the hit on just as CreateAttackInfo made it.
const auto NoSetup = [](AttackCommand&) {};

} // namespace

// Every target takes the same bases, drawn once for the action.
template <class Block, class MakeBases>
void SkillManager::DamageAllWith(const ActionArgs& args, const Block* block, MakeBases makeBases) {
    if (!block) {
        return;
    }
    const Bases bases = makeBases(*args.actor, args.attackerBodyPartIndex, *block);
    DamageTargets(args, block->type, [&](BattleActor&) { return bases; }, NoSetup);
}

void SkillManager::SkillActionAttack(const ActionArgs& args) {
    DamageAllWith(args, args.skillInfo->parameters.attack(), PlainBases);
}

void SkillManager::SkillActionRushAttack(const ActionArgs& args) {
    const auto* block = args.skillInfo->parameters.rushAttack();
    // RushBases is a template, so it needs the bare block type before it can be passed as a
    // function. decltype does not evaluate `*block`, which makes this line valid for a null block
    // too; DamageAllWith does the null test.
    DamageAllWith(args, block, RushBases<std::remove_cvref_t<decltype(*block)>>);
}

void SkillManager::SkillActionBashAttack(const ActionArgs& args) {
    const auto* block = args.skillInfo->parameters.bashAttack();
    if (!block) {
        return;
    }
    // Drawn ahead of the loop, so all targets share one pair of bases although each gets its own
    // DamageTargets call.
    const Bases bases = PlainBases(*args.actor, args.attackerBodyPartIndex, *block);
    // The bash follows each target's hits and spread, so the target set is walked one unit at a time.
    for (const Ref<BattleActor>& unit : args.target) {
        if (!unit || IsActorDead(*unit)) {
            continue;
        }
        // A set of one lets this unit's hits, parts included, finish before its SkillBreak draw
        // and before the next unit is touched. The aimed actor and part are passed on unchanged,
        // so SkillActionBodyPart can still recognise the aimed part.
        const Actors one{unit};
        DamageTargets(
            {args.baseCommand, args.actor, one, args.targetActor, args.targetBodyPartIndex, args.skillInfo,
             args.attackerBodyPartIndex, args.hitIndex, args.skillIndex},
            block->type, [&](BattleActor&) { return bases; }, NoSetup);
        if (DrawInclusive(0, 99) <= block->prob) {
            unit->charaStatus()->SkillBreak();
        }
    }
}

void SkillManager::SkillActionPenetrationAttack(const ActionArgs& args) {
    const auto* block = args.skillInfo->parameters.penetrationAttack();
    if (!block) {
        return;
    }
    const Bases bases = RushBases(*args.actor, args.attackerBodyPartIndex, *block);
    const float guardRate = block->guardRatio / 100;
    DamageTargets(
        args, block->type, [&](BattleActor&) { return bases; },
        [guardRate](AttackCommand& hit) { hit.guardAttackRate = guardRate; });
}

void SkillManager::SkillActionCompulsoryAttack(const ActionArgs& args) {
    const auto* block = args.skillInfo->parameters.compulsoryAttack();
    if (!block) {
        return;
    }
    // The two ratios below are handled differently: criticalRatio is handed over as it stands,
    // while avoidRatio is a percentage and is divided by 100.
    const Bases bases = PlainBases(*args.actor, args.attackerBodyPartIndex, *block);
    DamageTargets(
        args, block->type, [&](BattleActor&) { return bases; },
        [block](AttackCommand& hit) {
            hit.criticalUpRate = block->criticalRatio;
            hit.avoidAttackRate = block->avoidRatio / 100;
        });
}

void SkillManager::SkillActionBuffAttack(const ActionArgs& args) {
    const auto* block = args.skillInfo->parameters.buffAttack();
    if (!block) {
        return;
    }
    const Bases bases = PlainBases(*args.actor, args.attackerBodyPartIndex, *block);
    DamageTargets(args, block->type, [&](BattleActor&) { return bases; }, NoSetup);
    // Runs after the last hit of this action, and draws the chance separately for each unit.
    ApplyBuff(args, block->buffID, block->prob);
}

namespace {

/// The bases of the anti kinds, which hit harder when a target matches.
SkillManager::Bases AntiBases(const BattleActor& caster, int actingPart, const SkillParamAntiAttack& block,
                              bool isMatch) {
    // Minimum and maximum are the same value in the calls below, so nothing varies between hits.
    // With an attack of 200, an attackValue of 100 and a matchAttackValue of 150, an ordinary
    // target gives 200 and a matching one 300. For a Fixed block the values are the bases
    // themselves.
    const float v = isMatch ? block.matchAttackValue : block.attackValue;
    const float w = isMatch ? block.matchBreakValue : block.breakValue;
    if (actingPart >= 0 && caster.IsExistParts(actingPart)) {
        const BodyPart& part = caster.bodyParts[size_t(actingPart)];
        return {SkillManager::GetValue(part.atk, block, v, v), SkillManager::GetValue(part.brk, block, w, w)};
    }
    return {SkillManager::GetValue(caster, block, v, v, Variation::Attack),
            SkillManager::GetValue(caster, block, w, w, Variation::Break)};
}

} // namespace

// The anti kinds differ only in what makes a target a match.

namespace {

// AntiAttack selects among these overloads by the type of its block, so a new anti kind needs an
// overload here as well as its action method.
bool IsAntiMatch(const SkillParamAntiTypeAttack& block, BattleActor& target) {
    return target.ActorAttribute() == block.unitAttribute;
}

bool IsAntiMatch(const SkillParamAntiConditionAttack& block, BattleActor& target) {
    // Asked before this target's hit is made, so a condition that the hit itself brings about
    // cannot count for it.
    return target.battleActorCondition().isInvested(block.conditionType);
}

bool IsAntiMatch(const SkillParamAntiKindAttack& block, BattleActor& target) {
    return target.Kind() == block.unitKind;
}

} // namespace

template <class Block>
void SkillManager::AntiAttack(const ActionArgs& args, const Block* block) {
    if (!block) {
        return;
    }
    // The match differs from target to target, so the bases are worked out inside the callback and
    // not captured beforehand.
    DamageTargets(
        args, block->type,
        [&](BattleActor& target) {
            return AntiBases(*args.actor, args.attackerBodyPartIndex, *block, IsAntiMatch(*block, target));
        },
        NoSetup);
}

void SkillManager::SkillActionAntiTypeAttack(const ActionArgs& args) {
    AntiAttack(args, args.skillInfo->parameters.antiTypeAttack());
}

void SkillManager::SkillActionAntiConditionAttack(const ActionArgs& args) {
    AntiAttack(args, args.skillInfo->parameters.antiConditionAttack());
}

void SkillManager::SkillActionAntiKindAttack(const ActionArgs& args) {
    AntiAttack(args, args.skillInfo->parameters.antiKindAttack());
}

void SkillManager::SkillActionApAttack(const ActionArgs& args) {
    const auto* block = args.skillInfo->parameters.apAttack();
    if (!block) {
        return;
    }
    BattleActor& caster = *args.actor;
    // The hit whose index equals the maximum hit count spends the AP for the whole skill. The
    // effect must be requested before SetAp(0), because ApAttackEffectCall stays silent below 1
    // AP.
    if (args.hitIndex == args.baseCommand.GetSkillHitCountMax()) {
        ApAttackEffectCall(caster, *args.skillInfo);
        // Kept in a member because the status reads 0 from here on, while the remaining hits still
        // need the amount spent.
        first_ap = caster.charaStatus()->ap();
        caster.charaStatus()->SetAp(0);
    }
    // No draw: the range serves only through `Fixed`.
    const float base = GetBaseValue(caster, *block, Variation::Attack);
    const int actingPart = args.attackerBodyPartIndex;
    // With a base of 200, an apRate of 0.5 and 3 AP spent, the attack is 200 + 200 * 0.5 * 3 =
    // 500. With no AP spent it stays at 200. The break does not grow with AP.
    const Bases bases{base + base * block->apRate * float(first_ap),
                      actingPart >= 0 && caster.IsExistParts(actingPart)
                          ? float(caster.bodyParts[size_t(actingPart)].brk)
                          : caster.GetBrk()};
    DamageTargets(args, block->type, [&](BattleActor&) { return bases; }, NoSetup);
}

void SkillManager::ApAttackEffectCall(BattleActor& caster, const SkillInfo& skill) {
    if (caster.charaStatus()->ap() < 1) {
        return;
    }
    // A skill without an effect of its own uses entry 0, which must therefore be present in
    // effect_dic.
    const auto found = effect_dic.find(skill.id);
    const std::string& name = found != effect_dic.end() ? found->second : effect_dic.at(0);
    const Ref<SceneObject> waist = caster.transformWaist();
    EffectManager::Instance().CreateEffect(name, _battleManager->EffectRoot(),
                                           waist ? waist->position() : caster.position);
}

void SkillManager::SkillActionRatioAttack(const ActionArgs& args) {
    const auto* block = args.skillInfo->parameters.ratioAttack();
    if (!block) {
        return;
    }
    AttackCommandManager& commands = *_battleManager->attackCommandManager();
    const bool single = IsSingleTargetSkill(*args.skillInfo);
    const int hitPart = single ? args.targetBodyPartIndex : -1;
    // NowHP bases both HP and BP on what is left; any other ratio type uses the maximum values.
    const bool now = block->ratioType == SkillParamRatioAttack::RatioType::NowHP;
    for (const Ref<BattleActor>& unit : args.target) {
        if (!unit || IsActorDead(*unit)) {
            continue;
        }
        BattleActor& target = *unit;
        const int part = target.bodyParts.empty() ? -1 : hitPart;
        float hp = 0;
        float bp = 0;
        // A hit on a part takes its ratio from that part's gauges, and a hit on the unit from the
        // unit's status.
        if (part >= 0 && target.IsExistParts(part)) {
            const BodyPart& bodyPart = target.bodyParts[size_t(part)];
            hp = float(now ? bodyPart.hp : bodyPart.hpMax);
            bp = float(now ? bodyPart.bp : bodyPart.bpMax);
        } else {
            const CharaStatus& status = *target.charaStatus();
            hp = float(now ? status.GetHp() : status.GetHpMax());
            bp = float(now ? status.bp() : status.bpMax());
        }
        const auto hit = args.baseCommand.CreateAttackInfo(unit, part, args.hitIndex, args.skillIndex);
        // The caster's attack plays no role: a target value of 5000 HP with an hpRatio of 10 gives
        // a base of 500, and BP follows brdRatio in the same way.
        commands.ProcessAttackCommand(*hit, hp * block->hpRatio / 100, bp * block->brdRatio / 100, block->type,
                                      block->fixedType, 1, 1);
        commands.AttackChara(*hit);
        if (!single) {
            SkillActionBodyPart_RatioAttack(args, target);
        }
    }
}

// Relies on SkillActionRatioAttack having found the block non-null. Unlike SkillActionBodyPart it
// takes no bases from the caller, since each part supplies its own HP and BP.
void SkillManager::SkillActionBodyPart_RatioAttack(const ActionArgs& args, BattleActor& target) {
    const auto* block = args.skillInfo->parameters.ratioAttack();
    if (target.charaStatus()->isDead()) {
        return;
    }
    AttackCommandManager& commands = *_battleManager->attackCommandManager();
    const BattleParam& param = CharaActor::battleParam();
    const bool now = block->ratioType == SkillParamRatioAttack::RatioType::NowHP;
    const Ref<BattleActor> unit(target);
    for (int i = 0; i < int(target.bodyParts.size()); ++i) {
        const BodyPart& bodyPart = target.bodyParts[size_t(i)];
        if (bodyPart.isDead()) {
            continue;
        }
        // Read just before this part's hit, so with NowHP the ratio applies to what the part has
        // left after any earlier hits.
        const float hp = float(now ? bodyPart.hp : bodyPart.hpMax);
        const float bp = float(now ? bodyPart.bp : bodyPart.bpMax);
        const auto hit = args.baseCommand.CreateAttackInfo(unit, i, args.hitIndex, args.skillIndex);
        const bool aimed = i == args.targetBodyPartIndex && unit == args.targetActor;
        commands.ProcessAttackCommand(*hit, hp * block->hpRatio / 100, bp * block->brdRatio / 100, block->type,
                                      block->fixedType, aimed ? 1 : param.skillAttackBodyPartDamageHpRate,
                                      aimed ? 1 : param.skillAttackBodyPartDamageBpRate);
        commands.AttackChara(*hit);
    }
}

} // namespace drevan
