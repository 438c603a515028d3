/*
 * Runs the steps that send several dispatches at once: choosing wards, adding credit and
 * confirming. The first window collects one dispatch per ward and hands the plan to the
 * DispatchManager; the later ones receive it as orders when they are pushed on the step stack.
 * Each NextButton asks the server first and moves on only when the call succeeds, so a failure
 * leaves the player on the same step. The manager also carries the helpers and the preview result
 * from one step to the next.
 */
#include "invasion/multi/multi_dispatch_windows.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/server/order_calls.h"
#include "invasion/top/invasion_top.h"
#include "invasion/windows/dispatch_info_parts.h"
#include "invasion/windows/dispatch_step_windows.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/ward_select_window.h"
#include "results/friends/friend_calls.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_user_info.h"
#include "units/party/friend_data.h"
#include "units/player/player_data.h"

namespace drevan {

// Both sprites may be left unset; ChangeButtonUI then tints the button instead.
SCHEMA(MultiWardSelectWindow, OPTIONAL_FIELDS(buttonEnableSprite, buttonDisableSprite));
SCHEMA(MultiAddCostWindow);
SCHEMA(MultiConfirmWindow);

// The wards.

void MultiWardSelectWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                                       Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    BaseInvasionWindow::Initialize(std::move(info), uiParts, std::move(next), std::move(back), std::move(close));
    // Set after the base call, which is given next and back too, so that the steps chosen here are
    // the ones that stand.
    SetButtonCallback(Bind([this](bool) { ToMultiAddCost(); }), Bind([](bool) { InvasionTop::ToInvasionTop(); }));
}

void MultiWardSelectWindow::ToMultiAddCost() {
    // Reads the plan back from the manager, so NextButton must have stored it there before this
    // runs.
    StepStack().Push(*this, *Steps().multiAddCost, invasionInfo->dispatchManager->GetMultiDispatchData());
}

void MultiWardSelectWindow::Open() {
    BaseInvasionWindow::Open();
    HideFooter();
}

void MultiWardSelectWindow::SetWindow() {
    uiPartsManager->StartRoutine(Create());
}

Routine MultiWardSelectWindow::Create() {
    // The parts are built once and kept. What follows this block runs at each opening and only
    // refreshes them.
    if (!isInitialized) {
        mapImage = InvasionContents::InstantiateUIPart(uiPartsManager->mapImageTemplate(), PartsParent());
        mapImage->Initialize(invasionInfo);
        mapImage->SetPosition({0, 260});
        // Drawn a little smaller, as on the rescue's ward select, so that it stays clear of the title.
        mapImage->SetScale({0.8f, 0.8f});
        wardSituation = AddPart(uiPartsManager->wardSituationTemplate(), {0, -280});
        SetTitleText(Localize("HO_DIS_TIT_01"));
        SetButtonText(Localize("HO_DIS_11"), Localize("HO_DIS_12"));
        SetWardSymbol(false, "");
        wardSituation->SetOnChangeCallback(Bind(&MultiWardSelectWindow::UpdateWindow));
        isInitialized = true;
    }
    wardSituation->Initialize(false, InvasionUnitState::None);
    wardSituation->SetButtonCallback({}, {}, Bind(&MultiWardSelectWindow::AddSelectWardData));
    // A fresh entry starts with an empty plan, while a return from a later step keeps the wards
    // already chosen. ChangeButtonUI reads the plan, so the clearing has to come before it.
    if (!isBackIn) {
        multiDispatchDic.clear();
        mapImage->ClearMapStatus();
    }
    const std::string bonus = invasionInfo->GetInvasionBonusText();
    // Without a bonus the line shows a fixed text in its place.
    mapImage->SetText(Localize("HO_INV_COM_08", bonus.empty() ? Localize("HO_DIS_49") : bonus));
    wardSituation->ForceUpdate();
    ChangeButtonUI();
    OnFinishSetWindow();
    // Nothing above waits. The co_return is what makes this function a coroutine that StartRoutine
    // can take.
    co_return;
}

void MultiWardSelectWindow::UpdateWindow(std::shared_ptr<WardData> ward) {
    // AddSelectWardData acts on this ward. It may be null, in which case the map keeps its last
    // selection and a press is refused.
    selectWard = ward;
    wardSituation->UpdateWardData(ward);
    ShowTicks();
    if (ward) {
        mapImage->OnChangeSelect(*ward);
    }
}

