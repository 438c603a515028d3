/*
 * Runs the invasion's sub top: it fills the status, header, ranking and affiliation panels from
 * one shared `InvasionInfo`, and folds the body open and shut with the menu. `UpdateStatus` is the
 * central refresh and also folds the body shut. The menu's open callback refreshes first and then
 * starts the fold, while its close callback only starts the fold. During a fold `OnFrame` derives
 * the fade from the tween's progress, and `OnFinishAnim` settles the final state.
 */
#include "invasion/top/invasion_sub_top.h"

#include "api/time/time_manager.h"
#include "engine/animation/tweens.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/rankings/ranking_button_obj.h"
#include "invasion/top/menu_catalog.h"
#include "invasion/top/sub_top_panels.h"

namespace drevan {

SCHEMA(InvasionSubTop,
       FIELDS(invAllStatus, invHeader, invMenu, invMyAff, rankingButtonObj, subTopObj, scaleAnimY, canvasGroup),
       OPTIONAL_FIELDS(preparation, scaleAnimX));

namespace {

const Vec3 kScaleYToOpen(1, 1, 1);
const Vec3 kScaleYToClose(1, 0, 0);
const Vec3 kScaleXToOpen(1, 1, 0);
const Vec3 kScaleXToClose(0, 1, 0);

} // namespace

void InvasionSubTop::Initialize(std::shared_ptr<InvasionInfo> info, Callback<void()> onAchievement,
                                Callback<void()> onRanking, Callback<void()> onHistory, Callback<void()> onUpdateInv,
                                Callback<void()> clickProcess) {
    invMenu->SetData(std::move(onAchievement), MenuCatalog::HomeTop, std::move(clickProcess));
    invMenu->SetOpenCloseCallback(Bind(&InvasionSubTop::OnOpen), Bind(&InvasionSubTop::OnClose));
    invAllStatus->Initialize(std::move(onUpdateInv), Bind(&InvasionSubTop::ChangeGaugeValueType));
    // The reward count is read before `info` is moved into the member below; after the move the
    // pointer would be empty.
    rankingButtonObj->Initialize(info ? info->reachedRewardCount : 0, std::move(onRanking), std::move(onHistory));
    invasionInfo = std::move(info);
    UpdateStatus();
}

void InvasionSubTop::InitializeSubTop(std::shared_ptr<InvasionInfo> info) {
    invasionInfo = std::move(info);
    UpdateStatus();
}

void InvasionSubTop::UpdateStatus() {
    if (!invasionInfo) {
        return;
    }
    const InvasionInfo& info = *invasionInfo;
    SetGauge();
    invAllStatus->SetMyPoint(info.invasionPoint, info.invasionRank);
    invHeader->targetSchedule = info.GetNowInvShcedule();
    invHeader->hasSchedule = true;
    invHeader->SetBonus(info.GetBonusLevel());
    // Folds the body shut on every refresh. In `OnOpen` this gives the opening fold its closed
    // starting point.
    ForceClose();
    const bool preparing = info.IsPreparation();
    if (preparation) {
        // A permanent date stands for no real start of the next invasion, so the text is turned
        // off for it.
        preparation->SetTextEnable(!TimeManager::IsPermanentDate(info.GetNextInvSchedule().releaseTime));
        preparation->object().SetActive(preparing);
    }
    invAllStatus->object().SetActive(!preparing);
    invHeader->object().SetActive(!preparing);
    const Ref<UiRect> body = subTopObj->rect();
    // The height is measured once, before the first change below. Measured later, it could be the
    // preparation height, and the panel would not get its full size back. 0 means not measured
    // yet.
    if (openHeight == 0) {
        openHeight = body->height();
    }
    body->SetHeight(preparing ? PreparationPanelHeight : openHeight);
    if (preparing) {
        UpdatePreparationTimeCount();
        // Up into the room the status panels leave, and there it stays.
        const Ref<UiRect> slot = rankingButtonObj->object().rect();
        // Only the height on the page changes; x is kept.
        slot->SetAnchoredPosition({slot->anchoredPosition().x, -PreparationRankingButtonPositionY});
    }
    invMyAff->SetData(info.GetAffiliation(), info.GetTargetForceSetting(info.GetAffiliation()));
    UpdateRankingBadge();
}

void InvasionSubTop::UpdateRankingBadge() {
    rankingButtonObj->UpdateStatus(invasionInfo ? invasionInfo->reachedRewardCount : 0);
}

void InvasionSubTop::ForceClose() {
    invMenu->ForceClose();
    // Has to be false before `OnFinishAnim` below, which would otherwise set the alpha to 1 and
    // show the folded body.
    isOpenMove = false;
    scaleAnimY->from = kScaleYToOpen;
    scaleAnimY->to = kScaleYToClose;
    // The closed scale was just made the end of the tween, so this jumps to the folded state
    // without playing.
    scaleAnimY->ResetToEnd();
    scaleAnimY->SetEnabled(false);
    if (scaleAnimX) {
        scaleAnimX->ResetToEnd();
        scaleAnimX->SetEnabled(false);
    }
    canvasGroup->SetAlpha(0);
    OnFinishAnim();
}

void InvasionSubTop::OnOpen() {
    // The refresh has to come before the animation, because its `ForceClose` would end a fold that
    // had already begun.
    UpdateStatus();
    StartAnim(true);
}

void InvasionSubTop::OnClose() {
    StartAnim(false);
}

void InvasionSubTop::StartAnim(bool isOpen) {
    isTween = true;
    invMenu->SetEnableMoveMenu(true);
    // Each run adds its listener again, so the old one is removed first; otherwise `OnFinishAnim`
    // would be called once more with every fold.
    scaleAnimY->onFinished.RemoveListeners();
    isOpenMove = isOpen;
    SetScaleAnimY(isOpen);
    scaleAnimY->onFinished.Add(Bind(&InvasionSubTop::OnFinishAnim));
}

void InvasionSubTop::SetScaleAnimY(bool isOpen) {
    // Opening and closing are the same tween with its ends swapped, played forward both times.
    // This is why `OnFrame` has to turn the factor round for a close.
    scaleAnimY->from = isOpen ? kScaleYToClose : kScaleYToOpen;
    scaleAnimY->to = isOpen ? kScaleYToOpen : kScaleYToClose;
    scaleAnimY->Restart();
}

void InvasionSubTop::SetScaleAnimX(bool isOpen) {
    if (!scaleAnimX) {
        return;
    }
    scaleAnimX->from = isOpen ? kScaleXToClose : kScaleXToOpen;
    scaleAnimX->to = isOpen ? kScaleXToOpen : kScaleXToClose;
    scaleAnimX->Restart();
}

void InvasionSubTop::OnFinishAnim() {
    // The fade follows the fold only while it runs, and the fold may end between two of its steps.
    canvasGroup->SetAlpha(isOpenMove ? 1 : 0);
    // Stops `OnFrame` from writing the alpha, so the final value set above stays.
    isTween = false;
    invMenu->SetEnableMoveMenu(false);
}

void InvasionSubTop::ChangeGaugeValueType() {
    gaugeValueType = gaugeValueType == GaugeValueType::Point ? GaugeValueType::Ward : GaugeValueType::Point;
    // Only the gauge is drawn again; a full `UpdateStatus` would also fold the panel shut.
    SetGauge();
}

void InvasionSubTop::SetGauge() {
    if (gaugeValueType == GaugeValueType::Ward) {
        invAllStatus->SetGaugeWardInfo(invasionInfo->GetWardSituationCond());
    } else {
        // The whole city need not be sent: then 0 to 0.
        invAllStatus->SetGaugePointInfo(invasionInfo->GetAllWardCondition());
    }
}

// Called from `UpdateStatus` so that the remaining time is right at once, and from `OnFrame` to
// keep it running during a preparation.
void InvasionSubTop::UpdatePreparationTimeCount() {
    if (!preparation || !invasionInfo) {
        return;
    }
    preparation->SetDate(
        InvasionInfo::GetConvertedRemainingTime(invasionInfo->GetNextInvSchedule().releaseTime, false, true));
}

void InvasionSubTop::OnFrame() {
    if (isTween) {
        // With a sideways fold as well, the mean of the two.
        const float f = scaleAnimX ? (scaleAnimX->factor() + scaleAnimY->factor()) / 2 : scaleAnimY->factor();
        // At a factor of 0.25 the alpha is 0.25 while opening and 0.75 while closing.
        canvasGroup->SetAlpha(isOpenMove ? f : 1 - f);
    }
    if (invasionInfo && invasionInfo->IsPreparation()) {
        UpdatePreparationTimeCount();
    }
}

} // namespace drevan
