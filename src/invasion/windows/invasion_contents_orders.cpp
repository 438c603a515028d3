// The hub's part in the road of a dispatch: the way in to its steps, the collection of its result, its cancel.
#include "api/time/time_manager.h"
#include "assets/sound/sound_manager.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/lists/invasion_order_list_window.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/server/order_calls.h"
#include "invasion/windows/dispatch_anims.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/order_answers.h"
#include "ui/guides/description_popups.h"
#include "ui/pages/page_navigator.h"

#include "invasion/multi/multi_dispatch_windows.h"
#include "invasion/windows/chara_select_window.h"
#include "invasion/windows/dispatch_check_window.h"
#include "invasion/windows/dispatch_step_windows.h"
#include "invasion/windows/result_multi_list_window.h"
#include "invasion/windows/result_windows.h"
#include "invasion/windows/ward_select_window.h"
#include "shell/shared_objects_user_info.h"
#include "ui/pages/modes/dispatch.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

// Whether the server's clock, in its last answer, had reached the ends of these wards' orders.
bool ServerSawEnds(const InvasionInfo& info, const std::vector<int>& wards) {
    return std::ranges::all_of(wards, [&](int number) {
        const auto ward = info.GetWardByNumber(number);
        return !ward || ward->dispatchStatus.orderEndDate <= TimeManager::GetLastApiTime();
    });
}

void ShowFooter(bool shown) {
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().SetFooterActive(shown);
    }
}

bool InGuidedTutorial() {
    return DescriptionPopups::IsExist() && DescriptionPopups::Instance().IsTutorialFromDescription();
}

} // namespace

void InvasionContents::WireDispatchSteps(Callback<void()> close) {
    const Ref<InvasionContents> self = this;
    auto steps = std::make_shared<DispatchSteps>();
    steps->wardSelect = wardSelectWindow;
    steps->charaSelect = charaSelectWindow;
    steps->friendSelect = friendSelectWindow;
    steps->addCost = addCostWindow;
    steps->confirm = confirmWindow;
    // Several wards at once only once their windows are there.
    steps->multiWardSelect = multiWardSelectWindow.As<MultiWardSelectWindow>();
    steps->multiAddCost = multiAddCostWindow.As<MultiAddCostWindow>();
    steps->multiConfirm = multiConfirmWindow.As<MultiConfirmWindow>();
    steps->check = dispatchCheckWindow.As<DispatchCheckWindow>();
    steps->startAnim = dispatchStartAnim;
    steps->info = invasionInfo;
    steps->hub = self;
    dispatchSteps = steps;
    const auto wire = [&](const auto& step, Callback<void()> closeButton) {
        if (step) {
            step->Initialize(invasionInfo, self, {}, {}, std::move(closeButton));
            step->SetSteps(steps);
        }
    };
    wire(steps->wardSelect, close);
    wire(steps->charaSelect, close);
    wire(steps->friendSelect, close);
    wire(steps->addCost, close);
    wire(steps->confirm, close);
    wire(steps->multiWardSelect, close);
    wire(steps->multiAddCost, close);
    wire(steps->multiConfirm, close);
    wire(steps->check, {});
    charaSelectWindow->SetData(Bind([](Callback<void()> callback) { ToSortFilter(std::move(callback)); }));
}

void InvasionContents::TransitDispatch() {
    StartDispatchStep(dispatchSteps->wardSelect, {});
}

void InvasionContents::TransitDispatchCheck() {
    StartDispatchStep(dispatchSteps->check, invasionInfo->GetSelectedWardData());
}

