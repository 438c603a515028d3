/*
 * Shows one enemy's HP, break, skill and AP, its conditions, weak points and attachments, and
 * turns presses on the plate into targeting, menus or the attachment dialog. Initialize chooses
 * between the raid gauge and the ordinary bars, and isRaidHpGauge then steers both SetHpGauge and
 * OnFrame. On the ordinary bars SetHpGauge moves the HP bar and restarts the wait, and OnFrame
 * drains the damage bar after it. The tap areas get the battle UI through SetBattleUI and read it
 * when they start, so it has to be set by then to take effect in PvP.
 */
#include "battle/hud/enemy_panel.h"

#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/ability_pop_up.h"
#include "battle/hud/attack_target_status_gauge.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/break_attachment_ui.h"
#include "battle/hud/gauge_ui.h"
#include "battle/hud/hp_gauge_controller.h"
#include "battle/hud/hud_counters.h"
#include "battle/hud/status_icon.h"
#include "battle/hud/weak_points_ui.h"
#include "battle/menu/battle_dialog_ui.h"
#include "battle/rules/chara_status.h"
#include "engine/core/format.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_battle.h"
#include "ui/animation/color_animations.h"
#include "ui/animation/placement_animations.h"
#include "units/icons/icon_array_folder.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(EnemyPanel,
       FIELDS(imageHpBar, imageDamageBar, imageParamIcon, gaugeUI, targetCursorImage, deadIcon, statusIcon,
              abilityPopUp, paralysisText, rectObject, rectHpGauge, rectApGauge, rectStaminaGauge, rectSkillGauge,
              rectTypeAttr),
       OPTIONAL_FIELDS(rawImageFace, _targetFrame, numAp, textHp, hpMaxColor, hpDefaultColor, hpDangerColor,
                       statusBG_hp, statusBG_status, alphaAnim, scaleAnim, downScaleAnim, _textName, minFillAmount,
                       gaugeWaitFrame, gaugeSpeedFrame, notSetCharacterDisableObj, scaleParamAnim, _targetGaugeTemplate,
                       weakPoints, breakAttachmentUI, raidHpController, normalBossHpObj, raidBossHpObj, _targetView,
                       _attachmentTargetView));
SCHEMA(EnemyTargetViewUI, HANDLERS(OnLongPress));
SCHEMA(EnemyBreakAttachmentTargetViewUI);

namespace {

// False as long as the battle UI or its manager is not set, so such a plate is treated as an
// ordinary one.
bool IsPvPPlate(const Ref<BattleUI>& ui) {
    return ui && ui->battleManager && ui->battleManager->IsPvP();
}

} // namespace

void EnemyPanel::OnBegin() {
    // Both the battle UI and the character flag have to be set before the start for the PvP layout
    // to apply. A plate without a character keeps the layout it was built with.
    if (!IsPvPPlate(battleUI) || !isSetCharacter) {
        return;
    }
    // A PvP plate is small: its skill gauge shows, and the pop-ups rise clear of every plate's name. The two rows
    // stand too close for one to rise between them, so the front row's rise over their plates, a little less far and
    // so under the top bar, and the back row's under their plates, over the field.
    gaugeUI->SetSkillGaugeActive(true);
    abilityPopUp->ShiftSlots(IsFront(posType) ? Vec2(0, kFrontPopUpsRaised) : Vec2(0, -kBackPopUpsLowered));
    if (IsFront(posType)) {
        abilityPopUp->SetRise(kFrontPopUpsRise);
    }
}

void EnemyPanel::Initialize() {
    // A raid gauge needs the controller in the layout, a battle info and a raid battle, tested in
    // that order so that the battle is asked only once its info exists. While the flag is true the
    // controller is known to be there, which is why other methods use it without a test.
    isRaidHpGauge = raidHpController && BattleHub().battleInfo && CurrentBattle().IsRaid();
    if (isRaidHpGauge) {
        raidHpController->Initialize();
    }
    SafeActive(raidBossHpObj, isRaidHpGauge);
    SafeActive(normalBossHpObj, !isRaidHpGauge);
}

