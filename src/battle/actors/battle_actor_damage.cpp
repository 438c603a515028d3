/*
 * Keeps damage in two tracks: Damage and DamageBp change the real values, DamageDisp and
 * DamageBpDisp the displayed ones, and StartDamage goes by the displayed state when it begins a
 * death. A negative body part index means the unit itself, and an index without a part lowers
 * nothing. allowBreakDamage tests a command against the unit's weak points through three narrower
 * checks and records which are revealed. The rest chooses hit sounds, revives the unit and works
 * out where effects, numbers and cursors go.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/camera/battle_camera_controller.h"
#include "battle/commands/attack_command.h"
#include "battle/commands/damage_calculation.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_ui.h"
#include "battle/rules/battle_param.h"
#include "engine/core/random.h"
#include "units/master/master_unit_info.h"
#include "units/master/master_unit_resource_info.h"
#include "units/params/chara_param.h"
#include "units/skills/skill_info.h"

namespace drevan {
namespace {

using WeakType = EnemyUnitInfo::WeakType;

/// The family of hit sounds of a hit type; none for a type without sounds.
std::optional<int> HitSoundCategory(HitType hitType) {
    // The results are offsets that GetHitSeId adds to a first sound number. Where a type and the
    // same type plus 100 are both listed they share a family: 20 and 120 both give 2.
    switch (int(hitType)) {
    case 10:
    case 110: return 0;
    case 20:
    case 120: return 2;
    case 50:
    case 150: return 6;
    case 30:
    case 40:
    case 60:
    case 70:
    case 130:
    case 140:
    case 160:
    case 170:
    case 180:
    case 190: return 4;
    default: return std::nullopt;
    }
}

constexpr int kFinishBlowSe = 85;
// With offset 2 an Attack plays 24 + 2 = 26. kShiftSe takes no family offset, and a finishing blow
// uses its number as it is.
constexpr int kAttackSe = 24;
constexpr int kShiftSe = 31;
constexpr int kSkillSe = 35;

/// 1 is the monstrous kind, and every other kind stands against it.
bool IsDrevan(UnitKind kind) {
    return kind == UnitKind::Drevan;
}

} // namespace

void BattleActor::Damage(int64_t point, int bodyPartIndex) {
    if (bodyPartIndex < 0) {
        OnTriggerHp(-point, true);
    } else if (IsExistParts(bodyPartIndex)) {
        bodyParts[bodyPartIndex].AddHp(-point);
    }
}

// Returns the amount asked for, not what was actually lost under minBp.
int BattleActor::DamageBp(int damageBp, int minBp) {
    charaStatus()->DamageBp(damageBp, minBp);
    return damageBp;
}

void BattleActor::DamageDisp(Ref<BattleActor> caster, int64_t point, int bodyPartIndex) {
    if (battleManager()) {
        // Counted before the part is looked up, so the total grows even when no displayed value
        // changes.
        battleManager()->AddTotalDamage(caster, Ref<BattleActor>(this), point);
    }
    if (bodyPartIndex < 0) {
        charaStatus()->hpNode.AddHpDisp(-point);
    } else if (IsExistParts(bodyPartIndex)) {
        bodyParts[bodyPartIndex].AddHpDisp(-point);
    }
}

namespace {

void ShakeCamera(BattleCameraController::CameraShakeType type) {
    if (const Ref<BattleCameraController> camera = BattleCameraController::Existing()) {
        camera->SetShake(type);
    }
}

} // namespace

bool BattleActor::DamageBpDisp(int damageBp, int bodyPartIndex, int minBp) {
    if (bodyPartIndex < 0) {
        // The drop is measured instead of assumed: if the displayed value was 3 and stays 3, the
        // result is false and there is no shake or effect.
        const int before = charaStatus()->bpDisp;
        charaStatus()->DamageBpDisp(damageBp, minBp);
        if (charaStatus()->bpDisp >= before) {
            return false;
        }
        ShakeCamera(BattleCameraController::CameraShakeType::DecrementBp);
        if (battleManager()) {
            battleManager()->PlayDamageEffectDurability(Ref<BattleActor>(this));
        }
        return true;
    }
    if (!IsExistParts(bodyPartIndex)) {
        return false;
    }
    BodyPart& part = bodyParts[bodyPartIndex];
    const int before = part.bpDisp;
    part.DamageBpDisp(damageBp, minBp);
    if (part.bpDisp >= before) {
        return false;
    }
    ShakeCamera(BattleCameraController::CameraShakeType::DecrementBp);
    return true;
}

void BattleActor::StartDamage(DamageType damageType) {
    if (damageType == DamageType::Avoid && !GetMotionScript(Motion::Avoid)) {
        return;
    }
    if (damageType == DamageType::BlowOff) {
        PlayMotion(MotionIndex::BlowOff);
        // Frame, height and distance are drawn anew for each blow from the ranges of the quest
        // category. The return below skips the death start, which belongs to the Damage motion.
        const auto& quest = battleParam().questParam(CurrentBattle().questCategory);
        blowOffFrame = Random::Range(quest.blowOffFrameMin, quest.blowOffFrameMax);
        blowOffHeight = Random::Range(quest.blowOffHeightMin, quest.blowOffHeightMax);
        blowOffMove = Random::Range(quest.blowOffMoveMin, quest.blowOffMoveMax);
        ShakeCamera(BattleCameraController::CameraShakeType::BlowOff);
        return;
    }
    OverrideMotion(false, isAwakingDisp(), isAwakingMotionScript(), MotionNameDamage,
                   damageMotions.at(size_t(damageType)), {MotionIndex::Damage});
    PlayMotion(MotionIndex::Damage);
    // Tested after PlayMotion, since the state has to be Damage by then. isDeadDisp ties the fall
    // to the displayed HP, so a unit that is already dead in the real values does not fall too
    // early.
    if (stat() == Stat::Damage && charaStatus()->isDeadDisp()) {
        StartDead(battleParam().deadStartDelayFrame);
    }
}

SeId BattleActor::GetHitSeId(const AttackCommand& attackCommand) {
    // Tested before the hit type, so a finishing blow has its sound even with a type that has
    // none.
    if (attackCommand.damageResult && attackCommand.damageResult->isFinishBlow) {
        return SeId(kFinishBlowSe);
    }
    const std::optional<int> category = HitSoundCategory(attackCommand.GetHitType());
    if (!category) {
        return SeId::None;
    }
    using Type = AttackCommand::CommandType;
    switch (attackCommand.attackCommandType) {
    case Type::Attack: return SeId(kAttackSe + *category);
    case Type::Shift: return SeId(kShiftSe + Random::Range(0, 2));
    case Type::Skill: return SeId(kSkillSe + *category + Random::Range(0, 2));
    default: return SeId::None;
    }
}

bool BattleActor::allowBreakDamage(AttackCommand& ac) {
    const auto& weakPoints = charaParam->weak;
    // A unit with no weak points allows break damage from every command.
    if (weakPoints.empty()) {
        return true;
    }
    CharaStatus& status = *charaStatus();
    // The reveal flags follow the weak points one for one; a short list is made long enough.
    status.dispWeakFlg.resize(std::max(status.dispWeakFlg.size(), weakPoints.size()));
    status.dispAwakeWeakFlg.resize(std::max(status.dispAwakeWeakFlg.size(), weakPoints.size()));
    const auto reveal = [&](std::vector<bool>& flags, size_t index, const EnemyUnitInfo::Weak& weak) {
        if (!flags[index]) {
            // The callback may run after this loop is gone, so weak is captured by value. The flag
            // is set right away, which keeps further commands from queueing the same effect again.
            ac.AddCallback(Bind([this, weak] {
                if (const auto ui = battleManager() ? battleManager()->battleUI() : nullptr) {
                    ui->CreateEffectWeakpoint(*this, weak);
                }
            }));
        }
        flags[index] = true;
    };
    bool result = false;
    // Does not stop at the first match, since each matching attribute or affiliation has to be
    // revealed. Condition weak points reveal nothing, so they are not tested once the result is
    // true.
    for (size_t index = 0; index < weakPoints.size(); ++index) {
        const EnemyUnitInfo::Weak& weak = weakPoints[index];
        switch (weak.type) {
        case WeakType::Attribute:
            if (allowBreakDamageAttribute(ac, weak.point)) {
                // Point 0 is measured against the unit's own attribute, which can change with the
                // awake form, so that case has flags of its own.
                const bool awakeAttribute = isAwaking() && weak.point == 0 && charaParam->awakeMasterInfo &&
                                            charaParam->awakeMasterInfo->attribute != charaParam->attribute();
                reveal(awakeAttribute ? status.dispAwakeWeakFlg : status.dispWeakFlg, index, weak);
                result = true;
            }
            break;
        case WeakType::Condition: result = result || allowBreakDamageCondition(weak.point); break;
        case WeakType::Affiliation:
            if (ac.attacker && allowBreakDamageAffiliation(*ac.attacker, weak.point)) {
                reveal(status.dispWeakFlg, index, weak);
                result = true;
            }
            break;
        default: break;
        }
    }
    return result;
}

bool BattleActor::allowBreakDamageAttribute(const AttackCommand& ac, int point) const {
    if (!ac.attacker) {
        return false;
    }
    UnitAttribute attack = ac.attacker->ActorAttribute();
    if (ac.attackCommandType == AttackCommand::CommandType::Skill) {
        // A skill of its own attribute strikes with that; 0 reads as "the caster's", like -1.
        try {
            if (const auto skill = ac.GetUsedSkillInfo(ac.skillIndex); skill && skill->attr > 0) {
                attack = UnitAttribute(skill->attr);
            }
        } catch (const std::exception&) {
            // A failed lookup counts as no match instead of breaking off the attack.
            return false;
        }
    }
    // A point other than 0 names the attribute itself: point 3 accepts only an attack of attribute
    // 3. Point 0 asks whether this unit's attribute is in the list that GetGoodAttribute gives for
    // the attack.
    if (point != 0) {
        return point == int(attack);
    }
    const auto good = DamageCalculation::GetGoodAttribute(attack);
    return std::ranges::find(good, ActorAttribute()) != good.end();
}

bool BattleActor::allowBreakDamageCondition(int point) const {
    return _condition->isInvested(ConditionKind(point));
}

bool BattleActor::allowBreakDamageAffiliation(const BattleActor& attacker, int point) const {
    // Point 0 means the opposing camp: a Drevan attacker against an Investigator matches, two
    // Drevan units do not.
    if (point == 0) {
        return IsDrevan(attacker.Kind()) != IsDrevan(Kind());
    }
    return int(attacker.Kind()) == point;
}

void BattleActor::DisableDamagedAction() {
    damagedActionType = DamageActionType::Normal;
    styleKillerEnable = false;
}

void BattleActor::Revive(float hpRate, float bpRate) {
    HpNode& hp = charaStatus()->hpNode;
    // The floor of 1 keeps the unit alive at small rates: 100 HP at 0.005 gives 0.5, which is cut
    // to 0 and raised to 1.
    hp.SetHp(std::max<int64_t>(1, ToInt(std::trunc(float(hp.hpMax) * hpRate))));
    RecoverBp(bpRate, false);
    SetZeroSp(true);
    // Other kinds are left in place by this loop. The roster's abilities are applied after it, so
    // the release cannot undo them.
    for (const ConditionKind kind :
         {ConditionKind::Bleed, ConditionKind::Paralysed, ConditionKind::Confused, ConditionKind::AttackDown,
          ConditionKind::BreakDown, ConditionKind::DefDownInBreaked, ConditionKind::CriticalInBreaked,
          ConditionKind::NewParalysed}) {
        _condition->Release(kind);
    }
    if (hasRoster()) {
        charaManager().ApplyAbility(Ref<BattleActor>(this));
    }
    isVisible = true;
    isDeadShift = false;
    object().SetActive(true);
    PlayMotion(MotionIndex::Idle);
}

Vec3 BattleActor::damageEffectPosition() const {
    const Ref<SceneObject> point = multiModel().transformDamageEffect;
    const Vec3 at = point ? point->position() : position;
    // Pushed 0.3 forward along homeAngles, so the way the unit is turned at the moment does not
    // steer the push.
    return at + FromEuler(homeAngles) * kForward * 0.3f;
}

Vec3 BattleActor::damageNumberOffset() const {
    // Half the height, converted from hundredths: a height of 200 gives an offset of 1.
    return Vec3(0, GetResourceInfo().height / 200, 0);
}

Vec3 BattleActor::damageNumberPosition() const {
    const Ref<SceneObject> root = damageNumberTrans();
    return (root ? root->position() : position) + damageNumberOffset();
}

Vec3 BattleActor::targetCursorPosition() const {
    const Ref<SceneObject> point = multiModel().transformTargetCursor;
    return point ? point->position() : position;
}

Vec3 BattleActor::targetCollisionPosition() const {
    return position + Vec3(0, charaParam->height() / 100 * 0.5f, 0);
}

Vec3 BattleActor::targetBodyPartPosition(int bodyIndex) const {
    // Falls back from the part's transform to the cursor point, and from there to the unit's
    // position.
    if (IsExistParts(bodyIndex) && bodyParts[bodyIndex].transform) {
        return bodyParts[bodyIndex].transform->position();
    }
    return targetCursorPosition();
}

} // namespace drevan