DispatchDataList MultiWardSelectWindow::Planned() const {
    DispatchDataList planned;
    for (const auto& [number, dispatch] : multiDispatchDic) {
        planned.push_back(dispatch);
    }
    return planned;
}

void MultiWardSelectWindow::ShowTicks() {
    std::vector<int> numbers;
    for (const auto& [number, dispatch] : multiDispatchDic) {
        numbers.push_back(number);
    }
    mapImage->UpdateMapStatus(numbers);
}

void MultiWardSelectWindow::AddSelectWardData() {
    // A ward that cannot take an order now leaves the plan unchanged.
    if (!selectWard || !selectWard->IsOrderReady()) {
        Sound().PlaySeCancel();
        ShowTicks();
        return;
    }
    // One button both adds and removes. erase returns 1 if the ward was planned, and then the
    // block is skipped; 0 means that it was not, so a dispatch is made for it. Pressing twice on
    // ward 7 therefore adds it and takes it out again.
    if (multiDispatchDic.erase(selectWard->wardNumber) == 0) {
        // The dispatches planned so far are passed along, so that the automatic choice can take
        // them into account.
        const auto dispatch = DispatchManager::CreateAutoDispatchData(*selectWard, Planned());
        // Without a dispatch there is no reason to read, so Unit is given. A dispatch without
        // targets brings its own reason. Either way the plan and the button stay as they were.
        if (!dispatch || dispatch->targetParams.empty()) {
            Sound().PlaySeCancel();
            DispatchManager::OpenMemberWarningDialog(dispatch ? dispatch->failureReason
                                                              : DispatchData::FailureReason::Unit);
            return;
        }
        multiDispatchDic[selectWard->wardNumber] = dispatch;
    }
    Sound().PlaySeOk();
    ShowTicks();
    ChangeButtonUI();
}

void MultiWardSelectWindow::ChangeButtonUI() {
    if (!basicWindowPart || !basicWindowPart->nextButton) {
        return;
    }
    const bool enable = !multiDispatchDic.empty();
    // It stays pressable, so that a press without wards is answered.
    if (const auto image = basicWindowPart->nextButton->GetComponent<Image>()) {
        if (const auto& sprite = enable ? buttonEnableSprite : buttonDisableSprite) {
            image->SetSprite(sprite);
        } else {
            image->SetTint(enable ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.55f, 1));
        }
    }
}

void MultiWardSelectWindow::NextButton() {
    if (multiDispatchDic.empty()) {
        Sound().PlaySeCancel();
        return;
    }
    // The helpers are fetched before the step changes. On failure the window stays open with the
    // chosen wards intact.
    QvApi::Call_order_helper(QvApi::Create_order_helper(false),
                             Bind([this](bool success, std::shared_ptr<Response_order_helper> response) {
                                 if (!success) {
                                     return;
                                 }
                                 DispatchManager& manager = *invasionInfo->dispatchManager;
                                 manager.helpers = response->helpers;
                                 // Without a helper on offer they go alone.
                                 const auto helper = response->helpers.empty() ? nullptr : response->helpers.front();
                                 // Planned() is read when the answer arrives, not when the button
                                 // was pressed. The plan must be in the manager before the base
                                 // NextButton runs, because ToMultiAddCost fetches it from there.
                                 manager.SetMultiDispatchData(Planned(), helper);
                                 Sound().PlaySeOk();
                                 BaseInvasionWindow::NextButton();
                             }));
}

// The added credit.

void MultiAddCostWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                                    Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    BaseInvasionWindow::Initialize(std::move(info), uiParts, std::move(next), std::move(back), std::move(close));
    // Back leads to the dispatch list, not to the ward choice.
    SetButtonCallback(Bind([this](bool) { ToMultiConfirm(); }), Bind([](bool isBackIn) {
                          InvasionListWindowBase::ToInvasionList(InvasionListType::Dispatch, SlideOf(isBackIn));
                      }));
}

void MultiAddCostWindow::OnEnter(const DispatchDataList& data, Slide slide) {
    // SetWindow builds the display from orders, so they are stored before Enter.
    orders = data;
    Enter(slide);
}

void MultiAddCostWindow::ToMultiConfirm() {
    StepStack().Push(*this, *Steps().multiConfirm, orders);
}

