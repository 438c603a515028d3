/*
 * Leads a dispatch through its last steps: choosing a helper, adding credit to raise the success
 * rate, and confirming the start. The windows pass on one shared order, and each step writes its
 * choice into it. Leaving the credit step asks the server for a price and a start token, and the
 * confirmation shows the figures of that answer, so it relies on the preview having been stored
 * first. For several wards the helper step asks for the preview itself and then returns to the
 * window below it. Each step moves on only after its server call, if it has one, has succeeded.
 */
#include "invasion/windows/dispatch_step_windows.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/dispatch/order_additional_cost.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/server/order_calls.h"
#include "invasion/windows/dispatch_info_parts.h"
#include "invasion/windows/friend_request_dialogs.h"
#include "invasion/windows/invasion_contents.h"
#include "results/friends/friend_bonus_list_item.h"
#include "shell/shared_objects_user_info.h"
#include "ui/guides/description_popups.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/pages/page_navigator.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/party/friend_data.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(FriendSelectUIPart, FIELDS(unitScroll, friendSelectTitleText, friendUpdateButtonText),
       OPTIONAL_FIELDS(emptyText), HANDLERS(OnClickUpdate));
SCHEMA(FriendSelectWindow);
SCHEMA(AddCostUIPart,
       FIELDS(firstIntervalTime, secondIntervalTime, nextIntervalTime, costText, addCostTitleText, addCostTipsText),
       OPTIONAL_FIELDS(stepText),
       HANDLERS(OnClickR, OnClickRR, OnClickL, OnClickLL, OnLongUp, OnLongUpRelase, OnLongDown, OnLongDownRelase));
SCHEMA(AddCostStepWindow);
SCHEMA(AddCostWindow);
SCHEMA(ConfirmUIPart, FIELDS(titleText, subText));
SCHEMA(ConfirmWindow);

namespace {

bool InGuidedTutorial() {
    return DescriptionPopups::IsExist() && DescriptionPopups::Instance().IsTutorialFromDescription();
}

// Calculates the figures on the client, without asking the server. With no target ward, or when
// the calculation yields nothing, the result is a default DispatchCalcInfo, so callers needn't
// handle a missing one. The helper counts only if withHelper is set and the order has one.
InvasionCalculation::DispatchCalcInfo Figures(const DispatchData& data, bool withHelper) {
    const auto ward = data.targetWard();
    // Held in a local so that the raw pointer passed below stays valid during the calculation.
    const auto helper = withHelper && data.helper ? data.helper->UnitData() : nullptr;
    const auto figures =
        ward ? InvasionCalculation::CalcDispatch(data.targetParams, helper.get(), *ward, false) : std::nullopt;
    return figures.value_or(InvasionCalculation::DispatchCalcInfo());
}

} // namespace

// The helpers.

void FriendSelectUIPart::OnCreate() {
    Super::OnCreate();
    friendSelectTitleText->SetText(Localize("HO_DIS_40"));
    friendUpdateButtonText->SetText(Localize("HO_INV_COM_22"));
}

void FriendSelectUIPart::Initialize(std::shared_ptr<InvasionInfo> info,
                                    Callback<void(std::shared_ptr<FriendData>)> onClick,
                                    Callback<void(Callback<void()>)> friendUpdate,
                                    Callback<void(Ref<FriendBonusListItem>)> reqFriend) {
    // The model and the callbacks must be stored before SetHelpers, which reads onClickFriend to
    // fill the list.
    invInfo = std::move(info);
    onClickFriend = std::move(onClick);
    friendUpdateCallback = std::move(friendUpdate);
    requestFriend = std::move(reqFriend);
    SetHelpers(invInfo->dispatchManager->helpers);
}

void FriendSelectUIPart::SetHelpers(const Helpers& helpers) {
    unitScroll->SetData(helpers, onClickFriend, Bind(&FriendSelectUIPart::OnClickFriendRequest));
    // An empty list says what the player can do, where it would otherwise be only an empty box.
    if (emptyText) {
        emptyText->object().SetActive(helpers.empty());
    }
}

void FriendSelectUIPart::OnClickUpdate() {
    // The local copy keeps the callback alive even if the call replaces the member. The list is
    // refilled by the inner callback, which UpdateFriend runs only after a successful answer has
    // replaced the manager's helpers; on failure the old list stays.
    const auto update = friendUpdateCallback;
    update(Bind([this] { SetHelpers(invInfo->dispatchManager->helpers); }));
    Sound().PlaySeOk();
}

