/*
 * Leads the player through a rescue: choosing the ward, choosing who goes, adding credit and
 * confirming. One order, taken from the dispatch manager, is handed from step to step on the step
 * stack and filled on the way: the ward first, then the units, then the cost and the token of the
 * server's preview. The confirmation sends that order, takes the answer into the player's and the
 * invasion's data, plays the animation and starts the result windows. The ward step also has a way
 * out of its own, freeing the units at once with a special boost. Steps check their input in
 * NextButton and go on through the base's NextButton, except the last, which waits for the server.
 */
#include "invasion/rescue/rescue_windows.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/server/order_calls.h"
#include "invasion/top/invasion_top.h"
#include "invasion/windows/chara_select_window.h"
#include "invasion/windows/dispatch_anims.h"
#include "invasion/windows/dispatch_info_parts.h"
#include "invasion/windows/dispatch_step_windows.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/order_answers.h"
#include "invasion/windows/unit_detail_detour.h"
#include "invasion/windows/ward_select_window.h"
#include "shell/header/marquee.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(RescueWardSelectWindow);
SCHEMA(RescueCharaSelectWindow);
SCHEMA(RescueAddCostWindow);
SCHEMA(RescueConfirmWindow);

namespace {

/// The client's figures of a rescue by those units: no helper ever goes along.
InvasionCalculation::DispatchCalcInfo RescueFigures(const InvasionCalculation::Units& units, const WardData* ward) {
    // With no ward, or when CalcDispatch gives no figures, the result is a default
    // DispatchCalcInfo, so callers can show it without a check of their own.
    const auto figures = ward ? InvasionCalculation::CalcDispatch(units, nullptr, *ward, true) : std::nullopt;
    return figures.value_or(InvasionCalculation::DispatchCalcInfo());
}

} // namespace

// The ward.

void RescueWardSelectWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                                        Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    BaseInvasionWindow::Initialize(std::move(info), uiParts, std::move(next), std::move(back), std::move(close));
    // Set after the base has taken the callbacks passed in. Being the first step, it has none
    // below it to pop to, so back leaves for the invasion's top.
    SetButtonCallback(Bind([this](bool) { ToRescueCharaSelect(); }), Bind([](bool) { InvasionTop::ToInvasionTop(); }));
}

// Needs a selected ward, which NextButton makes sure of before it goes on. The ward number is
// written into the manager's order before the push, because the next step reads it as it fills its
// window.
void RescueWardSelectWindow::ToRescueCharaSelect() {
    const DispatchOrder rescue = invasionInfo->dispatchManager->GetDispatchData();
    rescue->targetWardNum = selectWardData->wardNumber;
    StepStack().Push(*this, *Steps().charaSelect, rescue);
}

void RescueWardSelectWindow::Open() {
    BaseInvasionWindow::Open();
    HideFooter();
}

void RescueWardSelectWindow::SetWindow() {
    uiPartsManager->StartRoutine(Create());
}

// The parts are made once, while the callbacks, the first ward and the forced update are set anew
// at each run. Nothing in it waits for a later frame.
Routine RescueWardSelectWindow::Create() {
    if (!isInitialized) {
        mapImage = InvasionContents::InstantiateUIPart(uiPartsManager->mapImageTemplate(), PartsParent());
        mapImage->Initialize(invasionInfo);
        mapImage->SetPosition({0, 260});
        // The map is drawn a little smaller here, so that it stays clear of the title.
        mapImage->SetScale({0.8f, 0.8f});
        wardSituation = AddPart(uiPartsManager->wardSituationTemplate(), {0, -280});
        SetTitleText(Localize("HO_DIS_TIT_07"));
        SetButtonText(Localize("HO_INV_COM_28"), Localize("HO_INV_COM_27"));
        SetWardSymbol(false, "");
        isInitialized = true;
    }
    // The callbacks go in before the first ward is set and the update forced, so that a change
    // reported by either reaches UpdateWindow.
    wardSituation->Initialize(true, InvasionUnitState::Capture);
    wardSituation->SetOnChangeCallback(Bind(&RescueWardSelectWindow::UpdateWindow));
    wardSituation->SetJailedListCallback(Bind(&RescueWardSelectWindow::OnClickCharaList));
    // Freeing at once asks for the special boost's dialog; without one the button is not offered.
    wardSituation->SetForceEndCallback(uiPartsManager->CanOpenUseSpecialBoostDialog()
                                           ? Bind(&RescueWardSelectWindow::OnClickRescueForceEnd)
                                           : Callback<void()>());
    wardSituation->SetFirstWard(invasionInfo->GetSelectedWardData());
    wardSituation->ForceUpdate();
    OnFinishSetWindow();
    // With nothing awaited above, this is what makes the function a coroutine.
    co_return;
}

