/*
 * Turns taps, toggles and the back key of the battle screen into calls on battleManager, and
 * writes the battle's state back into images, texts and dialogs. A typical handler plays its
 * sound, stops there in a tutorial, and otherwise passes the request on. Whether the player may
 * act is asked of the battle's current state at each tap, not stored here. The auto play and auto
 * skill flags, though, are the HUD's own copies and have to change together with the battle's.
 * Several methods need battleManager to be set beforehand; a few queries answer false without it.
 */
#include "assets/sound/sound_manager.h"
#include "battle/actors/chara_manager.h"
#include "battle/camera/battle_camera_controller.h"
#include "battle/drops/drop_item_num.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_combo.h"
#include "battle/hud/battle_total_damage.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/enemy_attachment_dialog.h"
#include "battle/hud/hud_counters.h"
#include "battle/menu/battle_dialog_ui.h"
#include "battle/menu/confirm_give_up.h"
#include "battle/presentation/productions/animation_manager.h"
#include "battle/rules/game_status.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/animation/tweens.h"
#include "engine/core/format.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_battle_managers.h"
#include "shell/web/caution_dialog_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "units/items/item_data.h"

namespace drevan {

// What the battle asks of the screen, and the screen of the battle.

bool BattleUI::IsFirstSideTurn() const {
    // Mixing a shared_ptr with nullptr makes the conditional yield a temporary, whose life the
    // const reference extends. So status holds its own share of the object until the function
    // returns.
    const std::shared_ptr<GameStatus>& status = battleManager ? battleManager->gameStatus() : nullptr;
    return status && status->side == PlayerSide::First;
}

bool BattleUI::IsTutorial() const {
    return battleManager && battleManager->IsTutorial();
}

bool BattleUI::IsPvP() const {
    return questType() == QuestType::PvP;
}

QuestType BattleUI::questType() const {
    return BattleHub().battleInfo ? CurrentBattle().questCategory : QuestType::None;
}

// One test for both the menu and the end of the turn. battleManager must be set here, since a null
// one passes the IsTutorial term and is then read by the next. Auto play is judged by
// battleManager's flag, not by _isAutoPlay.
bool BattleUI::IsOpenableMenu() const {
    return !IsTutorial() && battleManager->CurrentState() == BattleState::PlayerControl && IsFirstSideTurn() &&
           battleManager->IsEnqueueCommand(false) && !battleManager->isAutoPlay && !battleManager->IsKillAllEnemy();
}

bool BattleUI::IsOpening() const {
    // The menu opens from the player's turn on. While a wave's banner plays it is drawn grey, as with auto play on,
    // so that a tap on it then is not taken for one that went unseen.
    if (!battleManager) {
        return false;
    }
    const BattleState state = battleManager->CurrentState();
    return state == BattleState::GameAwake || state == BattleState::GameStart || state == BattleState::SessionStart;
}

bool BattleUI::IsUpdateAbility() const {
    switch (battleManager->CurrentState()) {
    case BattleState::PlayerSkill:
    case BattleState::DyingSkill:
    case BattleState::SessionStart:
    case BattleState::AreaClear:
    case BattleState::GameStart: return true;
    default: return false;
    }
}

void BattleUI::StartNormalSceneUI() {
    SlideHud({0, 0}, {0, 0}, {0, 0});
    // SetCombo hides the combo while this is false. Setting it draws nothing by itself; the next
    // SetCombo call does.
    _isDispCombo = true;
    battleManager->SetTargetEnemy();
    StartRoutine(EndCutScene());
}

void BattleUI::InitializeMenu() {
    dialogUI->Initialize(BattleDialogUI::DialogState::MenuTop);
}

// Requests of the unit buttons and the field.

void BattleUI::OnClickAttackSlot(PartyPosType pos) {
    // The target is read from battleManager at the moment of the tap, so the attack goes to
    // whichever enemy and body part are selected then.
    Sound().PlaySe(SeId::SE_BAT_24);
    battleManager->OnAttack(pos, battleManager->targetEnemyPosType(), battleManager->targetBodyPartIndex());
}

void BattleUI::OnInvokeSkill(PartyPosType pos) {
    battleManager->OnInvokeSkill(pos, battleManager->targetEnemyPosType(), battleManager->targetBodyPartIndex());
}

void BattleUI::OnSubAction(PartyPosType pos) {
    // Unlike an attack, a skill or a shift, a sub action is given no body part.
    battleManager->OnSubAction(pos, battleManager->targetEnemyPosType());
}

void BattleUI::OnDragDropAttackSlot(PartyPosType pos) {
    battleManager->OnShift(pos, battleManager->targetEnemyPosType(), battleManager->targetBodyPartIndex());
}

void BattleUI::OnChangeTargetCursor() {
    battleManager->ChangeTargetCursorToNext();
}

void BattleUI::OnClickEndTurn() {
    Sound().PlaySe(SeId::SE_COM_01);
    // The tap is heard even when it is refused, for example on the other side's turn or while auto
    // play is on.
    if (!IsTutorial() && IsOpenableMenu()) {
        battleManager->OnEndTurn();
    }
}

// Toggles.

void BattleUI::SetAutoPlay(bool isOn) {
    _isAutoPlay = isOn;
    onAutoImage->SetActive(isOn);
    imageMenu->SetColor(isOn || IsOpening() ? kGray : kWhite);
    imageAutoSkillIsOn->SetColor(autoColor);
    if (isOn) {
        // Switched on before the tweens start, as nothing of an inactive object would be seen
        // moving.
        objAutoUseSkill->SetActive(true);
        tweenposAutoUseSkill->PlayForward();
        tweenAplhaAutoUseSkill->PlayForward();
    } else {
        // The object stays active here so that the way back can be seen. FinishTween switches it
        // off afterwards.
        tweenposAutoUseSkill->PlayReverse();
        tweenAplhaAutoUseSkill->PlayReverse();
    }
}

void BattleUI::FinishTween() {
    // The flag decides, not the direction of a tween: if auto play came on again while the reverse
    // was still running, the object stays.
    if (!_isAutoPlay) {
        objAutoUseSkill->SetActive(false);
    }
}

void BattleUI::OnClickAutoPlay() {
    Sound().PlaySe(SeId::SE_COM_01);
    if (IsTutorial()) {
        return;
    }
    // The HUD flips its own flag first and then tells battleManager, without passing the value.
    // The two flags must therefore agree before the tap.
    SetAutoPlay(!_isAutoPlay);
    battleManager->OnChangeAutoPlay();
}

void BattleUI::SetAutoUseSkill(bool isOn) {
    _isAutoUseSkill = isOn;
    toggleAutoUseSkill->SetIsOnQuietly(isOn);
}

void BattleUI::OnClickAutoUseSkill() {
    // The object is still active while it tweens out after auto play goes off, so a tap in that
    // short time counts too.
    if (!objAutoUseSkill->activeInHierarchy()) {
        return;
    }
    Sound().PlaySeOk();
    if (IsTutorial()) {
        return;
    }
    SetAutoUseSkill(!_isAutoUseSkill);
    battleManager->OnChangeAutoUseSkill();
}

void BattleUI::OnClickBattleSpeed() {
    Sound().PlaySe(SeId::SE_COM_01);
    if (IsTutorial()) {
        return;
    }
    // The reverse order of auto play: battleManager picks the new speed first, and the icon is
    // then drawn from its gameSpeed.
    battleManager->OnChangeGameSpeed();
    SetBattleSpeed(battleManager->gameSpeed);
}

void BattleUI::SetBattleSpeed(GameSpeedMode speed) {
    const std::shared_ptr<Sprite>& sprite = battleSpeedIconImage->sprite();
    const Vec2 unit = sprite ? sprite->size() : battleSpeedIconImage->object().rect()->size();
    // The width grows by one sprite for each step of speed while the height stays at one. With a
    // sprite of 20 by 24, value 0 gives 20 by 24 and value 2 gives 60 by 24. Without a sprite, the
    // image's present size serves as the unit.
    battleSpeedIconRect->SetSizeDelta({float(int(speed) + 1) * unit.x, unit.y});
}

void BattleUI::OnClickChangeCamera() {
    if (battleManager->CurrentState() == BattleState::GameOver) {
        return;
    }
    Sound().PlaySeOk();
    if (cameraController) {
        SetViewCameraText(cameraController->ToggleCameraType());
    }
}

void BattleUI::SetEnableEndTurn(bool enable) {
    buttonEndTurn->SetInteractable(enable);
    _buttonEndTurnImage->SetColor(enable ? kWhite : kGray);
}

void BattleUI::SetEndTurnProgess(float progress) {
    const EndTurnProgressType type = BattleDataHub().battleParam->endTurnProgressType;
    // Bars empty as the end comes near; the others fill.
    const std::array<std::pair<EndTurnProgressType, Ref<Image>>, 6> displays = {{
        {EndTurnProgressType::Circle, imageEndTurnProgressCircle},
        {EndTurnProgressType::Ring, imageEndTurnProgressRing},
        {EndTurnProgressType::LongBar, imageEndTurnProgressLongBar},
        {EndTurnProgressType::ShortBar, imageEndTurnProgressShortBar},
        {EndTurnProgressType::ButtonRadial, imageEndTurnProgressButtonRadial},
        {EndTurnProgressType::ButtonVertical, imageEndTurnProgressButtonVertical},
    }};
    // The whole list is walked, not just the chosen display, so that the other five are switched
    // off if the type has changed.
    for (const auto& [kind, display] : displays) {
        display->object().SetActive(kind == type);
        const bool bar = kind == EndTurnProgressType::LongBar || kind == EndTurnProgressType::ShortBar;
        // A progress of 0.25 leaves a bar at 0.75. Exactly 0 is kept apart and gives an empty bar,
        // where 1 - 0 would draw a full one.
        display->SetAmount(bar ? (progress != 0 ? 1 - progress : 0) : progress);
    }
    // A countdown from 9 to 1.
    textEndTurnProgressText->object().SetActive(type == EndTurnProgressType::Text);
    // A progress of 0.5 gives 5.5, floored to 5, and 1 gives 1. At 0 the formula would give 10, so
    // the text is left blank.
    textEndTurnProgressText->SetText(progress != 0 ? Format("{0}", FloorToInt((1 - progress) * 9 + 1)) : "");
}

void BattleUI::SetLimitTurn() {
    const std::shared_ptr<GameStatus>& status = battleManager ? battleManager->gameStatus() : nullptr;
    if (!status || !battleManager->IsRaid()) {
        turnUi->object().SetActive(false);
        return;
    }
    turnUi->object().SetActive(true);
    // Outside PlayerControl the last number stays on screen. With a stint of 10 turns and turn at
    // 3, it shows 7.
    if (battleManager->CurrentState() == BattleState::PlayerControl) {
        turnUi->SetTurn(status->stintTurn() - status->turn);
    }
}

void BattleUI::SetWaveTurn() {
    const std::shared_ptr<GameStatus>& status = battleManager ? battleManager->gameStatus() : nullptr;
    if (!_waveTurnText || !status) {
        return;
    }
    // Both indices count from 0, so sessionIndex 0 with maxSessionIndex 2 is written as wave 1 of
    // 3. gameTurn goes in unchanged.
    const std::string text =
        Localize("BAT_WAVE_TURN", status->sessionIndex + 1, status->maxSessionIndex + 1, status->gameTurn());
    if (_waveTurnText->text() != text) {
        _waveTurnText->SetText(text);
    }
}

void BattleUI::SetCombo(int count) {
    if (!battleCombo) {
        return;
    }
    // A single hit is no combo: the display needs a count of 2 or more. The count is passed on
    // even when it is hidden.
    battleCombo->SetCombo(count >= 2 && _isDispCombo, count);
    // Reading and clearing in one step gives one burst for one raise of the flag, however often
    // SetCombo is called afterwards.
    if (std::exchange(battleCombo->IsComboEffect, false)) {
        CreateEffectComboUp();
    }
}

void BattleUI::SetTutorialInfo() {
    // Set directly, not through SetAutoPlay, so no tween starts; the auto skill object is simply
    // switched off at the end.
    _isAutoPlay = false;
    for (const Ref<Image>& image : {imageAutoPlay, imageMenu, imageBattleSpeed}) {
        // The icons too, so that buttons that do nothing here look it.
        image->object().ForEachInTree(Include::Inactive, [](SceneObject& part) {
            if (const Ref<Graphic> graphic = part.GetComponent<Graphic>()) {
                // The part's own alpha is kept, so that see-through pieces do not turn into solid
                // grey ones.
                graphic->SetColor(kGray.WithAlpha(graphic->color().a));
            }
        });
    }
    SetEnableEndTurn(false);
    // Here the button takes no taps: the turn ends by itself once the front row's AP is spent and the screen is left
    // alone. So it says so, and its fill, which shows that end coming, is drawn in a colour its sunk face lets through.
    if (_endTurnText) {
        const std::string caption = Localize("BAT_END_TURN_AUTO");
        if (_endTurnText->text() != caption) {
            _endTurnText->SetText(caption);
        }
    }
    imageEndTurnProgressButtonRadial->SetColor(_tutorialEndTurnProgressColor);
    objAutoUseSkill->SetActive(false);
}

void BattleUI::ChangeTutorialAttackButtonMode(int mode) {
    // The mode arrives as a plain number and is cast without a check, so it has to be a value of
    // TutorialButtonMode. The entries of the list must be set.
    for (const Ref<AttackButton>& button : _attackButtons) {
        button->ChangeTutorialButtonMode(AttackButton::TutorialButtonMode(mode));
    }
}

// The menu and the back key.

void BattleUI::OpenMenu() {
    if (IsTutorial() || !IsOpenableMenu()) {
        return;
    }
    Sound().PlaySeWindowOpen();
    dialogUI->Open(BattleDialogUI::DialogState::MenuTop);
}

void BattleUI::CloseMenu() {
    dialogUI->Close();
}

void BattleUI::BackKeyClose() {
    // One press is answered by one page. The attachment dialog comes first, whether the HUD is
    // showing or not.
    if (enemyAttachmentDialog && enemyAttachmentDialog->IsShown()) {
        enemyAttachmentDialog->OnClose();
        return;
    }
    if (!_objectsParent->activeInHierarchy()) {
        // With the HUD hidden, an open give-up question takes the key as a no, through the same
        // path as a tap on that button. Otherwise the key goes on to the animation manager.
        if (confirmGiveUp && confirmGiveUp->IsShown()) {
            confirmGiveUp->OnClickNo();
            return;
        }
        // The continue question is a dialog: it hears the key before the screen, as its no.
        BattleManagersHub().animManager->OnBackkeyClose();
        return;
    }
    // Each host hears the key; the menu opens only when neither had a page up.
    const bool ownTook = dialogUI->IsDialogEnable();
    // Asked before the test and not inside it: within a || this host would be skipped whenever the
    // first one took the key.
    const bool enemyTook = EnemydialogUI && EnemydialogUI->IsDialogEnable();
    if (!ownTook && !enemyTook) {
        OpenMenu();
    }
}

Ref<SceneObject> BattleUI::CreateContinueObject(const Ref<SceneObject>& original) {
    if (!original || !continueObjectsParent) {
        return nullptr;
    }
    // Whatever the template's own placement, the copy stands at the parent's origin and draws with the screen.
    const Ref<SceneObject> created = Instantiate(original, continueObjectsParent);
    created->SetLocalPosition(Vec3(0));
    created->SetLocalRotation(kNoRotation);
    created->SetLocalScale(Vec3(1));
    created->SetLayerOfTree(continueObjectsParent->layer());
    return created;
}

bool BattleUI::ShowConfirmGiveUp(Callback<void()> yes, Callback<void()> no) {
    // Made on first use and kept for later calls, which then only replace its data and callbacks.
    if (!confirmGiveUp) {
        if (const Ref<SceneObject> made = CreateContinueObject(confirmGiveUpTemplate)) {
            confirmGiveUp = made->GetComponentInTree<ConfirmGiveUp>(Include::Inactive);
        }
    }
    if (!confirmGiveUp) {
        // False means that no question is shown and that neither callback will be called, so the
        // caller has to go on by itself.
        return false;
    }
    confirmGiveUp->SetData(battleManager->DropMilestones(), std::move(yes), std::move(no));
    confirmGiveUp->Open();
    return true;
}

void BattleUI::CloseConfirmGiveUp() {
    if (confirmGiveUp) {
        confirmGiveUp->Close();
    }
}

void BattleUI::OpenCaution() {
    if (CautionDialog) {
        CautionDialog->Open();
    } else {
        CautionDialogManager::OpenDialog();
    }
}

void BattleUI::CreateGiveUpDialog() {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (!dialog) {
        return;
    }
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::TopLeft);
    dialog->CreateYesNoDialog("", Localize("BAT_GIVEUP_CONFIRM"), Localize("BAT_GIVEUP_NO"), Localize("BAT_GIVEUP_YES"),
                              Bind([this](int index) { OnClickDialog(index); }));
}