void InvasionContents::WhenOrdersOver(std::vector<int> wards, Callback<void()> then) {
    // A row offers its result by this client's clock, which runs on from the server's last answer: left in the
    // background, or drifting, it can run ahead, and the server refuses a result that it does not see over yet. Unless
    // the server's own clock has passed the ends already, its state is asked first, which sets the clock right; a
    // ward still under way then counts down again.
    if (ServerSawEnds(*invasionInfo, wards)) {
        then();
        return;
    }
    QvApi::Call_login_invasion(
        QvApi::Create_login_invasion(),
        Bind([this, wards, then](bool success, std::shared_ptr<Response_invasion_login> response) {
            if (!success) {
                return;
            }
            UpdateResult(*invasionInfo, {}, response->invasionInfo);
            const bool over = std::ranges::all_of(wards, [&](int number) {
                const auto ward = invasionInfo->GetWardByNumber(number);
                return ward && ward->dispatchStatus.IsFinishOrder();
            });
            if (over) {
                then();
                return;
            }
            if (const auto list = _orderListWindow.As<InvasionOrderListWindow>()) {
                for (const int number : wards) {
                    list->ResetList(number);
                }
            }
        }));
}

void InvasionContents::TransitDispatchResult() {
    const auto ward = invasionInfo->GetSelectedWardData();
    if (!ward) {
        return;
    }
    WhenOrdersOver({ward->wardNumber}, Bind([this] { AskDispatchResult(); }));
}

void InvasionContents::AskDispatchResult() {
    const auto ward = invasionInfo->GetSelectedWardData();
    if (!ward) {
        return;
    }
    if (InGuidedTutorial()) {
        QvApi::Call_order_result_for_tutorial(
            QvApi::Create_order_result(*ward),
            Bind([this](bool success, std::shared_ptr<Response_order_result_for_tutorial> response) {
                if (!success) {
                    return;
                }
                DescriptionPopups::Instance().UpdateServerDescriptionDataList(response->descriptionIds);
                DispatchEndProcess(*response);
            }));
        return;
    }
    QvApi::Call_order_result(QvApi::Create_order_result(*ward),
                             Bind([this](bool success, std::shared_ptr<Response_order_result> response) {
                                 if (!success) {
                                     return;
                                 }
                                 DispatchEndProcess(*response);
                             }));
}

void InvasionContents::DispatchEndProcess(const Response_order_result& res) {
    UpdateOrderResult(res);
    UpdateUserInfo(res.player, res.items);
}

void InvasionContents::UpdateOrderResult(const Response_order_result& res) {
    UpdateResult(*invasionInfo, res.player, res.invasionInfo);
    Units before = BeforeUnits(res.orderResult);
    Player().SetUnitList(res.units);
    const DispatchResult result =
        DispatchResult::Of(invasionInfo->GetSelectedWardData(), res.orderResult, std::move(before), false);
    ShowFooter(false);
    if (result.GetSuccessStatus() == DipatchResultStatus::Failed) {
        if (const auto failed = resultFailedPointWindow.As<ResultFailedPointWindow>()) {
            failed->ToFinishFailed(result);
        }
    } else if (const auto point = resultPointWindow.As<ResultPointWindow>()) {
        point->ToFinishSuccess(result);
    }
}

void InvasionContents::UpdateUserInfo(const std::optional<UserData>& player, const ServerItemList& items) {
    if (player) {
        UserData& shared = Player().userData;
        shared.coin = player->coin;
        shared.jewel = player->jewel;
        shared.purchaseJewel = player->purchaseJewel;
        UserInfoHub().UpdateUserInfo();
    }
    Player().SetItemList(items);
}

void InvasionContents::PlayEndAnim(int wardNumber, Callback<void()> then) {
    dispatchEndAnim->SetWard(wardNumber);
    Sound().PlaySe(SeId::SE_INV_02);
    SetEventSystem(false);
    dispatchEndAnim->Play();
    dispatchEndAnim->SetData(std::move(then));
}

void InvasionContents::TransitDispatchMultiResult(const std::vector<int>& wardNumberList) {
    WhenOrdersOver(wardNumberList, Bind([this, wardNumberList] { AskDispatchMultiResult(wardNumberList); }));
}

void InvasionContents::AskDispatchMultiResult(const std::vector<int>& wardNumberList) {
    QvApi::Call_order_multi_result(Request_order_multi_result(invasionInfo->GetInvasionId(), wardNumberList),
                                   Bind([this](bool success, std::shared_ptr<Response_order_multi_result> response) {
                                       if (!success) {
                                           return;
                                       }
                                       UpdateOrderMultiResult(*response);
                                   }));
}