void FriendSelectUIPart::OnClickFriendRequest(Ref<FriendBonusListItem> item) {
    const auto request = requestFriend;
    request(item);
}

void FriendSelectWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                                    Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    BaseInvasionWindow::Initialize(std::move(info), uiParts, std::move(next), std::move(back), std::move(close));
    // For one ward the next step is pushed on top. For several wards this window was opened from
    // the one that handles them, so going on means popping back to it, with a forward slide so
    // that it still looks like progress.
    SetButtonCallback(Bind([this](bool) {
                          if (choice.severalWards()) {
                              StepStack().Pop(*this, Slide::Forward);
                          } else {
                              ToAddCost();
                          }
                      }),
                      Bind([this](bool) { StepStack().Pop(*this, Slide::Back); }));
    SetButtonType(BasicWindowUIPart::ButtonType::Back);
}

void FriendSelectWindow::OnEnter(const HelperChoice& data, Slide slide) {
    // Stored before Enter, so that whatever Enter sets off already reads the new choice.
    choice = data;
    Enter(slide);
}

void FriendSelectWindow::ToAddCost() {
    StepStack().Push(*this, *Steps().addCost, choice.order);
}

void FriendSelectWindow::SetWindow() {
    const bool isMulti = choice.severalWards();
    // The parts are created once and filled again on each entry. Both kinds of info part are made
    // at the same place, and only the one that fits the choice is switched on below.
    if (!isInitialized) {
        dispatchInfo = AddPart(uiPartsManager->dispatchInfoTemplate(), {0, 420});
        multiDispatchInfo = AddPart(uiPartsManager->dispatchInfoConfirmAllTemplate(), {0, 420});
        friendSelect = InvasionContents::InstantiateUIPart(uiPartsManager->friendSelectTemplate(), PartsParent());
        friendSelect->Initialize(invasionInfo, Bind(&FriendSelectWindow::OnClickSelectFriend),
                                 Bind(&FriendSelectWindow::UpdateFriend), Bind(&FriendSelectWindow::RequestFriend));
        friendSelect->SetPosition({0, 15});
        SetTitleText(Localize("HO_DIS_TIT_03"));
        SetButtonText("", Localize("HO_INV_COM_27"));
    }
    isInitialized = true;
    DispatchManager& manager = *invasionInfo->dispatchManager;
    // Filled again on each entry, since the manager's helpers may have changed after the part was
    // created.
    friendSelect->SetHelpers(manager.helpers);
    dispatchInfo->object().SetActive(!isMulti);
    multiDispatchInfo->object().SetActive(isMulti);
    if (isMulti) {
        // Several wards show the totals of the stored preview, while a single ward shows figures
        // worked out here.
        const auto& preview = manager.GetPreviewCalc();
        multiDispatchInfo->SetText(0, preview.cost, preview.successRate);
        multiDispatchInfo->SetCharaCount(manager.GetMultiDispatchInfo().charaCount,
                                         int(Player().CharaParamList().size()));
    } else {
        dispatchInfo->SetArea(choice.order->targetWardNum);
        // The helper is left out, so one still on the order from an earlier visit doesn't raise
        // the figures before a new choice is made.
        const auto figures = Figures(*choice.order, false);
        dispatchInfo->SetText(figures.time, figures.cost, figures.successRate);
    }
    OnFinishSetWindow();
}

void FriendSelectWindow::OnClickSelectFriend(std::shared_ptr<FriendData> data) {
    if (!choice.severalWards()) {
        // A single order only notes the helper here; the server prices it later, when the credit
        // step is left.
        choice.order->helper = std::move(data);
        BaseInvasionWindow::NextButton();
        return;
    }
    DispatchManager& manager = *invasionInfo->dispatchManager;
    // The helper goes along only once the server has priced the wards with it: a refused preview keeps the old one,
    // whose token the start still carries.
    const auto previous = manager.GetMultiDispatchData().empty() ? nullptr : manager.GetMultiDispatchData()[0]->helper;
    // Set before the request is built, because the request is made from these entries and has to
    // carry the new helper.
    manager.SetMultiDispatchFriend(data);
    QvApi::Call_multiorder_startpreview(
        QvApi::Create_multiorder_startpreview(manager.GetMultiDispatchData()),
        Bind([this, previous](bool success, std::shared_ptr<Response_multiorder_startpreview> response) {
            if (!success) {
                invasionInfo->dispatchManager->SetMultiDispatchFriend(previous);
                return;
            }
            DispatchManager& dispatches = *invasionInfo->dispatchManager;
            // One token covers the whole group, so each entry gets the same one. The tokens, the
            // model and the preview are all in place before the window moves on.
            for (const auto& entry : dispatches.GetMultiDispatchData()) {
                entry->token = response->orderStartToken;
            }
            invasionInfo->UpdateDispatchPreview(response->invasionInfo);
            dispatches.SetMultiPreviewCalc(response->orderResults);
            BaseInvasionWindow::NextButton();
        }));
}

