/*
 * Keeps the battle HUD's shared state moving from frame to frame and passes calls on to its parts,
 * such as the story manager and the attack buttons. OnFrame drives it: queued actions run first,
 * then effects, turn texts and totals are brought up to date, and the fade advances by one step.
 * The cut-scene flag ties several methods together: StartCutSceneUI raises it, EndCutScene and
 * OnDisable lower it, and the action queue is held while it is up. Separately, BattleViewUI tells
 * taps from drags on the field and hands the result to BattleUI.
 */
#include "battle/hud/battle_ui.h"

#include "battle/hud/battle_cutscene.h"

#include "battle/hud/attack_button.h"
#include "battle/hud/battle_combo.h"
#include "battle/hud/battle_story_manager.h"
#include "battle/hud/battle_total_damage.h"
#include "battle/hud/body_part_panel.h"
#include "battle/hud/break_attachment_ui.h"
#include "battle/hud/enemy_attachment_dialog.h"
#include "battle/hud/enemy_panel.h"
#include "battle/hud/hud_counters.h"
#include "battle/hud/status_icon.h"
#include "battle/menu/battle_dialog_ui.h"
#include "battle/menu/confirm_give_up.h"
#include "battle/presentation/effects/lumo_camera.h"
#include "engine/animation/tweens.h"
#include "engine/archives/object_template.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/web/caution_dialog_manager.h"
#include "ui/animation/placement_animations.h"
#include "ui/animation/ui_animation.h"
#include "ui/widgets/template_create.h"