// A null ward is kept too, which makes NextButton refuse. The rescue count then falls to 0 and the
// map stays as it was last drawn. With a ward that holds 4 jailed units, the count shows 4.
void RescueWardSelectWindow::UpdateWindow(std::shared_ptr<WardData> ward) {
    selectWardData = ward;
    wardSituation->UpdateWardData(ward);
    if (!ward) {
        wardSituation->SetRescueCount(0);
        return;
    }
    mapImage->UpdateMapStatus(*ward);
    mapImage->OnChangeSelect(*ward);
    wardSituation->SetRescueCount(int(ward->dispatchStatus.GetJailedUnits().size()));
}

void RescueWardSelectWindow::NextButton() {
    // The null test comes first, since the second half reads through the pointer.
    if (!selectWardData || !selectWardData->dispatchStatus.IsRescueReady()) {
        Sound().PlaySeCancel();
        return;
    }
    Sound().PlaySeOk();
    BaseInvasionWindow::NextButton();
}

void RescueWardSelectWindow::OnClickCharaList(Units units) {
    uiPartsManager->OpenCharaListDialog(CharaListType::Jailed, units,
                                        Bind([this] { uiPartsManager->CloseCharaListDialog(); }));
}

void RescueWardSelectWindow::OnClickRescueForceEnd() {
    uiPartsManager->OpenUseSpecialBoostDialog(BoostType::ForceRescue,
                                              Bind(&RescueWardSelectWindow::OnClickForceEndNext),
                                              Bind(&RescueWardSelectWindow::OnClickForceEndCancel));
}

// The boost handed in is not read: the request is made from the ward alone. A failed answer
// changes nothing here, and the dialog is not closed by it.
void RescueWardSelectWindow::OnClickForceEndNext(const InvasionSpecialBoostItemData&) {
    if (!selectWardData) {
        return;
    }
    QvApi::Call_rescue_forceend(QvApi::Create_rescue_forceend(*selectWardData),
                                Bind([this](bool success, std::shared_ptr<Response_rescue_forceend> res) {
                                    if (success) {
                                        ApplyForceRescue(*res);
                                    }
                                }));
}

// The new invasion info and the player's items are taken in before the top is entered, so that the
// top opens on the state after the rescue.
void RescueWardSelectWindow::ApplyForceRescue(const Response_rescue_forceend& res) {
    invasionInfo->UpdateInvasionInfo(res.invasionInfo);
    uiPartsManager->CloseUseSpecialBoostDialog();
    // The boost that paid for it leaves the player's items as every other end does.
    UpdateUserInfo(res.player, res.items);
    InvasionTop::ToInvasionTop();
}

void RescueWardSelectWindow::OnClickForceEndCancel() {
    uiPartsManager->CloseUseSpecialBoostDialog();
}

// Who goes.

void RescueCharaSelectWindow::OnEnter(const DispatchOrder& data, Slide slide) {
    // The order is stored before Enter, as Fill and OnChangeCalc read the ward from it.
    order = data;
    Enter(slide);
}

void RescueCharaSelectWindow::ToRescueAddCost() {
    StepStack().Push(*this, *Steps().addCost, order);
}

void RescueCharaSelectWindow::Fill() {
    dispatchInfo->SetLayout(true);
    // On the way back from a later step the selection is kept and its figures are worked out
    // again. On a fresh entry the selection is reset, the area is set from the order, and the
    // figures start from an empty list of units.
    if (isBackIn) {
        OnChangeCalc(charaSelect->GetSelectedUnits());
    } else {
        charaSelect->Reset();
        charaSelect->UpdateCharaSelect();
        dispatchInfo->SetArea(order->targetWardNum);
        OnChangeCalc({});
        charaSelect->UpdateCharaSelect();
    }
}