void InvasionContents::UpdateOrderMultiResult(const Response_order_multi_result& res) {
    UpdateResult(*invasionInfo, res.player, res.invasionInfo);
    const MultiDispatchResult results{res.orderResults, Player().CharaParamList()};
    Player().SetUnitList(res.units);
    ShowFooter(false);
    if (const auto list = resultMultiWindow.As<ResultMultiListWindow>()) {
        list->ToMultiFinish(results);
    }
    UpdateUserInfo(res.player, res.items);
}

void InvasionContents::ClearQuestBanners() {
    if (newInfoListDialog) {
        newInfoListDialog->ClearQuestBanner();
    }
}

void InvasionContents::SelectWard(int wardNumber) {
    invasionInfo->SetLastSelectWard(wardNumber);
    const auto ward = invasionInfo->GetSelectedWardData();
    if (!ward) {
        return;
    }
    if (ward->dispatchStatus.IsFinishOrder()) {
        TransitDispatchResult();
    } else if (ward->dispatchStatus.IsStartOrder() && dispatchSteps->check &&
               (!_orderListWindow || _orderListWindow->IsFinishTween())) {
        // The check window's own cancel, offered from the row; once called off the list shows what is left.
        dispatchSteps->check->OpenDispatchCancel(ward, Bind([this] {
                                                     CheckOpenDialog();
                                                     InvasionListWindowBase::ToInvasionList(
                                                         *this, InvasionListType::Dispatch, Slide::Forward);
                                                 }));
    }
}

void InvasionContents::OpenWardCharaSelect(int wardNumber) {
    // A ward whose level the tables lack has no figures and no unit limit: nobody is sent there.
    const auto ward = invasionInfo->GetWardByNumber(wardNumber);
    if (!ward || !DispatchManager::HasOrderLevel(*ward)) {
        Sound().PlaySeCancel();
        DispatchManager::OpenWarningDialog("HO_DIS_NO_LEVEL");
        return;
    }
    invasionInfo->SetLastSelectWard(wardNumber);
    const auto order = invasionInfo->dispatchManager->GetDispatchData();
    order->targetWardNum = wardNumber;
    StartDispatchStep(dispatchSteps->charaSelect, order);
}

void InvasionContents::SelectMultiWardChara(const std::vector<std::shared_ptr<DispatchData>>& datas) {
    QvApi::Call_order_helper(QvApi::Create_order_helper(false),
                             Bind([this, datas](bool success, std::shared_ptr<Response_order_helper> response) {
                                 if (!success) {
                                     return;
                                 }
                                 // No helper to take along: the player stays on the list, which says why.
                                 if (response->helpers.empty()) {
                                     Sound().PlaySeCancel();
                                     DispatchManager::OpenWarningDialog("HO_DIS_NO_HELPER");
                                     return;
                                 }
                                 DispatchManager& manager = *invasionInfo->dispatchManager;
                                 manager.helpers = response->helpers;
                                 manager.SetMultiDispatchData(datas, response->helpers.front());
                                 StartDispatchStep(dispatchSteps->multiAddCost, manager.GetMultiDispatchData());
                             }));
}

void InvasionContents::OpenDispatchFailedDialog(int escapeUtcTime, Callback<void(bool)> next,
                                                Callback<void(bool)> back) {
    const auto dialog = dispatchFailedDialog.As<DispatchFailedDialog>();
    if (!dialog) {
        return;
    }
    if (dialog->IsOpen()) {
        dialog->OnBackkeyClose();
        return;
    }
    dialog->Initialize(escapeUtcTime, Bind([this, next, dialog] {
                           next(false);
                           CloseDialog(*dialog);
                       }),
                       Bind([this, back, dialog] {
                           back(false);
                           CloseDialog(*dialog);
                       }));
    OpenDialog(dialog);
    // Its back key is its back button, from the stack's layer as from its window.
    dialog->SetLayerClose(Bind([this, back](BaseInvasionDialog& shown, LayerDialog::CloseReason reason) {
        if (reason == LayerDialog::CloseReason::BackKey) {
            back(false);
        }
        CloseFromLayer(shown, reason);
    }));
}

} // namespace drevan
