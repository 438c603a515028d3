// The hub's part in the road of a dispatch: the ways in to its steps and to the collection of its result.
#include "assets/sound/sound_manager.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/lists/invasion_order_list_window.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/server/order_calls.h"
#include "invasion/windows/dispatch_anims.h"
#include "invasion/windows/dispatch_results.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/order_answers.h"
#include "invasion/windows/result_multi_list_window.h"
#include "ui/pages/page_navigator.h"

#include "invasion/multi/multi_dispatch_windows.h"
#include "invasion/windows/chara_select_window.h"
#include "invasion/windows/dispatch_check_window.h"
#include "invasion/windows/dispatch_step_windows.h"
#include "invasion/windows/ward_select_window.h"
#include "ui/pages/modes/dispatch.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

// Gathers the windows of a dispatch in one DispatchSteps record, then hands each of them the
// model, the hub and that shared record. A window the hub lacks stays null in the record and is
// passed over in the wiring.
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
    // `closeButton` is taken by value, so each call moves from its own copy and `close` can serve
    // several steps. The two empty callbacks are next and back; the steps get the shared record
    // through SetSteps instead.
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
    // The check window alone gets no close callback.
    wire(steps->check, {});
}

void InvasionContents::TransitDispatch() {
    StartDispatchStep(dispatchSteps->wardSelect, {});
}

// The ward comes from the model's selection, so one has to be selected before this is called.
// TransitDispatch starts without any data.
void InvasionContents::TransitDispatchCheck() {
    StartDispatchStep(dispatchSteps->check, invasionInfo->GetSelectedWardData());
}

void InvasionContents::TransitDispatchResult() {
    dispatchResults->TransitDispatchResult();
}

void InvasionContents::UpdateUserInfo(const std::optional<UserData>& player, const ServerItemList& items) {
    // The qualified name reaches the free function. Unqualified, the call would find this member
    // again and recurse without end.
    drevan::UpdateUserInfo(player, items);
}

void InvasionContents::ClearQuestBanners() {
    if (newInfoListDialog) {
        newInfoListDialog->ClearQuestBanner();
    }
}

// Acts by the state of the ward's order: a finished one leads to its result, a started one to the
// offer to cancel it. In any other state the ward just becomes the selection.
void InvasionContents::SelectWard(int wardNumber) {
    invasionInfo->SetLastSelectWard(wardNumber);
    const auto ward = invasionInfo->GetSelectedWardData();
    if (!ward) {
        return;
    }
    // Finish is tested first, so an order that answers to both states goes to its result and isn't
    // offered for cancelling.
    if (ward->dispatchStatus.IsFinishOrder()) {
        dispatchResults->TransitDispatchResult();
    } else if (ward->dispatchStatus.IsStartOrder() && dispatchSteps->check && !OrderListSliding()) {
        // The check window's own cancel, offered from the row; once called off the list shows what is left.
        dispatchSteps->check->OpenDispatchCancel(ward, Bind([this] {
                                                     CheckOpenDialog();
                                                     InvasionListWindowBase::ToInvasionList(InvasionListType::Dispatch,
                                                                                            Slide::Forward);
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
    // Reached only after the level check, so a refused ward leaves the selection and the order's
    // target as they were.
    invasionInfo->SetLastSelectWard(wardNumber);
    const auto order = invasionInfo->dispatchManager->GetDispatchData();
    order->targetWardNum = wardNumber;
    StartDispatchStep(dispatchSteps->charaSelect, order);
}

// Asks for the helpers first and enters the cost step from the answer. `datas` is captured by
// value, as the caller's vector may be gone by then.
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
                                 // The test above guarantees a first helper; front() on an empty
                                 // list would be undefined. That one helper is handed over with
                                 // the whole set of orders, and this has to happen before the step
                                 // below is given the manager's data.
                                 manager.SetMultiDispatchData(datas, response->helpers.front());
                                 StartDispatchStep(dispatchSteps->multiAddCost, manager.GetMultiDispatchData());
                             }));
}

// Works as a toggle: called while the dialog is open, it closes it by the back key's road and
// drops the new time and callbacks. Both callbacks are called without a test, so the caller has to
// pass both.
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
    // Either button calls its callback with false first and closes the dialog after it.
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
        // Only the back key counts as an answer. For another reason `back` isn't called, and
        // CloseFromLayer does the closing in both cases.
        if (reason == LayerDialog::CloseReason::BackKey) {
            back(false);
        }
        CloseFromLayer(shown, reason);
    }));
}

} // namespace drevan