void BattleUI::OnClickDialog(int index) {
    // Giving up lets the party fall as the rules do; a bare change of state would wait for ever on their HP.
    if (index == 0 && battleManager) {
        battleManager->GiveUp();
    }
}

// Damage totals.

void BattleUI::InitializeTotalDamage(int64_t start) {
    // The order matters: the controller is set up first, then given its numbers, then shown or
    // hidden by the saved setting. start is a total to carry on from, while the turn's share
    // begins at 0 both there and in _turnDamage.
    totalDamageController->Initialize();
    totalDamageController->ForceSetTotalValue(start);
    totalDamageController->ForceSetTurnValue(0);
    _turnDamage = 0;
    UpdateTotalDamageDispSetting();
}

void BattleUI::UpdateTotalDamageDispSetting() {
    isTotalDamageEnable = SaveData::Get().GetBattleTotalDamage();
    onTotalDamageButtonImage->SetActive(isTotalDamageEnable);
    totalDamageController->SetEnable(isTotalDamageEnable);
}

void BattleUI::CreateItemNum(const ItemData& item, Vec3 position, float delay) {
    if (itemNumTemplate && itemNumRoot) {
        // The routine outlives this call, so it gets its own copy of the item instead of a
        // reference to the caller's.
        StartRoutine(ShowItemNum(std::make_shared<ItemData>(item), position, delay));
    }
}

Routine BattleUI::ShowItemNum(std::shared_ptr<ItemData> item, Vec3 position, float delay) {
    co_await Seconds(delay);
    // Made after the wait, so nothing is on screen during the delay. Keep::World holds on to the
    // world placement, which can leave an odd local scale under the root; the next line sets it to
    // 1.
    const Ref<SceneObject> label = Instantiate(itemNumTemplate, itemNumRoot, Keep::World);
    label->SetLocalScale(Vec3(1));
    label->GetComponentInTree<DropItemNum>(Include::Inactive)->SetData(*item, position, battleManager, this);
}

} // namespace drevan