// Does nothing until dispatchInfo exists. Without an order the ward is null, and RescueFigures
// falls back to its default figures.
void RescueCharaSelectWindow::OnChangeCalc(Units units) {
    if (!dispatchInfo) {
        return;
    }
    const auto ward = order ? order->targetWard() : nullptr;
    const auto figures = RescueFigures(units, ward.get());
    dispatchInfo->SetText(figures.time, figures.cost, figures.successRate);
    ChangeButtonUI();
}

void RescueCharaSelectWindow::NextButton() {
    if (!charaSelect->IsEnableToNext()) {
        Sound().PlaySeCancel();
        return;
    }
    // Written before the base goes on: the credit step works out its figures from the order's
    // targetParams.
    order->targetParams = charaSelect->GetSelectedUnits();
    Sound().PlaySeOk();
    BaseInvasionWindow::NextButton();
}

// The added credit.

void RescueAddCostWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                                     Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    BaseInvasionWindow::Initialize(std::move(info), uiParts, std::move(next), std::move(back), std::move(close));
    // Back pops to the choice of units, which is still on the stack below and keeps its selection.
    SetButtonCallback(Bind([this](bool) { ToRescueConfirm(); }),
                      Bind([this](bool) { StepStack().Pop(*this, Slide::Back); }));
}

void RescueAddCostWindow::OnEnter(const DispatchOrder& data, Slide slide) {
    order = data;
    Enter(slide);
}

void RescueAddCostWindow::ToRescueConfirm() {
    StepStack().Push(*this, *Steps().confirm, order);
}

void RescueAddCostWindow::SetWindow() {
    const auto& data = order;
    const auto ward = data->targetWard();
    if (!isInitialized) {
        AddCostParts("HO_INV_COM_27");
    }
    dispatchSoloInfo->Initialize(invasionInfo, true, false, data, false);
    dispatchSoloInfo->SetCharaListCallback(Bind(&RescueAddCostWindow::OnClickCharaList));
    dispatchAllInfo->SetArea(data->targetWardNum);
    // The totals show the rescue's time as a dispatch's do; a rescue is over as it sets out, as a note says.
    dispatchAllInfo->SetTimeAside();
    // The figures depend on the units and the ward, which are fixed in this step, so they are
    // worked out once per entry and kept for OnChangeCost. They go into the order before
    // FillForOrder gets it.
    calcInfo = RescueFigures(data->targetParams, ward.get());
    data->UpdateDispatchCalcInfo(calcInfo);
    FillForOrder(data, Bind(&RescueAddCostWindow::OnChangeCost));
    // Called once by hand, so that the totals are filled before the player changes the cost.
    OnChangeCost();
    isInitialized = true;
    OnFinishSetWindow();
}

// Puts the step's figures into the order first, then reads the total cost and success rate back
// from it. The time comes straight from calcInfo.
void RescueAddCostWindow::OnChangeCost() {
    order->UpdateDispatchCalcInfo(calcInfo);
    dispatchAllInfo->SetText(calcInfo.time, order->allCost(), order->allSuccessRate());
}

void RescueAddCostWindow::OnClickCharaList(Units units) {
    uiPartsManager->OpenCharaListDialog(CharaListType::Rescue, units,
                                        Bind([this] { uiPartsManager->CloseCharaListDialog(); }));
}

// Asks the server for a preview before moving on; a failed answer leaves the player on this step.
// The handle is captured by value, so the token goes into the order that was sent even if the
// window has been given another since.
void RescueAddCostWindow::NextButton() {
    const DispatchOrder data = order;
    QvApi::Call_rescue_startpreview(QvApi::Create_rescue_startpreview(*data),
                                    Bind([this, data](bool success, std::shared_ptr<Response_rescue_startpreview> res) {
                                        if (!success) {
                                            return;
                                        }
                                        // The token has to be in the order before the confirmation
                                        // opens, since the start request is built from that order.
                                        data->token = res->orderStartToken;
                                        invasionInfo->UpdateDispatchPreview(res->invasionInfo);
                                        invasionInfo->dispatchManager->SetPreviewCalc(
                                            res->costCredit, res->successRate, res->returnMinutes, data->targetWardNum);
                                        BaseInvasionWindow::NextButton();
                                    }));
}

