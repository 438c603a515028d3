/*
 * Keeps the player's attack buttons, their dummy twins and the skill hints in step with the first
 * side's units. InitializeUnitUI makes each pair of buttons once and must run before the updates,
 * which walk the lists it fills. UpdatePlayerPanels then asks which unit now holds each button's
 * place, swaps it in if it differs, refreshes the values and finishes with the dummies. A swap
 * also forces SkillNaviUpdate, which otherwise acts only when a hint and its unit's readiness
 * disagree. Button, dummy and effect slots share one index.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/hud_counters.h"
#include "battle/hud/status_icon.h"
#include "battle/presentation/effects/effect_manager.h"
#include "data/save/save_data.h"
#include "engine/effects/lumo_instance.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "shell/shared_objects_battle_data.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/widgets/template_create.h"
#include "units/params/chara_param.h"

namespace drevan {

namespace {

// Slots count from zero and places from one: slot 0 is place 1.
constexpr PartyPosType PosOf(int slot) {
    return PartyPosType(slot + 1);
}

/// The button and its object's own first `AttackButton`, put in place under the holder.
Ref<AttackButton> MakeButton(TemplateCreate& holder, Ref<BattleUI> ui, int slot) {
    const Ref<SceneObject> made = holder.Create();
    made->SetParent(holder.object(), Keep::World);
    made->SetLocalPosition(Vec3(0));
    const Ref<AttackButton> button = made->GetComponentInTree<AttackButton>(Include::Inactive);
    button->SetBattleUI(ui);
    button->SetPos(PosOf(slot));
    return button;
}

} // namespace

// Sizes the lists and makes the buttons on the first call; later calls only assign units again.
// The dummy creators must be at least as many as the button creators, since both are read with the
// same index.
void BattleUI::InitializeUnitUI(CharaManager& charaManager) {
    if (_attackButtons.empty()) {
        _attackButtons.resize(_attackButtonCreaters.size());
        dummyAttackButtons.resize(_dummyAttackButtonCreaters.size());
    }
    for (int i = 0; i < std::ssize(_attackButtons); ++i) {
        Ref<AttackButton>& slot = _attackButtons[size_t(i)];
        if (!slot) {
            slot = MakeButton(*_attackButtonCreaters[size_t(i)], this, i);
            // Switched off on the real button only; the dummy made below keeps whatever fade it
            // has.
            if (const Ref<AllAlphaAnimation> fade = slot->GetComponent<AllAlphaAnimation>()) {
                fade->SetEnabled(false);
            }
            const Ref<AttackButton> dummy = MakeButton(*_dummyAttackButtonCreaters[size_t(i)], this, i);
            dummyAttackButtons[size_t(i)] = dummy;
            slot->SetDummyRoot(dummy->object());
            // The dummy only shows; the real button hears the finger.
            dummy->SetEnabled(false);
            dummy->object().SetActive(false);
        }
        const Ref<BattleActor> unit = charaManager.GetCharaByPosType(PosOf(i), PlayerSide::First);
        ChangeAttackButtonChara(*slot, unit);
        ChangeAttackButtonChara(*dummyAttackButtons[size_t(i)], unit);
        slot->object().SetActive(true);
    }
}

// A null unit empties the button and returns before any gauge is touched, as there is no status to
// read.
void BattleUI::ChangeAttackButtonChara(AttackButton& slot, Ref<BattleActor> unit) {
    if (!unit) {
        slot.SetChara(nullptr);
        slot.SetIsSetCharacter(false);
        return;
    }
    slot.SetChara(unit);
    slot.SetIsSetCharacter(true);
    const CharaStatus& status = *unit->charaStatus();
    slot.SetHpGauge(status.GetHpDisp(), status.GetHpMax(), false);
}

// Holds back ability playback during cut-scenes and the opening states, for player buttons and
// enemy plates alike.
bool BattleUI::IsDispAbilityPlay() const {
    const BattleState state = battleManager->CurrentState();
    return !_isNowCutScene && state != BattleState::None && state != BattleState::GameStart &&
           state != BattleState::SessionStart;
}

void BattleUI::UpdatePlayerPanels() {
    const CharaManager& charaManager = *battleManager->charaManager();
    // Worked out once for all buttons. Commands must be accepted, it must be the first side's turn
    // and the state must be PlayerControl; each unit then adds its own test of AP and life.
    const bool control = battleManager->IsEnqueueCommand(false) && IsFirstSideTurn() &&
                         battleManager->CurrentState() == BattleState::PlayerControl;
    bool changed = false;
    for (int id = 0; id < std::ssize(_attackButtons); ++id) {
        AttackButton& slot = *_attackButtons[size_t(id)];
        const Ref<BattleActor> unit = charaManager.GetExchangedCharaByPosType(slot.GetPos(), PlayerSide::First);
        // The place stays fixed to the button while the unit may change, so an exchange shows up
        // here as a mismatch.
        if (!slot.IsEqualChara(unit.get())) {
            ChangeAttackButtonChara(slot, unit);
            changed = true;
        }
        if (!slot.IsSetCharacter() || !unit) {
            continue;
        }
        const CharaStatus& status = *unit->charaStatus();
        slot.SetEnableAction(control && status.ap() >= 1 && !unit->isDeadStat());
        slot.SetHpGauge(status.GetHpDisp(), status.GetHpMax(), true);
        slot.SetAp(status.ap());
        slot.SetSubActionRatio(unit->GetSubActionPointRatio());
        slot.SetParameterAttribute(unit->ActorAttribute());
        slot.SetDispSkill();
        slot.SetDispSubAction(false);
        slot.SetDispBreak(battleManager->isRushTimeDisp());
        slot.SetStatus(unit, *_battleUIResourceManager->statusIcons());
        slot.SetVisibleCursor(unit->IsSpEnough());
        slot.SetFaceImage(unit->charaParam->icon());
        // The same rule as on the enemy plates: the effect shows while the displayed break value
        // is used up and the unit is not shown as dead.
        if (status.bpDisp > 0 || status.isDeadDisp()) {
            ReleaseEffectBreakGauge(id);
        } else {
            CreateEffectBreakGauge(id);
        }
        if (unit->charaParam->weapon.IsMaxResonance()) {
            CreateEffectMaxResonance(id);
        } else {
            ReleaseEffectMaxResonance(id);
        }
        if (IsDispAbilityPlay()) {
            unit->battleActorCondition().RegistAbilityPlay();
        }
    }
    if (changed) {
        // Waits until the loop has put all the new units in place. The update is forced because
        // the old and the new unit may both be ready, and a plain comparison would then keep the
        // old unit's hints.
        SkillNaviUpdate(true);
    }
    UpdateDummyAttackButtons();
}

// The dummies get nearly the same values as the real buttons, but no action state and no break or
// resonance effects.
void BattleUI::UpdateDummyAttackButtons() {
    const CharaManager& charaManager = *battleManager->charaManager();
    for (const Ref<AttackButton>& dummy : dummyAttackButtons) {
        const Ref<BattleActor> unit = charaManager.GetExchangedCharaByPosType(dummy->GetPos(), PlayerSide::First);
        if (!dummy->IsEqualChara(unit.get())) {
            ChangeAttackButtonChara(*dummy, unit);
        }
        if (!dummy->IsSetCharacter() || !unit) {
            continue;
        }
        const CharaStatus& status = *unit->charaStatus();
        dummy->SetHpGauge(status.GetHpDisp(), status.GetHpMax(), false);
        dummy->SetAp(status.ap());
        dummy->SetParameterAttribute(unit->ActorAttribute());
        dummy->SetDispSkill();
        dummy->SetDispSubAction(true);
        dummy->SetDispBreak(battleManager->isRushTimeDisp());
        dummy->SetStatus(unit, *_battleUIResourceManager->statusIcons());
        dummy->SetFaceImage(unit->charaParam->icon());
        // Compares SP with the cost for the place, where the real button asks the unit itself
        // through IsSpEnough.
        dummy->SetVisibleCursor(status.sp() >= battleManager->GetNeedSp(dummy->GetPos(), PlayerSide::First));
    }
}

void BattleUI::SetSkillGauge(int points) {
    const int need = BattleDataHub().battleParam->UseShiftPoint();
    _shiftGauge->SetDispShiftGauge(points, need, 3);
    // The cost must be above zero, as it divides. With a cost of 10, 5 points give 0.5, while 25
    // points give 2.5 and are cut to 1; the shift gauge above still receives the uncut points.
    const float shiftRatio = std::clamp(float(points) / float(need), 0.0f, 1.0f);
    const CharaManager& charaManager = *battleManager->charaManager();
    for (const Ref<AttackButton>& slot : _attackButtons) {
        if (const Ref<BattleActor> unit = charaManager.GetExchangedCharaByPosType(slot->GetPos(), PlayerSide::First)) {
            slot->SetSkillPointRatio(unit->GetSkillPointRatio());
            slot->SetSubActionRatio(unit->GetSubActionPointRatio());
            slot->SetSkillPointShiftRatio(shiftRatio);
        }
    }
}

void BattleUI::InitializeSkillNavi() {
    UpdateSkillNaviDispSetting();
    SkillNaviUpdate(false);
}

// Reads the saved setting again. If it is now off, the update that follows releases the hints on
// screen.
void BattleUI::UpdateSkillNaviDispSetting() {
    isSkillNaviEnable = SaveData::Get().GetSkillNavi();
    SkillNaviUpdate(false);
}

// Without force, rebuilds the hints only if one of the first three slots has an effect without a
// ready unit, or a ready unit without an effect.
void BattleUI::SkillNaviUpdate(bool forceUpdate) {
    if (!isSkillNaviEnable || _isNowCutScene || !IsFirstSideTurn()) {
        for (int id = 0; id < std::ssize(_skillNaviEffect); ++id) {
            ReleaseEffectSkillNavi(id);
        }
        return;
    }
    const CharaManager& charaManager = *battleManager->charaManager();
    const auto ready = [&](PartyPosType pos) {
        const Ref<BattleActor> unit = charaManager.GetExchangedCharaByPosType(pos, PlayerSide::First);
        return unit && unit->IsSpEnough() && !unit->charaStatus()->isDeadDisp();
    };
    if (!forceUpdate) {
        bool differs = false;
        for (int id = 0; id < 3; ++id) {
            differs = differs || bool(_skillNaviEffect[size_t(id)]) != ready(PosOf(id));
        }
        if (!differs) {
            return;
        }
    }
    for (int id = 0; id < std::ssize(_attackButtons) && id < std::ssize(_skillNaviEffect); ++id) {
        const Ref<AttackButton>& slot = _attackButtons[size_t(id)];
        const Ref<BattleActor> unit = slot->IsSetCharacter() ? slot->chara() : nullptr;
        // Releases first, so a slot that fails the test below ends up without a hint. While
        // IsEnableSkill refuses, a ready slot stays bare, still counts as different and is tried
        // again on the next call.
        ReleaseEffectSkillNavi(id);
        if (!IsEnableSkill() || !unit || !IsFront(slot->GetPos()) || !ready(slot->GetPos())) {
            continue;
        }
        if (unit->isAwakingDisp()) {
            CreateEffectSkillNavi(id, int(SkillNaviTrigger::awakeSkill));
        } else {
            CreateEffectSkillNavi(id, int(SkillNaviTrigger::skill1));
            if (unit->charaParam->isAbleToAwake()) {
                // Reuses the effect made by the call above and only kicks a second trigger on it,
                // so both skills are marked by one instance.
                CreateEffectSkillNavi(id, int(SkillNaviTrigger::skill2));
            }
        }
    }
}

bool BattleUI::IsEnableSkill() const {
    if (IsTutorial() || battleManager->CurrentState() != BattleState::PlayerControl || !IsFirstSideTurn()) {
        return false;
    }
    // A running break attack allows skills even while ordinary commands are not accepted.
    return battleManager->IsEnqueueCommand(false) || battleManager->isBreakAttacking;
}

void BattleUI::CreateEffectSkillNavi(int id, int trigger) {
    if (_isNowCutScene) {
        return;
    }
    // An id outside the list throws here, because at() checks the range.
    Ref<LumoInstance>& slot = _skillNaviEffect.at(size_t(id));
    if (!slot) {
        // Made only if the slot is empty, and tested afterwards because creation may yield
        // nothing. Automatic release is turned off since the slot holds on to the effect for later
        // triggers, until ReleaseEffectSkillNavi lets it go.
        slot = MakeEffect("eff_bu_cm_skn01_02", ButtonAt(id)->RectHpGauge());
        if (slot) {
            slot->IsAutoRelease = false;
        }
    }
    if (slot) {
        slot->KickTrigger(trigger);
    }
}

void BattleUI::ReleaseEffectSkillNavi(int id) {
    Release(_skillNaviEffect.at(size_t(id)));
}

// Goes by the unit's current place, while GetEnemyPanel goes by the base place, so after an
// exchange the answer follows the unit to its new button.
Ref<AttackButton> BattleUI::GetPlayerPanel(const BattleActor& unit) const {
    return GetAttackButton(unit.posType());
}

} // namespace drevan
