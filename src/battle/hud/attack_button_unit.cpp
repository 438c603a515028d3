/*
 * Answers the button's questions about the battle and its unit, and passes the unit's skill,
 * sub-action, stamina and condition state to the gauges and icons. The input handlers use the
 * queries as gates, and a missing battle or unit makes these answer no.
 */
#include "battle/actors/battle_actor.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/gauge_ui.h"
#include "battle/hud/status_icon.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"
#include "engine/ui/image.h"
#include "shell/shared_objects_battle_data.h"
#include "units/skills/sub_action_info.h"

namespace drevan {

namespace {

// Folds both null cases into one, so callers need a single test.
BattleManager* Battle(const Ref<BattleUI>& ui) {
    return ui && ui->battleManager ? ui->battleManager.get() : nullptr;
}

} // namespace

bool AttackButton::IsButtonActive() const {
    const BattleManager* battle = Battle(battleUI);
    if (!battle || !battle->gameStatus()) {
        return false;
    }
    // The dead test uses the icon's state, which `SetHpGauge` last set, and not the unit's own.
    return battle->CurrentState() == BattleState::PlayerControl && battle->gameStatus()->side != PlayerSide::Second &&
           isSetCharacter && !isDispDeadIcon;
}

bool AttackButton::IsEnqueueCommand() const {
    const BattleManager* battle = Battle(battleUI);
    // Asked only on pointer down, so a touch already under way is not stopped by it.
    return battle && battle->IsEnqueueCommand(true);
}

bool AttackButton::IsExchangeLeaderOnly() const {
    const BattleManager* battle = Battle(battleUI);
    return battle && battle->IsExchangeLeaderOnly;
}

bool AttackButton::HasSubAction() const {
    return owner && owner->GetSubAction() != nullptr;
}

bool AttackButton::IsUnitDead() const {
    return owner && owner->isDeadStat();
}

int AttackButton::DragThreshold() const {
    // With 0, any movement at all turns a press into a drag.
    return BattleDataHub().battleParam ? BattleDataHub().battleParam->dragThreshold : 0;
}

void AttackButton::ReportTutorial(TutorialPoint point) const {
    if (BattleManager* battle = Battle(battleUI)) {
        battle->RequestNextTutorial(point);
    }
}

void AttackButton::SetDispSkill() {
    if (owner && owner->charaStatus() && gaugeUI) {
        // The gauge is drawn from the unit's own ratio; the drag uses the one given to
        // `SetSkillPointRatio`.
        gaugeUI->SetDispSkillGauge(owner->GetSkillPointRatio());
    }
}

void AttackButton::SetDispSubAction(bool isDummy) {
    if (owner && owner->charaStatus() && gaugeUI) {
        // A dummy call or a dead unit switches the display off, whatever the unit could use.
        gaugeUI->SetSubActionUI(!isDummy && !isDispDeadIcon && owner->IsUseSubAction());
    }
}

void AttackButton::SetStatus(Ref<BattleActor> actor, const StatusIconSprite& sprites) {
    statusIcon->UpdateCondition(actor, sprites);
    // Read after the update, so the backgrounds match the new icons; exactly one of the two is
    // enabled when both exist.
    const bool shown = statusIcon->DispStatus();
    if (statusBG_status) {
        statusBG_status->SetEnabled(shown);
    }
    if (statusBG_hp) {
        statusBG_hp->SetEnabled(!shown);
    }
}

void AttackButton::SetDispBreak(bool) {
    if (owner && owner->charaStatus() && gaugeUI) {
        const CharaStatus& status = *owner->charaStatus();
        gaugeUI->SetStaminaGaugeMax(status.bpMax());
        gaugeUI->SetDispStaminaGauge(status.bpDisp, status.bpMax());
    }
}

} // namespace drevan