void FriendSelectWindow::UpdateFriend(Callback<void()> callback) {
    QvApi::Call_order_helper(QvApi::Create_order_helper(true),
                             Bind([this, callback](bool success, std::shared_ptr<Response_order_helper> response) {
                                 if (!success) {
                                     return;
                                 }
                                 // Replaced before the callback runs, since the callback fills the
                                 // list from here.
                                 invasionInfo->dispatchManager->helpers = response->helpers;
                                 callback();
                             }));
}

void FriendSelectWindow::RequestFriend(Ref<FriendBonusListItem> item) {
    if (const auto dialog = uiPartsManager->friendRequest()) {
        dialog->OpenFriendRequest(std::move(item));
    }
}

// The added credit.

void AddCostUIPart::OnCreate() {
    Super::OnCreate();
    addCostTitleText->SetText(Localize("HO_DIS_27_ADD"));
    // A held button uses the same one-step handlers as a tap, so the limits and the credit check
    // hold for both.
    longPressController.Initialize(firstIntervalTime, secondIntervalTime, nextIntervalTime,
                                   Bind(&AddCostUIPart::OnClickR), Bind(&AddCostUIPart::OnClickL));
}

void AddCostUIPart::OnFrame() {
    Super::OnFrame();
    longPressController.UpdateLongPress();
}

void AddCostUIPart::OnDisable() {
    // Ends a press still held when the part goes off, which would otherwise carry on once it is
    // shown again.
    longPressController.ResetPress();
    Super::OnDisable();
}

void AddCostUIPart::Initialize(std::shared_ptr<InvasionInfo> info, std::shared_ptr<DispatchData> target,
                               Callback<void()> onchange, int basecost) {
    // A single order is handled as a list of one, so all the calculations below work on lists.
    Initialize(std::move(info), Targets{std::move(target)}, std::move(onchange), basecost);
}

void AddCostUIPart::Initialize(std::shared_ptr<InvasionInfo>, Targets target, Callback<void()> onchange, int basecost) {
    targetDispatchData = std::move(target);
    baseCost = basecost;
    onChangeCost = std::move(onchange);
    // The ward with the lowest rate has the most room and sets the limit for all. If MaxPercent is
    // 100, rates of 70 and 90 give a limit of 30. An empty list, or rates at or above MaxPercent,
    // give 0, so no step up is possible. The rates must therefore be in the orders before this
    // runs.
    int lowest = MaxPercent;
    for (const auto& dispatch : targetDispatchData) {
        lowest = std::min(lowest, dispatch->successRate);
    }
    maxUpCount = std::max(0, MaxPercent - lowest);
    addCostTipsText->SetText(Localize(targetDispatchData.size() > 1 ? "HO_DIS_28_MULTI" : "HO_DIS_63"));
}

// Clears the added steps here and in each order. It doesn't run onChangeCost, so the caller has to
// refresh its own figures.
void AddCostUIPart::Reset() {
    cost = 0;
    add = 0;
    for (const auto& dispatch : targetDispatchData) {
        dispatch->addCostCount = 0;
    }
    UpdateDisp();
}

void AddCostUIPart::UpdateDisp() {
    costText->SetText(std::to_string(cost));
    if (stepText) {
        stepText->SetText(Localize("HO_DIS_14", Format("+{0}", add)));
    }
}

void AddCostUIPart::Step(int delta, bool up) {
    // Only tests whether there is room to move at all; a step that goes too far is cut back in
    // AddCost. With a limit of 30, +5 from 28 ends at 30, and -5 from 3 ends at 0. At either end
    // nothing happens, not even a sound.
    if (up ? add < maxUpCount : add > 0) {
        AddCost(delta);
        UpdateDisp();
    }
}

void AddCostUIPart::OnClickR() {
    Step(1, true);
}