void EnemyPanel::SetHpGaugeCount() {
    if (isRaidHpGauge && charaStatus) {
        raidHpController->SetNowTargetGauge(charaStatus->GetHp(), charaStatus->GetHpMax());
    }
}

void EnemyPanel::SetIsSetCharacter(bool isSet) {
    if (isSet != isSetCharacter) {
        isSetCharacter = isSet;
        for (const Ref<SceneObject>& target : notSetCharacterDisableObj) {
            SafeActive(target, isSet);
        }
        // Hidden on a change only: the battle sets the flag every frame, and the gauge would never show.
        DispTargetGauge(false);
    }
}

// Builds the gauge from its template and leaves it hidden until DispTargetGauge shows it; once
// there is a gauge, further calls do nothing. A plate without a template or parent has no gauge,
// and the methods below allow for that by doing nothing, answering false or returning null.
void EnemyPanel::InitTargetGauge(Ref<SceneObject> parent) {
    if (_targetGaugeObj || !_targetGaugeTemplate || !parent) {
        return;
    }
    const Ref<SceneObject> made = Instantiate(_targetGaugeTemplate, parent);
    made->MakeFirstSibling();
    _targetGaugeObj = made->GetComponentInTree<AttackTargetStatusGauge>(Include::Inactive);
    made->SetActive(false);
}

void EnemyPanel::DispTargetGauge(bool visible) {
    if (!_targetGaugeObj) {
        return;
    }
    if (visible) {
        // The actor is handed over at each showing and before it, because battleActor may have
        // changed since the last one.
        _targetGaugeObj->SetData(battleActor);
    }
    _targetGaugeObj->Disp(visible);
}

bool EnemyPanel::TargetGaugeIsDisp() const {
    return _targetGaugeObj && _targetGaugeObj->IsDisp();
}

Ref<UiRect> EnemyPanel::RectTargetGaugeHp() const {
    return _targetGaugeObj ? _targetGaugeObj->RectHpGauge() : nullptr;
}

Ref<UiRect> EnemyPanel::RectTargetGaugeStamina() const {
    return _targetGaugeObj ? _targetGaugeObj->RectStaminaGauge() : nullptr;
}

void EnemyPanel::InitializeWeakPoints() {
    if (!weakPoints) {
        return;
    }
    weakPoints->SetBattleActor(battleActor);
    weakPoints->SetBattleUi(battleUI);
    // Without an actor or its parameters the call is still made, with an empty list.
    weakPoints->SetData(battleActor && battleActor->charaParam ? battleActor->charaParam->weak
                                                               : std::vector<EnemyUnitInfo::Weak>{});
}

Ref<WeakPointUI> EnemyPanel::GetWeakpointObj(const EnemyUnitInfo::Weak& weak) const {
    return weakPoints ? weakPoints->GetObj(weak) : nullptr;
}

void EnemyPanel::TypeChangeWeakPointReturn(bool isAwaking) {
    if (weakPoints) {
        weakPoints->TypeChangeWeakPointReturn(isAwaking);
    }
}

// The row is laid out anew on every call that has a row, an actor and a status. The effect over
// the icons comes on top of that, and only for the awake form when isAnim asks for it; for the
// other form the returned list is empty.
void EnemyPanel::InitAttachmentIcon(bool isAwake, bool isAnim, int index) {
    if (!breakAttachmentUI || !battleActor || !charaStatus) {
        return;
    }
    const std::vector<Ref<RawImage>> icons =
        breakAttachmentUI->InitAttachmentIcon(*battleActor, *charaStatus, isAwake, index);
    if (isAwake && isAnim && battleUI && battleUI->breakAttachmentEffect()) {
        battleUI->breakAttachmentEffect()->PlayAwakeIcons(icons);
    }
}

// The slot turns grey and gets its mark whatever animFlag says; the flag decides only about the
// effect. An index outside the row gives a null icon, which stops the effect as well.
void EnemyPanel::BreakedAttachment(int index, bool animFlag) {
    if (!breakAttachmentUI) {
        return;
    }
    const Ref<RawImage> icon = breakAttachmentUI->BreakedAttachment(index);
    if (animFlag && icon && battleUI && battleUI->breakAttachmentEffect()) {
        battleUI->breakAttachmentEffect()->PlayBreakIcon(icon);
    }
}