void MultiAddCostWindow::Open() {
    BaseInvasionWindow::Open();
    HideFooter();
    Marquee::Set(Localize("HO_DIS_TIT_20"));
}

void MultiAddCostWindow::SetWindow() {
    DispatchManager& manager = *invasionInfo->dispatchManager;
    if (!isInitialized) {
        AddCostParts("HO_DIS_12");
        isInitialized = true;
    }
    const auto wards = DispatchInfoConfirmSoloUIPart::TargetWards(orders);
    dispatchSoloInfo->Initialize(invasionInfo, false, true, orders, false);
    dispatchSoloInfo->SetWardChangeCallback(Bind(&MultiAddCostWindow::OnChangeCost));
    dispatchSoloInfo->SetCharaListCallback(Bind(&MultiAddCostWindow::OnClickCharaList));
    // Taken before addCost is set up, which needs the base cost of all the orders together.
    multiDispatchInfo = manager.GetMultiDispatchInfo();
    addCost->Initialize(invasionInfo, orders, Bind(&MultiAddCostWindow::OnChangeCost), multiDispatchInfo.allBaseCost);
    // On a return the credit added earlier is applied again. A fresh entry shows the wards of the
    // new orders and starts without added credit.
    if (isBackIn) {
        addCost->CostUpToTargetCost(addCost->GetAddCostCredit());
    } else {
        dispatchSoloInfo->UpdateTargetWard(wards);
        addCost->Reset();
    }
    // Called after both branches so that the totals include the credit just set. It also renews
    // multiDispatchInfo, which the head count below reads.
    OnChangeCost();
    dispatchAllInfo->SetCharaCount(multiDispatchInfo.charaCount, int(Player().CharaParamList().size()));
    dispatchAllInfo->SetMulti(int(wards.size()));
    dispatchSoloInfo->UpdateDisp();
    OnFinishSetWindow();
}

void MultiAddCostWindow::OnChangeCost() {
    // There is nothing to refresh until the part with the totals exists.
    if (!dispatchAllInfo) {
        return;
    }
    // Fetched anew, since the copy in the field predates the change of credit. The cast below
    // drops any fraction of the rate, so 87.9 would show as 87.
    multiDispatchInfo = invasionInfo->dispatchManager->GetMultiDispatchInfo();
    dispatchAllInfo->SetText(0, multiDispatchInfo.allCost, int(multiDispatchInfo.successRate));
    dispatchSoloInfo->UpdateDisp();
}

void MultiAddCostWindow::OnClickCharaList(Units units) {
    uiPartsManager->OpenCharaListDialog(CharaListType::Dispatch, units,
                                        Bind([this] { uiPartsManager->CloseCharaListDialog(); }));
}

void MultiAddCostWindow::NextButton() {
    QvApi::Call_multiorder_startpreview(
        QvApi::Create_multiorder_startpreview(orders),
        Bind([this](bool success, std::shared_ptr<Response_multiorder_startpreview> response) {
            if (!success) {
                return;
            }
            // One token covers the whole batch. It has to be on each order before the confirmation
            // opens, because that window builds its start request from these same orders.
            for (const auto& entry : orders) {
                entry->token = response->orderStartToken;
            }
            invasionInfo->UpdateDispatchPreview(response->invasionInfo);
            // Stored before moving on: MultiConfirmWindow::SetWindow shows the cost and success
            // rate from this result.
            invasionInfo->dispatchManager->SetMultiPreviewCalc(response->orderResults);
            Sound().PlaySeOk();
            BaseInvasionWindow::NextButton();
        }));
}

// The confirmation.

void MultiConfirmWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                                    Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    BaseInvasionWindow::Initialize(std::move(info), uiParts, std::move(next), std::move(back), std::move(close));
    // Next goes on to the start step, but NextButton calls it only after the server has accepted
    // the orders. Back returns to the window below on the stack.
    SetButtonCallback(Bind([this](bool) { Steps().ToStart(nullptr); }),
                      Bind([this](bool) { StepStack().Pop(*this, Slide::Back); }));
}

void MultiConfirmWindow::OnEnter(const DispatchDataList& data, Slide slide) {
    // As in the credit window, orders must be in place before Enter, because SetWindow reads them.
    orders = data;
    Enter(slide);
}