void AddCostUIPart::OnClickRR() {
    Step(5, true);
}

void AddCostUIPart::OnClickL() {
    Step(-1, false);
}

void AddCostUIPart::OnClickLL() {
    Step(-5, false);
}

void AddCostUIPart::AddCost(int delta) {
    // A trial price that leaves the orders untouched, so a refused step has nothing to undo. The
    // count isn't clamped yet, but that doesn't change the price: each ward's steps are capped in
    // GetCalcDispatchCost, and a negative count becomes 0.
    const int total = GetCalcDispatchCost(add + delta, false);
    // The player must be able to pay the base cost and the addition together. The sum is made in
    // 64 bits so that it can't overflow an int.
    if (!DispatchManager::IsCreditEnable(int64_t(baseCost) + total)) {
        Sound().PlaySeCancel();
        // The dialog opens only for a tap; while a button is held, each repeated step would ask
        // for it again.
        if (longPressController.longPressMode() == LongPressMode::None) {
            DispatchManager::OpenCreditWarningDialog();
        }
        return;
    }
    Sound().PlaySeOk();
    add = std::clamp(add + delta, 0, maxUpCount);
    // This second pass writes the steps into the orders. It must come before the callback, whose
    // receiver reads the cost from them.
    cost = GetCalcDispatchCost(add, true);
    const auto changed = onChangeCost;
    changed();
}

// Totals the price of addcount steps over all the orders, and stores each order's share only when
// isSetValue is true. No order gets more steps than it needs to reach MaxPercent: if that is 100,
// then 15 steps for rates of 70 and 90 are 15 and 10, and the total is the table's price for 15
// plus its price for 10.
int AddCostUIPart::GetCalcDispatchCost(int addcount, bool isSetValue) {
    int total = 0;
    for (const auto& dispatch : targetDispatchData) {
        const int steps = std::max(0, std::min(addcount, MaxPercent - dispatch->successRate));
        if (isSetValue) {
            dispatch->addCostCount = steps;
        }
        total += GetAddCostMaster(steps);
    }
    return total;
}

void AddCostUIPart::CostUpToTargetCost(int targetCost) {
    // Finds the largest count whose price doesn't exceed targetCost. If the totals run 0, 100,
    // 200, 300 and the target is 250, it stops at 3 and keeps 2. Stopping at the first excess
    // relies on prices that don't fall as the count grows.
    for (int n = 0; n <= MaxPercent; ++n) {
        if (GetCalcDispatchCost(n, false) > targetCost) {
            break;
        }
        add = n;
    }
    // Once all the orders are capped the total stays flat, so the loop can run on to MaxPercent;
    // this brings the count back to the real limit.
    add = std::min(add, maxUpCount);
    cost = GetCalcDispatchCost(add, true);
    const auto changed = onChangeCost;
    changed();
    UpdateDisp();
}

// The table is asked for the price of the whole count, not for the price of one step.
int AddCostUIPart::GetAddCostMaster(int count) {
    return MasterData().Part<OrderAdditionalCostTables>().GetOrderCalcAdditionalCost(count);
}

int AddCostUIPart::GetAverageSuccess() const {
    // Avoids a division by zero below. The average is cut to a whole number: 71 and 80 give 75.
    if (targetDispatchData.empty()) {
        return 0;
    }
    int sum = 0;
    for (const auto& dispatch : targetDispatchData) {
        sum += dispatch->allSuccessRate();
    }
    return sum / int(targetDispatchData.size());
}

void AddCostWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                               Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    BaseInvasionWindow::Initialize(std::move(info), uiParts, std::move(next), std::move(back), std::move(close));
    SetButtonCallback(Bind([this](bool) { ToConfirm(); }), Bind([this](bool) { StepStack().Pop(*this, Slide::Back); }));
}

void AddCostWindow::OnEnter(const DispatchOrder& data, Slide slide) {
    order = data;
    Enter(slide);
}

void AddCostWindow::ToConfirm() {
    StepStack().Push(*this, *Steps().confirm, order);
}

void AddCostStepWindow::AddCostParts(const char* backKey) {
    dispatchAllInfo = AddPart(uiPartsManager->dispatchInfoConfirmAllTemplate(), {0, 420});
    dispatchSoloInfo = AddPart(uiPartsManager->dispatchInfoConfirmSoloTemplate(), {0, -216});
    addCost = AddPart(uiPartsManager->addCostTemplate(), {0, 163});
    SetTitleText(Localize("HO_DIS_TIT_04"));
    SetButtonText(Localize("HO_INV_COM_28"), Localize(backKey));
}

