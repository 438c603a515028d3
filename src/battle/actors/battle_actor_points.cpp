/*
 * Changes a unit's HP, SP and BP and tells its abilities about it. The HP and SP paths read the
 * value before and after the change and hand both to OnTrigger, newest first. BP works the other
 * way round: the break or recovery handling runs before the new value is stored. Recovery numbers
 * are only queued in breakEffectAction, to be shown when those actions run.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/enemy_panel.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/rules/battle_param.h"
#include "units/skills/sub_action_info.h"

namespace drevan {
namespace {

using Trigger = AbilityTriggerKind;

int Percent(float ratio) {
    // Cuts the fraction, so 0.756 gives 75.
    return ToInt(std::trunc(ratio * 100));
}

/// Where the numbers of a unit of the back row show: on its panel.
Ref<UiRect> PanelRectOf(const BattleActor& unit) {
    const auto ui = unit.battleManager() ? unit.battleManager()->battleUI() : nullptr;
    if (!ui) {
        return nullptr;
    }
    if (unit.side() == PlayerSide::Second) {
        const auto panel = ui->GetEnemyPanel(unit);
        return panel ? panel->RectWhole() : nullptr;
    }
    const auto panel = ui->GetPlayerPanel(unit.posType());
    return panel ? panel->RectWhole() : nullptr;
}

} // namespace

// Conditions scale the healing and the result is rounded up, so 10.2 heals 11. Real HP changes in
// any case; applyDisp only decides whether the displayed HP follows at once.
void BattleActor::AddHp(int64_t point, bool applyDisp, bool isAddRecovery) {
    const int amount = CeilToInt(ConditionValue(ConditionParam::Cure, float(point)));
    QueueRecoveryNumber(amount);
    OnTriggerHp(amount, isAddRecovery);
    if (applyDisp) {
        AddHpDisp(amount);
    }
}

void BattleActor::QueueRecoveryNumber(int amount) {
    const DamageNumberParam& style = battleParam().damageNumberParamRecover;
    const EffectManager::Numbers numbers{amount, 0, style, style, false};
    if (isFront()) {
        breakEffectAction.push_back(Bind([this, numbers] {
            if (const auto manager = EffectManager::Existing()) {
                manager->CreateNumbereffect(multiModel().transformTargetCursor, Vec3(0, -0.2f, 0), numbers);
            }
        }));
        return;
    }
    const Ref<UiRect> panel = PanelRectOf(*this);
    if (!panel) {
        return;
    }
    // Manager and panel are tested when the action runs, since either may have gone by then.
    breakEffectAction.push_back(Bind([panel, numbers] {
        if (const auto manager = EffectManager::Existing(); manager && panel) {
            manager->CreateDamageNumber2dIcon(panel, numbers);
        }
    }));
}

void BattleActor::AddHpDisp(int64_t point) {
    charaStatus()->hpNode.AddHpDisp(point);
}

void BattleActor::SetHp(int64_t point) {
    charaStatus()->hpNode.SetHp(point);
}

void BattleActor::OnTriggerHp(int64_t addPoint, bool isAddRecovery) {
    // Has to be read before AddHp; a fall from 40 to 25 percent then reaches the triggers as {25,
    // 40}.
    const float before = charaStatus()->GetHpRatio();
    charaStatus()->hpNode.AddHp(addPoint);
    const float after = charaStatus()->GetHpRatio();
    OnTrigger(Trigger::Pinch, {Percent(after), Percent(before)});
    OnTrigger(Trigger::HpRatio, {Percent(after), Percent(before)});
    // Losses fire the two triggers above as well, but only a real gain counts as recovery.
    if (addPoint > 0 && isAddRecovery) {
        _condition->ApplySleepBuffContents(Trigger::Recovery);
    }
}

int BattleActor::GetSp() const {
    // Conditions applied to a base of 1, not the stored gauge, which is charaStatus()->sp().
    return ToInt(std::trunc(ConditionValue(ConditionParam::Sp, 1)));
}

void BattleActor::AddSp(int sp, bool triggerUpdate) {
    const int before = charaStatus()->sp();
    charaStatus()->AddSp(sp);
    if (triggerUpdate) {
        // Reads the gauge back, so abilities see what the status really holds and not the sum
        // asked for.
        OnTrigger(Trigger::SkillCharge, {charaStatus()->sp(), before});
    }
}

void BattleActor::SetFullSp(bool triggerUpdate) {
    AddSp(charaStatus()->spMax(), triggerUpdate);
}

void BattleActor::SetZeroSp(bool triggerUpdate) {
    AddSp(-charaStatus()->spMax(), triggerUpdate);
}

bool BattleActor::IsSpEnough() const {
    return charaStatus()->sp() >= charaStatus()->spMax();
}

float BattleActor::GetSkillPointRatio() const {
    const int spMax = charaStatus()->spMax();
    // With no maximum the gauge counts as full, in line with IsSpEnough, where 0 >= 0 holds.
    return spMax == 0 ? 1 : Clamp01(float(charaStatus()->sp()) / float(spMax));
}

bool BattleActor::IsAutoSkillAllowed() const {
    // Only the first side depends on the auto-skill setting, and without a battle manager it gets
    // no for an answer.
    return side() != PlayerSide::First || (battleManager() && battleManager()->isAutoUseSkill);
}

bool BattleActor::IsValidSkillStatus() const {
    return IsSpEnough() && IsAutoSkillAllowed();
}

// -1 stands for no sub action. A negative UseSp means the full gauge: with spMax 100, the cost is
// 100.
int BattleActor::SubActionPoint() const {
    const auto subAction = GetSubAction();
    if (!subAction) {
        return -1;
    }
    return subAction->UseSp() >= 0 ? subAction->UseSp() : charaStatus()->spMax();
}

bool BattleActor::IsUseSubAction() const {
    // IsSubAction has to come first, because the cost of -1 would pass the comparison with an
    // empty gauge.
    return IsSubAction() && charaStatus()->sp() >= SubActionPoint();
}

float BattleActor::GetSubActionPointRatio() const {
    if (!IsSubAction()) {
        return 0;
    }
    const int cost = SubActionPoint();
    return cost == 0 ? 1 : Clamp01(float(charaStatus()->sp()) / float(cost));
}

bool BattleActor::IsValidSubActionStatus() const {
    return IsUseSubAction() && IsAutoSkillAllowed();
}

// The break state is taken once, before any handler runs, and both handlers still see the old BP.
// A broken unit that loses more BP does not break again.
void BattleActor::AddBp(int bp, bool triggerUpdate) {
    CharaStatus& status = *charaStatus();
    const bool wasBroken = status.isBreak();
    if (bp > 0 && wasBroken && triggerUpdate) {
        BreakRecoverFunc();
    }
    // 5 BP and a change of -5 give 0, which is below 1 and breaks the unit. The sum is taken in 64
    // bits so that large values cannot overflow.
    if (!wasBroken && triggerUpdate && int64_t(bp) + status.bp() < 1) {
        BreakFunc();
    }
    status.AddBp(bp);
}

void BattleActor::SetBp(int newBp) {
    charaStatus()->SetBp(newBp);
}

void BattleActor::RecoverBp(float recoverRate, bool triggerUpdate) {
    if (charaStatus()->isBreak() && triggerUpdate) {
        BreakRecoverFunc();
    }
    charaStatus()->RecoverBp(recoverRate);
}

void BattleActor::SetZeroBp(bool triggerUpdate) {
    // Goes through AddBp, so an unbroken unit gets its break handling too.
    AddBp(-charaStatus()->bpMax(), triggerUpdate);
}

void BattleActor::BreakFunc() {
    // With a roster the removal is handed the unit and covers all actors; without one only its own
    // conditions can be reached.
    if (hasRoster()) {
        BattleActorCondition::RemoveAllActorAbilityes(*this);
    } else {
        _condition->RemoveActorAbilityes(this);
    }
}

void BattleActor::BreakRecoverFunc() {
    // Abilities may raise BP again from here, which would end the same break twice.
    if (_isRecoveringBreak) {
        return;
    }
    _isRecoveringBreak = true;
    // Clears the flag on every way out, exceptions included; left set, it would block all later
    // recoveries.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{_isRecoveringBreak};

    if (hasRoster()) {
        charaManager().ApplyAbility(Ref<BattleActor>(this));
    }
    _condition->Release(ConditionKind::DefDownInBreaked);
    _condition->Release(ConditionKind::CriticalInBreaked);
    if (hasRoster()) {
        // If the partner in the back row is already dead, the SubDie effects are applied again
        // here.
        if (const auto back = charaManager().GetCharaBack(side()); back && back->charaStatus()->hpNode.IsDead()) {
            _condition->ApplySleepBuffContents(Trigger::SubDie);
        }
    }
    if (battleManager() && battleManager()->battleUI() && isFront()) {
        if (const auto manager = EffectManager::Existing()) {
            manager->CreateStatusDisp(transformHead(), false);
        }
    }
}

} // namespace drevan