void MultiConfirmWindow::ToMultiFriendWindow() {
    StepStack().Push(*this, *Steps().friendSelect, HelperChoice{});
}

void MultiConfirmWindow::SetWindow() {
    DispatchManager& manager = *invasionInfo->dispatchManager;
    if (!isInitialized) {
        dispatchAllInfo = AddPart(uiPartsManager->dispatchInfoConfirmAllTemplate(), {0, 420});
        dispatchSoloInfo = AddPart(uiPartsManager->dispatchInfoConfirmMultiTemplate(), {0, -6.5f});
        confirm = AddPart(uiPartsManager->confirmTemplate(), {0, -390});
        SetTitleText(Localize("HO_DIS_TIT_05"));
        SetButtonText(Localize("HO_DIS_31_GO"), Localize("HO_DIS_12"));
        isInitialized = true;
    }
    const auto wards = DispatchInfoConfirmSoloUIPart::TargetWards(orders);
    dispatchSoloInfo->Initialize(invasionInfo, false, true, orders, true);
    dispatchSoloInfo->SetCharaListCallback(Bind(&MultiConfirmWindow::OnClickCharaList));
    dispatchSoloInfo->SetChangeFriendCallback(Bind(&MultiConfirmWindow::OnClickFriendChange));
    confirm->Initialize(false);
    multiDispatchInfo = manager.GetMultiDispatchInfo();
    dispatchAllInfo->SetCharaCount(multiDispatchInfo.charaCount, int(Player().CharaParamList().size()));
    // The cost and the rate come from the server's preview. The manager's own figures supply only
    // the head count here.
    const auto& preview = manager.GetPreviewCalc();
    dispatchAllInfo->SetText(0, preview.cost, preview.successRate);
    dispatchAllInfo->SetMulti(int(wards.size()));
    // Done at each opening, unlike in the credit window, where a return skips it.
    dispatchSoloInfo->UpdateTargetWard(wards);
    dispatchSoloInfo->UpdateDisp();
    OnFinishSetWindow();
}

void MultiConfirmWindow::OnClickCharaList(Units units) {
    uiPartsManager->OpenCharaListDialog(CharaListType::Dispatch, units,
                                        Bind([this] { uiPartsManager->CloseCharaListDialog(); }));
}

void MultiConfirmWindow::NextButton() {
    Sound().PlaySeDecision();
    // Nothing local changes until the server accepts the orders; on failure the window stays as it
    // is and the player can press again.
    QvApi::Call_multiorder_start(QvApi::Create_multiorder_start(orders),
                                 Bind([this](bool success, std::shared_ptr<Response_multiorder_start> res) {
                                     if (!success) {
                                         return;
                                     }
                                     // The accepted orders are taken over before OnNextCallback,
                                     // so that the next step finds them in place.
                                     invasionInfo->UpdateDispatch(res->invasionInfo.orders);
                                     // The player record is optional in the answer. Without it the
                                     // balances keep their old values; with it, all three are set
                                     // before UpdateUserInfo runs.
                                     if (res->player) {
                                         UserData& user = UserInfoHub().UserInfoData();
                                         user.coin = res->player->coin;
                                         user.jewel = res->player->jewel;
                                         user.purchaseJewel = res->player->purchaseJewel;
                                         UserInfoHub().UpdateUserInfo();
                                     }
                                     OnNextCallback();
                                 }));
}

void MultiConfirmWindow::OnClickFriendChange() {
    Sound().PlaySeOk();
    // Two requests run in turn, first the helpers and then the friend list. The second starts only
    // when the first has succeeded, and a failure in either leaves the confirmation open.
    QvApi::Call_order_helper(QvApi::Create_order_helper(false),
                             Bind([this](bool success, std::shared_ptr<Response_order_helper> response) {
                                 if (!success) {
                                     return;
                                 }
                                 invasionInfo->dispatchManager->helpers = response->helpers;
                                 UpdateFriend();
                             }));
}

void MultiConfirmWindow::UpdateFriend() {
    QvApi::Call_friend_getList({}, Bind([this](bool success, std::shared_ptr<Response_friend_getList> response) {
                                   if (!success) {
                                       return;
                                   }
                                   // The friend window is pushed only now, when both the helpers
                                   // and the friend list have been stored.
                                   Player().FriendListData = response->Lists();
                                   ToMultiFriendWindow();
                               }));
}

} // namespace drevan