// The counterpart of BreakedAttachment: the slot's colour and mark are restored first, then the
// effect plays if it is wanted and the slot exists.
void EnemyPanel::ResurrectionAttachment(int index, bool animFlag) {
    if (!breakAttachmentUI) {
        return;
    }
    const Ref<RawImage> icon = breakAttachmentUI->ResurrectionAttachment(index);
    if (animFlag && icon && battleUI && battleUI->breakAttachmentEffect()) {
        battleUI->breakAttachmentEffect()->PlayResurrectionIcon(icon);
    }
}

void EnemyPanel::SetBattleUI(Ref<BattleUI> ui) {
    battleUI = ui;
    if (_targetView) {
        _targetView->SetBattleUI(ui);
    }
    if (_attachmentTargetView) {
        _attachmentTargetView->SetBattleUI(ui);
    }
}

// The tap areas. In PvP they shrink to a square of 100 in the plate's middle, cut to the plate where the plate is
// smaller: a tap above the plate belongs to what is drawn there, the auto-skill toggle over the right-hand plate.
// The attachment row's area goes.

namespace {

void ShrinkForPvP(Component& view, const Ref<BattleUI>& ui) {
    if (!ui || !ui->battleManager || !ui->battleManager->IsPvP()) {
        return;
    }
    UiRect& area = *view.object().rect();
    const Vec2 plate = area.size(); // until now the area fills its plate
    const Vec2 middle(0.5f);
    // The plate's size has to be read before this call, which replaces it. A plate of 160 by 80
    // gives an area of 100 by 80, centred.
    area.Place(middle, middle, middle, Vec2(0), glm::min(plate, Vec2(100)));
}

} // namespace

void EnemyTargetViewUI::OnBegin() {
    _enemyPanel = object().GetComponentAbove<EnemyPanel>();
    ShrinkForPvP(*this, _battleUI);
}

void EnemyTargetViewUI::OnPointerClick(PointerEvent&) {
    // The tests run from left to right, so each pointer is known to be set before the next is read
    // through it. A tap on a fallen enemy ends here, without a sound.
    if (!_battleUI || !_battleUI->battleManager || !_enemyPanel || !_enemyPanel->charaStatus ||
        _enemyPanel->charaStatus->isDead()) {
        return;
    }
    BattleManager& battle = *_battleUI->battleManager;
    if (battle.IsTutorial() || battle.isAutoPlay) {
        return;
    }
    // The battle refuses back places and empty ones; the sound plays regardless.
    battle.SetTargetEnemy(_enemyPanel->charaStatus->CurrentPosType(), -1);
    Sound().PlaySe(SeId::SE_COM_01);
    battle.SetTargetEnemy();
}

void EnemyTargetViewUI::OnLongPress() {
    if (!_battleUI || !_battleUI->battleManager || !_enemyPanel || !_enemyPanel->battleActor) {
        return;
    }
    const BattleManager& battle = *_battleUI->battleManager;
    // A long press is stricter than a tap: the battle UI must also allow a menu to open at this
    // moment.
    if (battle.IsTutorial() || battle.isAutoPlay || !_battleUI->IsOpenableMenu()) {
        return;
    }
    const Ref<BattleDialogUI> dialog = _battleUI->enemyDialog();
    if (!dialog) {
        return;
    }
    dialog->SetSide(PlayerSide::Second);
    // In PvP the press opens the top of the menu, even over a fallen enemy. Elsewhere it asks for
    // this enemy's detail page, which needs a living one.
    if (battle.IsPvP()) {
        dialog->Initialize(BattleDialogUI::DialogState::MenuTop);
        dialog->Open();
        Sound().PlaySeOk();
    } else if (_enemyPanel->charaStatus && !_enemyPanel->charaStatus->isDead()) {
        dialog->Initialize(BattleDialogUI::DialogState::EnemyCharaDetail);
        dialog->SetActor(_enemyPanel->battleActor);
    }
}