void AddCostStepWindow::FillForOrder(const DispatchOrder& data, Callback<void()> onChange) {
    // Must come first: it sets the orders and the limit that both branches below use.
    addCost->Initialize(invasionInfo, data, std::move(onChange), data->baseCost);
    // On the way back the credit chosen before is turned into steps again; on a fresh entry the
    // addition starts at zero.
    if (isBackIn) {
        addCost->CostUpToTargetCost(addCost->GetAddCostCredit());
    } else {
        addCost->Reset();
    }
    const auto ward = data->targetWard();
    dispatchSoloInfo->UpdateTargetWard(ward);
    dispatchAllInfo->SetCharaCount(int(data->targetParams.size()), ward ? invasionInfo->GetDispatchCount(*ward) : 0);
    dispatchSoloInfo->UpdateDisp();
}

void AddCostWindow::SetWindow() {
    const auto data = order;
    if (!isInitialized) {
        AddCostParts("HO_DIS_12");
    }
    dispatchSoloInfo->Initialize(invasionInfo, false, false, data, false);
    dispatchSoloInfo->SetCharaListCallback(Bind(&AddCostWindow::OnClickCharaList));
    dispatchAllInfo->SetArea(data->targetWardNum);
    // Includes the helper from the step before. It has to be set before FillForOrder, which on the
    // way back runs OnChangeCost at once, and that reads calcInfo.
    calcInfo = Figures(*data, true);
    // The order takes the figures before FillForOrder, which reads its base cost and success rate
    // to set the limit of steps.
    data->UpdateDispatchCalcInfo(calcInfo);
    FillForOrder(data, Bind(&AddCostWindow::OnChangeCost));
    // Called here as well, because a fresh entry goes through Reset, which doesn't report a
    // change.
    OnChangeCost();
    addCost->UpdateDispatchCost();
    isInitialized = true;
    OnFinishSetWindow();
}

void AddCostWindow::OnChangeCost() {
    const auto data = order;
    data->UpdateDispatchCalcInfo(calcInfo);
    // Each added step counts as one percent on top of the calculated rate: 70 with 15 steps shows
    // 85. Both sums start from the base figures, so repeated changes don't pile up.
    dispatchAllInfo->SetText(calcInfo.time, data->baseCost + data->additionalCostCredit(),
                             calcInfo.successRate + data->addCostCount);
}

void AddCostWindow::OnClickCharaList(Units units) {
    uiPartsManager->OpenCharaListDialog(CharaListType::Dispatch, units,
                                        Bind([this] { uiPartsManager->CloseCharaListDialog(); }));
}

void AddCostWindow::NextButton() {
    // The callbacks capture this copy, so the token goes to the order that was priced even if the
    // window has been given another one by the time the answer comes.
    const auto data = order;
    const auto request = QvApi::Create_order_startpreview(*data);
    if (InGuidedTutorial()) {
        QvApi::Call_order_startpreview_for_tutorial(
            request,
            Bind([this, data](bool success, std::shared_ptr<Response_order_startpreview_for_tutorial> response) {
                if (success) {
                    ApplyOrderStartPreview(*data, *response);
                }
            }));
        return;
    }
    QvApi::Call_order_startpreview(
        request, Bind([this, data](bool success, std::shared_ptr<Response_order_startpreview> response) {
            if (success) {
                ApplyOrderStartPreview(*data, *response);
            }
        }));
}

// Stores what the later steps need, the token for the start and the server's figures for the
// confirmation, and only then moves on.
void AddCostWindow::ApplyOrderStartPreview(DispatchData& data, const OrderStartPreviewResponse& res) {
    data.token = res.orderStartToken;
    invasionInfo->UpdateDispatchPreview(res.invasionInfo);
    invasionInfo->dispatchManager->SetPreviewCalc(res.costCredit, res.successRate, res.returnMinutes,
                                                  data.targetWardNum);
    BaseInvasionWindow::NextButton();
}

// The confirmation.

void ConfirmUIPart::Initialize(bool isRescue) {
    titleText->SetText(Localize(isRescue ? "HO_DIS_64" : "HO_DIS_29"));
    subText->SetText(isRescue ? "" : Localize("HO_DIS_30"));
    // The card is as tall as its lines: a rescue's question stands alone, not above an empty line.
    subText->object().SetActive(!isRescue);
}

void ConfirmWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                               Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    BaseInvasionWindow::Initialize(std::move(info), uiParts, std::move(next), std::move(back), std::move(close));
    SetButtonCallback(Bind([this](bool) { Steps().ToStart(order); }),
                      Bind([this](bool) { StepStack().Pop(*this, Slide::Back); }));
}

void ConfirmWindow::OnEnter(const DispatchOrder& data, Slide slide) {
    order = data;
    Enter(slide);
}

void ConfirmWindow::SetWindow() {
    if (!isInitialized) {
        dispatchAllInfo = AddPart(uiPartsManager->dispatchInfoConfirmAllTemplate(), {0, 420});
        dispatchSoloInfo = AddPart(uiPartsManager->dispatchInfoConfirmSoloTemplate(), {0, 30});
        confirm = AddPart(uiPartsManager->confirmTemplate(), {0, -352});
        SetTitleText(Localize("HO_DIS_TIT_05"));
        SetButtonText(Localize("HO_DIS_31_GO"), Localize("HO_DIS_12"));
    }
    ShowOrderConfirmation(invasionInfo, order, false, *dispatchAllInfo, *dispatchSoloInfo, *confirm,
                          Bind(&ConfirmWindow::OnClickCharaList));
    isInitialized = true;
    OnFinishSetWindow();
}

// Fills the parts of a confirmation from the stored preview and not from a calculation of its own,
// so the order must have been priced just before. The solo part is initialized first, then given
// its ward, and refreshed last. Without a target ward the dispatch count is 0.
void ShowOrderConfirmation(const std::shared_ptr<InvasionInfo>& info, const DispatchOrder& data, bool isRescue,
                           DispatchInfoConfirmAllUIPart& all, DispatchInfoConfirmSoloUIPart& solo,
                           ConfirmUIPart& confirm,
                           Callback<void(std::vector<std::shared_ptr<CharaParam>>)> onCharaList) {
    const DispatchManager& manager = *info->dispatchManager;
    const auto ward = data->targetWard();
    solo.Initialize(info, isRescue, false, data, true);
    solo.SetCharaListCallback(std::move(onCharaList));
    confirm.Initialize(isRescue);
    all.SetArea(data->targetWardNum);
    const auto& preview = manager.GetPreviewCalc();
    solo.UpdateTargetWard(ward);
    all.SetText(preview.time, preview.cost, preview.successRate);
    all.SetCharaCount(int(data->targetParams.size()), ward ? info->GetDispatchCount(*ward) : 0);
    solo.UpdateDisp();
}

void ConfirmWindow::OnClickCharaList(Units units) {
    uiPartsManager->OpenCharaListDialog(CharaListType::Dispatch, units,
                                        Bind([this] { uiPartsManager->CloseCharaListDialog(); }));
}

void ConfirmWindow::NextButton() {
    Sound().PlaySeDecision();
    // Built once for both calls, from an order that must already hold the token of its preview.
    const auto request = QvApi::Create_order_start(*order);
    if (InGuidedTutorial()) {
        QvApi::Call_order_start_for_tutorial(
            request, Bind([this](bool success, std::shared_ptr<Response_order_start_for_tutorial> response) {
                if (!success) {
                    return;
                }
                // The order is applied, and the next step called, before the description list is
                // updated.
                ApplyOrderStart(*response);
                DescriptionPopups::Instance().UpdateServerDescriptionDataList(response->descriptionIds);
            }));
        return;
    }
    QvApi::Call_order_start(request, Bind([this](bool success, std::shared_ptr<Response_order_start> response) {
                                if (success) {
                                    ApplyOrderStart(*response);
                                }
                            }));
}

// Takes over the started orders before the next step is called, so that it finds them in the
// model. The answer may come without a player, in which case the currencies and their display stay
// as they are; otherwise only the coin and the two jewel amounts are copied, and the rest of the
// user's data is left alone.
void ConfirmWindow::ApplyOrderStart(const OrderStartResponse& res) {
    invasionInfo->UpdateDispatch(res.invasionInfo.orders);
    if (res.player) {
        UserData& user = Player().userData;
        user.coin = res.player->coin;
        user.jewel = res.player->jewel;
        user.purchaseJewel = res.player->purchaseJewel;
        UserInfoHub().UpdateUserInfo();
    }
    OnNextCallback();
}

} // namespace drevan