namespace drevan {

// Entries under OPTIONAL_FIELDS can be null, which is why OnBegin tests enemyAttachmentDialog
// before using it. The methods below dereference entries under FIELDS, such as fadeImage and
// topUI, without a test, so check those uses before moving a name between the lists.
SCHEMA(BattleUI,
       FIELDS(_objectsParent, fadeImage, _cameraUI, _battleUICanvas, _battleUIEffectCanvas, _battle2DProduction,
              imageAutoPlay, objAutoUseSkill, tweenAplhaAutoUseSkill, tweenposAutoUseSkill, toggleAutoUseSkill,
              imageAutoSkillIsOn, battleSpeedIconRect, imageBattleSpeed, battleSpeedIconImage, autoColor, onAutoImage,
              onTotalDamageButtonImage, imageMenu, textViewCamera, buttonEndTurn, _buttonEndTurnImage,
              _attackButtonCreaters, _dummyAttackButtonCreaters, _shiftGauge, enemyRoot, enemyPanelTemplate,
              bossUiTemplate, enemyPanelPoints, enemyPanelPointsWithBoss, _targetGaugeRoot, topUI, bottomUI, leftUI,
              turnUi, continueBgObj, continueObjectsParent, effectCameraFront, effectCameraBack,
              imageEndTurnProgressCircle, imageEndTurnProgressRing, imageEndTurnProgressLongBar,
              imageEndTurnProgressShortBar, textEndTurnProgressText, imageEndTurnProgressButtonRadial,
              imageEndTurnProgressButtonVertical, storyManager, battleCombo, totalDamageController, dialogUI,
              _battleUIResourceManager),
       OPTIONAL_FIELDS(_endTurnText, _tutorialEndTurnProgressColor, imageStreak, imageFlare, _currentTurnText,
                       _waveTurnText, enemyPvPFrontTemplate, enemyPvPBackTemplate, _enemyPanelPointsPVP,
                       enemyPanelPointsWithBoss_BreakAttachment, enemyPanelPointsWithBreakAttachment, enemyShiftGauge,
                       itemNumTemplate, itemNumRoot, EnemydialogUI, confirmGiveUpTemplate, CautionDialog,
                       bodyPartPanels, bodyPartTreeImage, bodyPartTreeInAnim, enemyAttachmentDialog,
                       breakAttachmentUIEffect, _totalDamagePointWithBoss, _totalDamagePointOverlook,
                       _comboPointWithBoss, _breakStampPoint, _cutscenes),
       HANDLERS(OnClickEndTurn, OnClickMenu, OnClickAutoPlay, OnClickAutoUseSkill, OnClickBattleSpeed,
                OnClickChangeCamera, FinishTween, CreateGiveUpDialog, CloseMenu));
SCHEMA(BattleViewUI, FIELDS(_battleUI, dragStartLength));

void BattleUI::OnBegin() {
    if (!IsPvP()) {
        SafeActive(enemyShiftGauge, false);
    }
    fadeColor.a = 0;
    if (enemyAttachmentDialog && enemyAttachmentDialog->IsShown()) {
        enemyAttachmentDialog->object().SetActive(false);
    }
}

void BattleUI::OnFrame() {
    // Runs before UpdateFade, so a fade started by a queued action takes its first step in this
    // same frame.
    RunIdleCallBacks();
    EffectUpdate();
    // Both images are switched off every frame, so code that shows one has to do so again each
    // frame to keep it visible.
    SafeActive(imageStreak, false);
    SafeActive(imageFlare, false);
    SetLimitTurn();
    SetWaveTurn();
    PlaceTotals();
    UpdateFade();
    UIBase::OnFrame();
}

void BattleUI::OnDisable() {
    UIBase::OnDisable();
    // A routine stopped by the hiding would leave the cut-scene flag set for ever.
    _isNowCutScene = false;
}

std::string BattleUI::viewCameraText() const {
    return textViewCamera->text();
}

void BattleUI::SetViewCameraText(const std::string& text) {
    textViewCamera->SetText(text);
}

Ref<UiRect> BattleUI::UIRect() const {
    return _targetGaugeRoot->rect();
}

bool BattleUI::IsNowStory() const {
    return storyManager->IsNowPlaying();
}

void BattleUI::ReserveStoryState() {
    storyManager->ReserveStoryState();
}

void BattleUI::PlayStory(const std::string& fileName, Callback<void()> callback) {
    storyManager->PlayStory(fileName, std::move(callback));
}

void BattleUI::AddIdleCallBack(Callback<void()> action) {
    if (action) {
        idleCallBack.push_back(std::move(action));
    }
}

// The cut-scene flag is checked once, before the batch. Actions held back by a cut-scene stay
// queued in order, but if one action starts a cut-scene, the rest of its batch still runs.
void BattleUI::RunIdleCallBacks() {
    if (_isNowCutScene || idleCallBack.empty()) {
        return;
    }
    // Actions queued while these run wait for the next frame.
    const std::vector<Callback<void()>> actions = std::exchange(idleCallBack, {});
    for (const Callback<void()>& action : actions) {
        action();
    }
}

// Each part starts from where it stands now, not from a fixed home, so reversing a slide midway
// causes no jump. The arguments are target positions, not offsets.
void BattleUI::SlideHud(Vec2 top, Vec2 bottom, Vec2 left) {
    const auto slide = [](const Ref<PositionAnimation>& part, Vec2 to) {
        const Ref<UiRect> rect = part->object().rect();
        const Vec2 from = rect ? rect->anchoredPosition() : Vec2(part->object().localPosition());
        part->SetAnimationData(from, to, 0.25f, false);
        part->Play(false);
    };
    slide(topUI, top);
    slide(bottomUI, bottom);
    slide(leftUI, left);
}

void BattleUI::StartCutSceneUI(bool) {
    // Far enough up that what a boss wave stands lower, the totals, the chain and the parts, leaves the screen too.
    SlideHud({0, 800}, {0, -700}, {-400, 0});
    for (const Ref<EnemyPanel>& panel : _enemyPanels) {
        panel->DispTargetGauge(false);
    }
    if (_bossPanel) {
        _bossPanel->DispTargetGauge(false);
    }
    _isDispCombo = false;
    // Raised before SkillNaviUpdate, so whatever that call asks through IsNowCutScene already sees
    // the cut-scene.
    _isNowCutScene = true;
    SkillNaviUpdate(false);
}

// Lowers the flag after a delay, so queued actions stay held for another 0.3 seconds once this
// starts.
Routine BattleUI::EndCutScene() {
    co_await Seconds(0.3f);
    _isNowCutScene = false;
}

void BattleUI::DispEffectCamera(bool enable, bool containBattleUI) {
    for (const Ref<LumoCamera>& camera : {effectCameraFront, effectCameraBack}) {
        camera->SetEnabled(enable);
        camera->object().SetActive(enable);
    }
    // When false, the effect canvas keeps its current state; it is not switched off.
    if (containBattleUI) {
        _battleUIEffectCanvas->object().SetActive(enable);
    }
}

// Fades the covering image in, so the screen ends up hidden behind an opaque colour. With a
// fadeTime of 4, alpha goes 0.25, 0.5, 0.75, 1 and `finished` runs in the fourth UpdateFade.
void BattleUI::StartFadeIn(Color color, float fadeTime, Callback<void()> finished) {
    fadeImage->object().SetActive(true);
    fadeOffset = 1 / fadeTime;
    fadeInFinishCallback = std::move(finished);
    fadeAlpha = 0;
    fadeColor = color.WithAlpha(0);
    isUpdateFade = true;
}

void BattleUI::StartFadeOut(Color color, float fadeTime, Callback<void()> finished) {
    fadeImage->object().SetActive(true);
    // The negative step makes UpdateFade count down from 1 to 0; the sign is all that tells it the
    // direction.
    fadeOffset = -1 / fadeTime;
    fadeOutFinishCallback = std::move(finished);
    fadeAlpha = 1;
    fadeColor = color.WithAlpha(1);
    isUpdateFade = true;
}

void BattleUI::UpdateFade() {
    if (!isUpdateFade) {
        return;
    }
    fadeAlpha += fadeOffset;
    // Sixty steps of 1/60 in float end a hair below 1.
    if (fadeAlpha >= 1 - 1e-6f) {
        fadeAlpha = 1;
        // Cleared before the callback, so a callback that starts another fade leaves it running.
        isUpdateFade = false;
        fadeInFinishCallback.CallOnce();
    } else if (fadeAlpha <= 0) {
        fadeAlpha = 0;
        isUpdateFade = false;
        // Hidden before the callback, so a fade started there can show the image again. A finished
        // fade-in leaves the image active and opaque.
        fadeImage->object().SetActive(false);
        fadeOutFinishCallback.CallOnce();
    }
    // Reads the members after the callback, so a fade just started there is painted with its own
    // colour and starting alpha.
    fadeColor.a = fadeAlpha;
    fadeImage->SetColor(fadeColor);
}

void BattleUI::SetContinueBGEnable(bool enable) {
    continueBgObj->SetActive(enable);
}

// Searches by the place each button reports, not by its index, unlike ButtonAt. Empty entries are
// skipped, and null means no button holds that place.
Ref<AttackButton> BattleUI::GetAttackButton(PartyPosType pos) const {
    for (const Ref<AttackButton>& button : _attackButtons) {
        if (button && button->GetPos() == pos) {
            return button;
        }
    }
    return nullptr;
}

Ref<AttackButton> BattleUI::ButtonAt(int id) const {
    return IsValidIndex(_attackButtons, id) ? _attackButtons[size_t(id)] : nullptr;
}

Vec2 BattleUI::GetSlotHomePosition(PartyPosType pos) const {
    // Places count from 1 and the list from 0, so place 1 reads entry 0. A place without an entry
    // yields (0, 0), which callers cannot tell from a real position.
    const int slot = int(pos) - 1;
    if (!IsValidIndex(_attackButtonCreaters, slot)) {
        return Vec2(0);
    }
    // The holder stands in the slot's container.
    const Ref<SceneObject> container = _attackButtonCreaters[size_t(slot)]->object().parent();
    const Ref<UiRect> rect = container ? container->rect() : nullptr;
    return rect ? rect->anchoredPosition() : Vec2(0);
}

void BattleViewUI::OnPointerDown(PointerEvent&) {
    isDrag = false;
}

void BattleViewUI::OnDrag(PointerEvent& event) {
    if (!isDrag) {
        // Measures the straight distance from the press point, not the path travelled. At a
        // threshold of 20, moving by (12, 16) gives exactly 20 and starts a drag, while (10, 10)
        // gives about 14 and does not. The event that crosses the threshold is not forwarded;
        // later ones are.
        isDrag = glm::length(event.position - event.pressPosition) >= dragStartLength;
        return;
    }
    _battleUI->OnChangeBattleView(event.delta);
}

void BattleViewUI::OnPointerUp(PointerEvent&) {
    // Once a drag has begun the flag stays set until the next press, so returning to the press
    // point does not count as a tap.
    if (!isDrag) {
        _battleUI->OnChangeTargetCursor();
    }
}

} // namespace drevan