void EnemyBreakAttachmentTargetViewUI::OnBegin() {
    _enemyPanel = object().GetComponentAbove<EnemyPanel>();
    if (_battleUI && _battleUI->battleManager && _battleUI->battleManager->IsPvP()) {
        ShrinkForPvP(*this, _battleUI);
        object().SetActive(false);
    }
}

void EnemyBreakAttachmentTargetViewUI::OnPointerUp(PointerEvent&) {
    if (!_enemyPanel) {
        return;
    }
    const EnemyPanel& panel = *_enemyPanel;
    if (!panel.battleActor || !panel.charaStatus || panel.charaStatus->isDead()) {
        return;
    }
    // The battle is reached through the actor, so this handler does not depend on _battleUI.
    const Ref<BattleManager> battle = panel.battleActor->battleManager();
    if (!battle || battle->IsTutorial() || battle->isAutoPlay || !battle->battleUI()) {
        return;
    }
    battle->battleUI()->SetEnemyAttachmentDialog(panel.battleActor);
}

void EnemyPanel::SetHpGauge(int64_t hp, int64_t hpMax) {
    if (isRaidHpGauge) {
        raidHpController->SetHpGauge(hp, hpMax);
        if (textHp) {
            // The pattern groups the digits in threes, so 1234567 reads as 1,234,567.
            textHp->SetText(FormatValue(hp, "#,0"));
        }
    } else {
        // A living enemy's bar never looks empty.
        const float share = hp == 0 ? 0 : std::clamp(float(hp) / float(hpMax), minFillAmount, 1.0f);
        // Keeps the damage bar from lying below the new fill. A heal from 0.4 to 0.7 with the
        // damage bar at 0.5 lifts it to 0.7 at once, so the gap is 0 and nothing drains.
        if (share >= imageDamageBar->amount()) {
            imageDamageBar->SetAmount(share);
        }
        if (imageHpBar->amount() != share) {
            imageHpBar->SetAmount(share);
            waitFrame = 0;
            // Taken once for each change, after both bars are set, so that OnFrame can cut it into
            // equal steps. A second hit measures from where the damage bar stands by then: with it
            // at 0.6 and the new fill at 0.4, the gap is 0.2.
            gaugeDistance = imageDamageBar->amount() - imageHpBar->amount();
        }
        // On the ordinary bars only a PvP plate gets its number here. SetHpText picks the colour
        // from the HP bar's fill, so it has to come after the bar is set.
        if (textHp && IsPvPPlate(battleUI)) {
            SetHpText(hp);
        }
    }
    // The flag limits this to the moment of the fall, and HP above zero takes the mark away again.
    // The block has to stay below the gauge code, which sets waitFrame to 0 on the same hit; the
    // next OnFrame then counts one past gaugeWaitFrame and the drain begins.
    if (hp <= 0 && !isDispDeadIcon) {
        isDispDeadIcon = true;
        deadIcon->object().SetActive(true);
        DispTargetGauge(false);
        // A fallen enemy's bar runs out at once: a full red bar under its mark would read as HP it still has.
        waitFrame = gaugeWaitFrame;
    } else if (hp > 0 && isDispDeadIcon) {
        isDispDeadIcon = false;
        deadIcon->object().SetActive(false);
    }
}

void EnemyPanel::SetHpText(int64_t hp) {
    const float fill = imageHpBar->amount();
    textHp->SetText(std::to_string(hp));
    // Tested from the top: a full bar takes hpMaxColor, and a fill of exactly hpColorBound already
    // takes hpDangerColor.
    textHp->SetColor(fill >= 1 ? hpMaxColor : fill > hpColorBound ? hpDefaultColor : hpDangerColor);
}

void EnemyPanel::SetBreakGauge(int bp, int bpMax, bool) {
    gaugeUI->SetStaminaGaugeMax(bpMax);
    gaugeUI->SetDispStaminaGauge(bp, bpMax);
}

void EnemyPanel::SetSkillGauge(float ratio) {
    gaugeUI->SetDispSkillGauge(ratio);
}