// The confirmation.

void RescueConfirmWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                                     Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    BaseInvasionWindow::Initialize(std::move(info), uiParts, std::move(next), std::move(back), std::move(close));
    // Next has no callback here: NextButton is replaced below without calling the base, and the
    // server's answer leads on.
    SetButtonCallback({}, Bind([this](bool) { StepStack().Pop(*this, Slide::Back); }));
}

void RescueConfirmWindow::OnEnter(const DispatchOrder& data, Slide slide) {
    order = data;
    Enter(slide);
}

// The order of steps matters. BeforeUnits runs while the player still has the old unit list, which
// SetUnitList then replaces, and the ward is looked up after UpdateResult has taken in the
// answer's invasion info.
DispatchResult RescueConfirmWindow::UpdateRescueResult(int wardNumber, const Response_rescue_start& res) {
    UpdateResult(*invasionInfo, res.player, res.invasionInfo);
    Units before = BeforeUnits(res.orderResult);
    Player().SetUnitList(res.units);
    invasionInfo->SetLastSelectWard(wardNumber);
    return DispatchResult::Of(invasionInfo->GetWardByNumber(wardNumber), res.orderResult, std::move(before), false);
}

// The event system is off while the animation plays, and is turned on again first thing in the
// handler given to SetData, before the results start. A path that skipped the handler would leave
// it off. A result without a ward gives the animation ward 0.
void RescueConfirmWindow::ToRescueStart(const DispatchResult& result) {
    const Ref<RescueAnim> anim = Steps().anim;
    anim->SetWard(result.wardData ? result.wardData->wardNumber : 0);
    Sound().PlaySe(SeId::SE_INV_01);
    InvasionContents::SetEventSystem(false);
    anim->Play();
    // The result is captured by value, because the caller's copy is gone by the time the handler
    // runs.
    anim->SetData(Bind([this, result] {
        InvasionContents::SetEventSystem(true);
        Steps().results.Start(result);
    }));
}

void RescueConfirmWindow::SetWindow() {
    if (!isInitialized) {
        dispatchAllInfo = AddPart(uiPartsManager->dispatchInfoConfirmAllTemplate(), {0, 420});
        dispatchSoloInfo = AddPart(uiPartsManager->dispatchInfoConfirmSoloTemplate(), {0, 30});
        confirm = AddPart(uiPartsManager->confirmTemplate(), {0, -352});
        SetTitleText(Localize("HO_DIS_TIT_10"));
        SetButtonText(Localize("HO_DIS_57"), Localize("HO_DIS_12"));
    }
    // Runs at each entry, not just the first, since the player may have gone back and changed the
    // units or the credit.
    ShowOrderConfirmation(invasionInfo, order, true, *dispatchAllInfo, *dispatchSoloInfo, *confirm,
                          Bind(&RescueConfirmWindow::OnClickCharaList));
    dispatchAllInfo->SetTimeAside();
    isInitialized = true;
    OnFinishSetWindow();
}

void RescueConfirmWindow::OnClickCharaList(Units units) {
    uiPartsManager->OpenCharaListDialog(CharaListType::Rescue, units,
                                        Bind([this] { uiPartsManager->CloseCharaListDialog(); }));
}

void RescueConfirmWindow::NextButton() {
    Sound().PlaySeDecision();
    // Kept apart from the order, so that the answer is applied to the ward that was sent. On
    // failure the window stays as it is and the player can press again.
    const int wardNumber = order->targetWardNum;
    QvApi::Call_rescue_start(QvApi::Create_rescue_start(*order),
                             Bind([this, wardNumber](bool success, std::shared_ptr<Response_rescue_start> res) {
                                 if (!success) {
                                     return;
                                 }
                                 const DispatchResult result = UpdateRescueResult(wardNumber, *res);
                                 UpdateUserInfo(res->player, res->items);
                                 ToRescueStart(result);
                             }));
}

} // namespace drevan
