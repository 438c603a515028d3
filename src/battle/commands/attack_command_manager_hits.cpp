/*
 * Shows a settled hit: effects, sound, camera, numbers, statistics and the defender's reaction.
 * `AttackChara` picks a look from the outcome in `damageResult`, lets a break override it, and
 * lets a kill pass to a later queued attack before anything acts on the death. The look travels
 * through these steps as one `Presentation`, so a later step wins over an earlier one. Logical HP
 * was already lowered at settling; here the displayed values catch up. Sub-actions take a shorter
 * path through the same effect code and need no outcome.
 */
#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/camera/battle_camera_controller.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/commands/chain_count.h"
#include "battle/commands/damage_calculation.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_ui.h"
#include "battle/presentation/effects/battle_effect.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/status_effect_info.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/damage_calc_param.h"
#include "battle/rules/statistics_data.h"
#include "battle/skills/dying_skill_command.h"
#include "battle/skills/skill_manager.h"
#include "engine/core/random.h"
#include "engine/effects/lumo_instance.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_managers.h"
#include "shell/shared_objects_master_data.h"
#include "units/abilities/condition_kind.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/skills/skill_info.h"

namespace drevan {
namespace {

using CommandType = AttackCommand::CommandType;
using DamageType = BattleActor::DamageType;

using CameraShakeType = BattleCameraController::CameraShakeType;

void ShakeCamera(CameraShakeType type) {
    if (const Ref<BattleCameraController> camera = BattleCameraController::Existing()) {
        camera->SetShake(type);
    }
}

float UnitHeight(const BattleActor& unit) {
    return unit.charaParam ? unit.GetBaseModelHeight(unit.charaParam->baseModelType()) : 0.0f;
}

// Copies the command's fields as they stand, so `hitType` and `overrideHitEff` must be chosen
// before the call. A command without an outcome counts as no finishing blow, at an attribute rate
// of 1.
EffectNames::Hit HitOf(const AttackCommand& ac) {
    EffectNames::Hit hit;
    hit.type = ac.IsCommand(CommandType::Attack)  ? EffectNames::Hit::Type::Attack
               : ac.IsCommand(CommandType::Skill) ? EffectNames::Hit::Type::Skill
                                                  : EffectNames::Hit::Type::Other;
    hit.hitType = ac.hitType;
    hit.overrideHitEff = ac.overrideHitEff;
    hit.isEnhancedHit = ac.isEnhancedHit;
    hit.isFinishBlow = ac.damageResult && ac.damageResult->isFinishBlow;
    hit.attribute = ac.attacker ? ac.attacker->ActorAttribute() : UnitAttribute{};
    hit.attributeRate = ac.damageResult ? ac.damageResult->attributeRate : 1.0f;
    return hit;
}

} // namespace

// The defaults mean something to the later steps: an empty `hitEffect` makes `ShowEffects` draw
// nothing, `SeId::None` plays no sound, and a `trigger` of 0 kicks none.
struct AttackCommandManager::Presentation {
    std::string hitEffect;
    std::string attributeEffect;
    Vec3 offset{0};
    SeId seId = SeId::None;
    DamageType reaction = DamageType::Large;
    int trigger = 0;
};

void AttackCommandManager::AttackChara(AttackCommand& ac) {
    // An unsettled command, or one that lacks a unit, shows nothing, and its callbacks do not run.
    if (!ac.damageResult || !ac.attacker || !ac.defender) {
        return;
    }
    BattleManager& bm = *battleManager;
    BattleActor& attacker = *ac.attacker;
    BattleActor& defender = *ac.defender;
    DamageResult& result = *ac.damageResult;
    const BattleParam& param = CharaActor::battleParam();
    const bool isSkill = ac.IsCommand(CommandType::Skill);
    const bool isCritical = result.damageActionType == DamageActionType::Critical;
    const int part = ac.defenderBodyPartIndex;

    if (ac.IsCommand(CommandType::Attack) || isSkill) {
        bm.lastAttackActor = ac.attacker;
    }
    // Marked before `ShowKill` searches the queues, because that search skips hits already shown;
    // otherwise a later attack could hand its kill back to this one.
    result.isHit = true;

    Presentation shown;
    switch (result.damageActionType) {
    // `hitEffect` stays empty here, so `ShowEffects` returns at once; the sign of the miss comes
    // from `CreateAvoid` further down.
    case DamageActionType::Avoid:
        shown.offset = Vec3(0, 0.5f, 0);
        shown.seId = Random::Range(0, 2) == 0 ? SeId::SE_BAT_23 : SeId::SE_BAT_24;
        shown.reaction = DamageType::Avoid;
        break;
    case DamageActionType::Shield:
        shown.hitEffect = EffectNames::GuardHitEffect;
        shown.seId = Random::Range(0, 2) == 0 ? SeId::SE_BAT_21 : SeId::SE_BAT_22;
        shown.reaction = DamageType::Shield;
        break;
    default: {
        shown.seId = BattleActor::GetHitSeId(ac);
        shown.trigger = isCritical ? 1 : 0;
        const ReactionLevel level = attacker.GetReactionLevel(ac.comboCount, isSkill);
        const auto motion = attacker.currentMSPlayer ? attacker.currentMSPlayer->body : nullptr;
        // An effect name on the playing motion comes first and clears the hit type. Next comes the
        // motion's own hit type, where 0 means it has none, and last the attacker's.
        if (motion && !motion->overrideHitEff.empty()) {
            ac.hitType = HitType::None;
            ac.overrideHitEff = motion->overrideHitEff;
        } else {
            ac.hitType = motion && motion->hitType != 0 ? HitType(motion->hitType) : ac.GetHitType();
        }
        shown.hitEffect = EffectManager::GetHitEffectName(HitOf(ac), level);
        // Damage-cut effects, attribute effects and the push on the defender belong to hits on the
        // whole unit; a hit on a body part keeps the plain hit effect.
        if (part < 0) {
            if (const auto* target = dynamic_cast<const StatusEffectTarget*>(&defender)) {
                const std::string cut = StatusEffectInfo::GetDamageCutEffectName(*target, isSkill);
                if (!cut.empty()) {
                    shown.hitEffect = cut;
                }
            }
            shown.attributeEffect = EffectManager::GetAttributeHitEffectName(HitOf(ac));
            // About one hit in four pushes the defender away from the attacker, the others lift
            // it. `hitBackCount` keeps pushes from piling up: while it is not 0, a hit that drew
            // the push moves the unit in neither way.
            if (Random::Value() < 0.25f) {
                if (defender.hitBackCount == 0) {
                    defender.hitBackCount = 1;
                    defender.velocity += Normalized(defender.position - attacker.position) * param.hitBackSpeed;
                }
            } else {
                // Taller units rise more slowly. When `hitUpHeightRate` times the height is 1, the
                // speed is half of `hitUpSpeed`; a height of 0, as without a `charaParam`, gives
                // it in full. The assignment replaces the vertical speed, so quick hits do not add
                // up.
                defender.velocity.y = param.hitUpSpeed * 1 / (param.hitUpHeightRate * UnitHeight(defender) + 1);
            }
        }
        break;
    }
    }

    defender.DamageDisp(ac.attacker, result.damage(), part);
    // The answer decides whether `ShowNumbers` gives a break number.
    const bool isDamageBp = defender.DamageBpDisp(result.damageBp(), part, 0);

    ChainCount& chain = *bm.chainCount();
    if (ac.addChainCount > 0) {
        chain.AddChainDisp(ac.addChainCount);
        const Ref<BattleCameraController> camera = BattleCameraController::Existing();
        if (camera) {
            camera->RewindZoom();
        }
        // Judged by the displayed count, not by `chainCount`, which already rose at settling and
        // may be further on; so the zoom meets the number the player sees.
        if (DamageCalcParam::ComboInfo::IsRoundCombo(DamageCalculation::damageParam()._damageInfo,
                                                     chain.chainCountDisp)) {
            const BattleParam::QuestParam& quest = param.questParam(CurrentBattle().questCategory);
            bm.roundComboChara = ac.defender;
            bm.roundComboFrame = quest.roundComboConcentrateFrame;
            bm.roundComboCount = float(chain.chainCountDisp);
            if (camera) {
                // The angle widens or narrows with the count: 50 out of a maximum of 200 lies a
                // quarter of the way from `roundComboZoomAngleMin` to `roundComboZoomAngleMax`.
                // The lower bound of 1 avoids a division by zero, and counts past the maximum stay
                // at the far end.
                const float share = Clamp01(bm.roundComboCount / float(std::max(1, quest.roundComboCountMax)));
                const Ref<SceneObject> head = defender.transformHead();
                const Vec3 point = (head ? head->position() : defender.position) + Vec3(0, quest.zoomHeightOffset, 0);
                camera->SetZoom(
                    quest.roundComboZoomInFrame, quest.roundComboZoomStayFrame, quest.roundComboZoomOutFrame,
                    Lerp(quest.roundComboZoomAngleMin, quest.roundComboZoomAngleMax, share),
                    quest.roundComboZoomInCurve, quest.roundComboZoomOutCurve, point, quest.roundComboLookAtRate);
            }
        }
    }
    if (result.damageActionType != DamageActionType::Avoid) {
        ShakeCamera(CameraShakeType::Hit);
    }

    // Has to come before the sound and the effects are played, since it replaces the sound, the
    // reaction and, outside skills, the hit effect.
    if (result.isBreak) {
        ShowBreak(ac, shown);
    }
    // May clear `isKill` and `isOverKill` by handing them to another attack. The overkill count
    // and the death below must therefore read them after this call.
    if (result.isKill) {
        ShowKill(ac);
    }

    if (ManagerHub().soundManager && shown.seId != SeId::None) {
        ManagerHub().soundManager->PlaySe(shown.seId);
    }
    ShowEffects(ac, shown);
    ShowNumbers(ac, isDamageBp);

    const Vec3 cursor = defender.targetCursorPosition() + Vec3(0, -0.5f, 0);
    // At most one voice per hit, with a break ahead of the other cases. A guarded hit has none,
    // and a plain attack gets one about two times in three.
    if (result.isBreak) {
        defender.PlayVoice("damage_s");
    } else if (result.damageActionType == DamageActionType::Avoid) {
        EffectManager::Instance().CreateAvoid(cursor);
        defender.PlayVoice("miss");
    } else if (result.damageActionType == DamageActionType::Shield) {
        EffectManager::Instance().CreateGuard(cursor);
    } else if (isSkill) {
        defender.PlayVoice("damage_s");
    } else if (Random::Value() > 0.33333334f) {
        defender.PlayVoice("damage");
    }
    bm.SetTargetEnemy();

    const bool byPlayer = attacker.IsFirstSide();
    if (result.isOverKill && byPlayer) {
        ++bm.statisticsData().OverkillCount;
    }
    if (isCritical) {
        ShakeCamera(CameraShakeType::Critical);
        if (byPlayer) {
            ++bm.statisticsData().CriticalCount;
        }
    }
    // Deaths of whole units; a destroyed part was dealt with in `ShowKill`.
    if (result.isKill && part < 0) {
        defender.charaStatus()->SetKilled(true);
        // The boss of a raid is never blown off. Any other unit is about half the time, and that
        // replaces even the reaction chosen by a break.
        const bool isBoss = bm.IsRaid() && bm.charaManager()->GetBossEnemy() == ac.defender;
        if (!isBoss && Random::Value() < 0.5f) {
            shown.reaction = DamageType::BlowOff;
        }
        bm.UpdateDeadActor(ac.defender, -1, shown.reaction == DamageType::BlowOff, isSkill);
        // Asked after the death has been reported, so that this unit can count towards the clear.
        if (!defender.IsFirstSide() && bm.IsQuestClear()) {
            if (isSkill) {
                bm.statisticsData().IsSkillFinish = 1;
            }
            // Reads the mark on the unit, which an earlier hit may have set, rather than this
            // hit's own result.
            if (defender.isOverKill) {
                bm.statisticsData().IsOverkillFinish = 1;
            }
        }
    }
    // Callbacks run once the death and the statistics are dealt with, but before the defender
    // starts its reaction.
    ac.UpdateCallback();
    defender.StartDamage(shown.reaction);
}

// Works without a `damageResult` and leaves out numbers, chain, camera and callbacks.
void AttackCommandManager::SubActionChara(AttackCommand& ac) {
    if (!ac.attacker || !ac.defender) {
        return;
    }
    EffectNames::Hit hit = HitOf(ac);
    // `HitOf` knows no sub-actions and would leave this as `Other`.
    hit.type = EffectNames::Hit::Type::SubAction;
    Presentation shown;
    shown.hitEffect = EffectManager::GetHitEffectName(hit, ReactionLevel::SmallDamage);
    shown.seId = BattleActor::GetHitSeId(ac);
    if (ManagerHub().soundManager && shown.seId != SeId::None) {
        ManagerHub().soundManager->PlaySe(shown.seId);
    }
    ShowEffects(ac, shown);
    ac.defender->StartDamage(DamageType::Large);
}

void AttackCommandManager::ShowBreak(AttackCommand& ac, Presentation& shown) {
    BattleManager& bm = *battleManager;
    BattleActor& attacker = *ac.attacker;
    BattleActor& defender = *ac.defender;
    const BattleParam& param = CharaActor::battleParam();
    const bool isSkill = ac.IsCommand(CommandType::Skill);

    // A break gives AP back to each living unit on the attacker's side, not just to the attacker.
    // `RecoverAp` is called for paralysed units too; the condition merely changes which effect is
    // played.
    for (const Ref<BattleActor>& friendUnit : bm.charaManager()->GetActors(attacker.side())) {
        if (!friendUnit || !friendUnit->isAlive()) {
            continue;
        }
        friendUnit->charaStatus()->RecoverAp();
        if (friendUnit->battleActorCondition().isInvested(ConditionKind::NewParalysed)) {
            bm.PlayApParalyzeEffect(friendUnit);
        } else {
            bm.PlayApRecoveryEffect(friendUnit);
        }
    }
    bm.breakFrame = param.questParam(CurrentBattle().questCategory).breakConcentrateFrame;
    bm.breakChara = ac.defender;
    if (const Ref<BattleUI> ui = bm.battleUI(); ui && ui->cameraUI() && ui->breakStampPoint()) {
        EffectManager::Instance().CreateBreakEffect(ui->cameraUI(), ui->breakStampPoint());
    }
    ShakeCamera(CameraShakeType::Break);
    // A skill that breaks does not get the break camera, and below it keeps the hit effect and
    // trigger that `AttackChara` chose.
    if (const Ref<BattleCameraController> camera = BattleCameraController::Existing(); camera && !isSkill) {
        camera->Break(ac.attacker, ac.defender);
    }
    if (!isSkill) {
        shown.hitEffect = EffectNames::BreakHitEffect;
        shown.trigger = 1;
    }
    // Breaking a single part neither breaks attachments nor applies the break skills. Ids unknown
    // to the master data are passed over.
    if (ac.defenderBodyPartIndex < 0) {
        bm.BreakAttachment(ac.defender, true);
        for (const int id : param.breakSkillIds) {
            if (const auto skill = MasterDataHub().masterDataHolder->GetSkillInfo(id)) {
                bm.skillManager()->Apply(ac.attacker, {ac.defender}, ac.defenderBodyPartIndex, skill.get());
            }
        }
    }
    // Ends the state that `ProcessAttackCommand` began when it settled the break.
    bm.isBreakAttacking = false;
    if (attacker.IsFirstSide()) {
        ++bm.statisticsData().BreakCount;
    }
    if (defender.IsFirstSide()) {
        ++bm.statisticsData().BreakedCount;
    }
    // The sound holds for skills as well, while the reaction can still become `BlowOff` if the
    // same hit kills the unit.
    shown.reaction = DamageType::Break;
    shown.seId = SeId::SE_BAT_11;
}

// Either passes the kill on or, for a body part, carries out the destruction. The death of a whole
// unit is left to `AttackChara`, which finds `isKill` still set when nobody took it over.
void AttackCommandManager::ShowKill(AttackCommand& ac) {
    BattleManager& bm = *battleManager;
    BattleActor& defender = *ac.defender;
    DamageResult& result = *ac.damageResult;
    const int part = ac.defenderBodyPartIndex;

    // A later queued attack on the same target shows the death instead, so that it falls on the last hit. A wasted
    // attack never shows, so it cannot take the kill over.
    for (const Ref<BattleActor>& actor : bm.charaManager()->GetActors()) {
        if (!actor) {
            continue;
        }
        for (const auto& queued : actor->GetAttackCommands()) {
            if (queued.get() == &ac || queued->defender != ac.defender || queued->defenderBodyPartIndex != part ||
                !queued->damageResult || queued->damageResult->isHit || queued->damageResult->isConfuse ||
                !queued->IsCommand(CommandType::Attack)) {
                continue;
            }
            // The receiver runs the same search when it is shown, so the kill can travel on. With
            // attacks A, B and C waiting on one target and A lethal, A passes it to B, B to C, and
            // C, finding no other, shows the death.
            queued->damageResult->isKill = true;
            queued->damageResult->isOverKill = result.isOverKill;
            // Cleared together with the kill, so that the overkill is counted once, by the attack
            // that ends up showing it.
            result.isKill = false;
            result.isOverKill = false;
            return;
        }
    }
    // A part's destruction is played while the unit itself still lives; if the unit is dead, its
    // own fall is what gets shown.
    if (part < 0 || !defender.isAlive() || !defender.IsExistParts(part)) {
        return;
    }
    bm.UpdateDeadActor(ac.defender, part, false, false);
    EffectManager::Instance().CreateEffect(EffectNames::BodyBrokenEffect, bm.EffectRoot(),
                                           defender.targetBodyPartPosition(part));
    // Each known skill becomes a command of its own, in list order, carrying the attacker, the
    // defender and the destroyed part.
    for (const int id : defender.bodyParts[size_t(part)].deadSkillIds) {
        if (auto skill = MasterDataHub().masterDataHolder->GetSkillInfo(id)) {
            auto dying = std::make_shared<DyingSkillCommand>();
            dying->SetInit(ac.attacker, ac.defender, part, std::move(skill));
            bm.EnqueueDyingSkill(dying);
        }
    }
}

void AttackCommandManager::ShowEffects(AttackCommand& ac, const Presentation& shown) {
    BattleManager& bm = *battleManager;
    BattleActor& attacker = *ac.attacker;
    BattleActor& defender = *ac.defender;
    if (shown.hitEffect.empty()) {
        return;
    }
    const Vec3 toDefender = defender.position - attacker.position;
    const float angle = std::atan2(toDefender.z, toDefender.x) * kRadiansToDegrees;
    // Turns the effect to the line between the units, seen from above. A defender straight along
    // +x gives an angle of 0 and a turn of 270 degrees; one along +z gives 90 and a turn of 180.
    // Units on the same spot count as 0.
    const Quat rotation = RotationAbout(kUp, 360 - (angle + 90));
    const Vec3 at = defender.damageEffectPosition() + shown.offset;
    EffectManager& effects = EffectManager::Instance();
    const auto hit = effects.CreateEffect(shown.hitEffect, bm.EffectRoot(), at, rotation);
    // An effect may fail to be created, so each one is tested before it is kicked.
    if (hit && shown.trigger > 0) {
        hit->KickTrigger(shown.trigger);
    }
    if (!shown.attributeEffect.empty()) {
        const auto attribute = effects.CreateEffect(shown.attributeEffect, bm.EffectRoot(), at, rotation);
        if (attribute && shown.trigger > 0) {
            attribute->KickTrigger(shown.trigger);
        }
    }
    if (ac.isEnhancedHit) {
        if (const auto enhanced = effects.CreateEffect(EffectNames::EnhancedHitEffect, bm.EffectRoot(), at, rotation)) {
            enhanced->KickTrigger(attacker.Kind() == UnitKind::Drevan ? 1 : 2);
        }
        // Enlarges the ordinary hit effect alone; the attribute effect and the added enhanced
        // effect keep their size.
        if (hit && hit->lumo()) {
            const float scale = CharaActor::battleParam().enhancedHitEffectScale;
            hit->lumo()->object().SetLocalScale(Vec3(scale));
        }
    }
}

void AttackCommandManager::ShowNumbers(AttackCommand& ac, bool isDamageBp) {
    const BattleParam& param = CharaActor::battleParam();
    const DamageResult& result = *ac.damageResult;
    const bool isSkill = ac.IsCommand(CommandType::Skill);
    const bool isCritical = result.damageActionType == DamageActionType::Critical;
    BattleActor& defender = *ac.defender;

    EffectManager::Numbers numbers;
    // The displayed damage can be higher than the HP really taken, for instance when a hit was
    // held back to leave 1 HP.
    numbers.hpDamage = result.damageDisp;
    numbers.bpDamage = isDamageBp ? result.damageBp() : 0;
    // Being a skill outranks being critical, so a critical skill hit uses the skill's number style
    // while `isCritical` still travels with it.
    numbers.hpDamageParam = isSkill      ? param.damageNumberParamSkill
                            : isCritical ? param.damageNumberParamCritical
                                         : param.damageNumberParamNormal;
    numbers.bpDamageParam = isSkill ? param.damageNumberParamSkillBreak : param.damageNumberParamBreak;
    numbers.isCritical = isCritical;
    // The numbers rise with the unit: a height of 150 lifts them by 0.75.
    const Vec3 offset(0, UnitHeight(defender) / 200, 0);
    // Nothing is drawn yet; the action waits in the defender's list. It holds copies of the
    // values, so it does not depend on the command still existing when it runs.
    defender.breakEffectAction.push_back([root = defender.damageNumberTrans(), offset, numbers] {
        EffectManager::Instance().CreateNumbereffect(root, offset, numbers);
    });
    // The break caption is for front units and is queued behind the numbers. The unit and its head
    // are tested when the action runs, not now, because either may be gone by then.
    if (result.isBreak && defender.isFront()) {
        const Ref<BattleActor> unit = ac.defender;
        const Ref<SceneObject> effectRoot = battleManager->EffectRoot();
        defender.breakEffectAction.push_back([unit, effectRoot] {
            if (unit && unit->transformHead()) {
                EffectManager::Instance().CreateEffect(EffectNames::UIBreakDisp, effectRoot,
                                                       unit->transformHead()->position());
            }
        });
    }
}

} // namespace drevan