void EnemyPanel::SetAp(int ap) {
    if (!numAp) {
        return;
    }
    // A dead actor shows 0 whatever value is passed, and no animation plays. lastAp goes to 0 as
    // well, so the first AP after a revival counts as a gain.
    if (battleActor && battleActor->isDeadStat()) {
        lastAp = 0;
        numAp->SetData(0);
        return;
    }
    // A rise from 3 to 5 plays alphaAnim and scaleAnim, a fall from 5 to 2 only downScaleAnim, and
    // an unchanged value neither redraws nor animates.
    if (ap != lastAp) {
        numAp->SetData(ap);
        if (ap > lastAp && alphaAnim) {
            alphaAnim->Play(false);
        }
        const Ref<ScaleAnimation>& pop = ap > lastAp ? scaleAnim : downScaleAnim;
        if (pop) {
            pop->Play(false);
        }
    }
    lastAp = ap;
}

void EnemyPanel::SetParameterAttribute(UnitInfo::Attribute attribute) {
    // The sprite is fetched only when the type differs from the last one set.
    if (attribute != currentAtribute) {
        IconArrayFolder::GetTypeSprite(attribute).PutOn(imageParamIcon);
    }
    currentAtribute = attribute;
}

void EnemyPanel::DispTargetCursor(bool shown) {
    targetCursorImage->SetActive(shown);
    SafeActive(_targetFrame, shown);
}

void EnemyPanel::UpdateCondition(Ref<BattleActor> actor, const StatusIconSprite& sprites) {
    statusIcon->UpdateCondition(actor, sprites);
    // Asked after the update, so that the answer reflects the new conditions. The two backgrounds
    // then take turns: the status one while there is something to show, the HP one otherwise.
    const bool shown = statusIcon->DispStatus();
    if (statusBG_status) {
        statusBG_status->SetEnabled(shown);
    }
    if (statusBG_hp) {
        statusBG_hp->SetEnabled(!shown);
    }
}

void EnemyPanel::SetName(const std::string& name) {
    // Compared first, so repeated calls with the same name leave the text alone.
    if (_textName && _textName->text() != name) {
        _textName->SetText(name);
    }
}

void EnemyPanel::OnFrame() {
    // A plate without a character stands still: no gauge drains, and the cursor and pop-ups are
    // not updated.
    if (!isSetCharacter) {
        return;
    }
    if (isRaidHpGauge) {
        raidHpController->UpdateDamage();
    } else {
        ++waitFrame;
        const float hpFill = imageHpBar->amount();
        if (imageDamageBar->amount() != hpFill && waitFrame > gaugeWaitFrame) {
            // With a gap of 0.3 and a gaugeSpeedFrame of 60, each frame takes off 0.005.
            imageDamageBar->SetAmount(imageDamageBar->amount() - gaugeDistance / float(gaugeSpeedFrame));
        }
        // The last step can pass the HP bar by a fraction. Without this the two amounts might
        // never be equal, and the damage bar would go on shrinking below the HP bar.
        if (imageDamageBar->amount() < hpFill) {
            imageDamageBar->SetAmount(hpFill);
        }
    }
    targetCursorImage->SetLocalEuler(targetCursorImage->localEuler() + cursorAngle);
    if (battleActor && battleUI) {
        abilityPopUp->UpdateAbility(*battleActor, battleUI->IsUpdateAbility(), true);
    }
    if (battleActor) {
        paralysisText->UpdateStateEffect();
    }
}

void EnemyPanel::AttributeChangePop(bool enter) {
    if (!battleActor || !battleUI) {
        return;
    }
    const auto& panels = battleUI->enemyPanels();
    // The plate looks itself up in the battle UI's list to learn its index; a plate that is not
    // listed uses 0.
    const auto own = std::ranges::find(panels, Ref<EnemyPanel>(this));
    const int index = own == panels.end() ? 0 : int(own - panels.begin());
    QueueAttributeChangePop(*battleUI, scaleParamAnim, battleActor, index, enter);
}

void EnemyPanel::PlayApParalyze() {
    // The namespace is needed: a bare PlayApParalyze would find this method, which takes no
    // arguments, and not the free function.
    drevan::PlayApParalyze(battleActor, statusIcon, paralysisText, posType);
}

bool EnemyPanel::IsPlayingAbility() const {
    return abilityPopUp->IsPlayingAbility();
}

} // namespace drevan
