// The hub's part in the boosts: the shop, its purchase dialogs, and the special boosts that end a dispatch or free a
// ward's units at once.
#include "api/gateway.h"
#include "invasion/boosts/boost_dialogs.h"
#include "invasion/boosts/boost_window.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/server/order_calls.h"
#include "invasion/top/invasion_top.h"
#include "invasion/windows/dispatch_anims.h"
#include "invasion/windows/dispatch_results.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/order_answers.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/page_navigator.h"

namespace drevan {

// The cast gives null when the hub has no such window, and the call then does nothing.
void InvasionContents::TransitBoostWindow(BoostCategory category) {
    if (const auto window = boostListWindow.As<BoostWindow>()) {
        window->TransitBoostWindow(category);
    }
}

void InvasionContents::TransitBoostWindow() {
    if (const auto window = boostListWindow.As<BoostWindow>()) {
        window->TransitBoostWindow();
    }
}

// Without the dialog this returns silently and neither callback is called. The dialog also gets
// two roads of its own: back to the shop, through the TransitBoostWindow without a category, and
// to the caution dialog.
void InvasionContents::OpenUseBoostDialog(std::shared_ptr<InvasionBoostShopData> boostData,
                                          Callback<void(std::shared_ptr<InvasionBoostShopData>)> next,
                                          Callback<void()> back) {
    if (!useBoostDialog) {
        return;
    }
    useBoostDialog->Initialize(std::move(boostData), std::move(next), std::move(back),
                               Bind([this] { TransitBoostWindow(); }), Bind([] { OpenCautionDialog(); }));
    OpenDialog(useBoostDialog);
}

void InvasionContents::OpenUsedBoostInfoDialog(std::shared_ptr<InvasionBoostItemData> boostData,
                                               std::shared_ptr<InvasionBoostShopData> shopData,
                                               Callback<void(std::shared_ptr<InvasionBoostItemData>)> next,
                                               Callback<void()> back) {
    if (!usedBoostInfoDialog) {
        return;
    }
    usedBoostInfoDialog->Initialize(std::move(boostData), std::move(shopData), std::move(next), std::move(back));
    OpenDialog(usedBoostInfoDialog);
}

bool InvasionContents::IsOpenUsedBoostInfoDialog() const {
    return usedBoostInfoDialog && usedBoostInfoDialog->IsOpen();
}

// Opens the purchase dialog that both forced returns below share. When one of the checks fails
// nothing opens, and neither `next` nor `back` is called.
void InvasionContents::OpenUseSpecialBoostDialog(BoostType type,
                                                 Callback<void(const InvasionSpecialBoostItemData&)> next,
                                                 Callback<void()> back) {
    // An event without that boost, or a boost without a price, has nothing to sell.
    const auto boost = invasionInfo->GetSpecialBoostItemData(type);
    if (!boost || boost->costItem.empty() || !specialBoostDialog) {
        return;
    }
    // Stays empty for a type other than these two. ForceReturn leads back to the dispatch list,
    // ForceRescue to the rescue list.
    Callback<void()> shopBack;
    if (type == BoostType::ForceReturn) {
        shopBack = Bind([] { InvasionListWindowBase::ToInvasionList(InvasionListType::Dispatch, Slide::Back); });
    } else if (type == BoostType::ForceRescue) {
        shopBack = Bind([] { InvasionListWindowBase::ToInvasionList(InvasionListType::Rescue, Slide::Back); });
    }
    specialBoostDialog->Initialize(boost, std::move(next), std::move(back), std::move(shopBack),
                                   Bind([] { OpenCautionDialog(); }));
    OpenDialog(specialBoostDialog);
}

// A call while the order list still slides is dropped before the selection changes.
void InvasionContents::OpenForcedReturnDialog(int wardNumber) {
    if (OrderListSliding()) {
        return;
    }
    invasionInfo->SetLastSelectWard(wardNumber);
    OpenUseSpecialBoostDialog(BoostType::ForceReturn, Bind(&InvasionContents::OnClickForceEndNext),
                              Bind([this] { CloseUseSpecialBoostDialog(); }));
}

void InvasionContents::OpenRescueForcedReturnDialog(int wardNumber) {
    // OnClickRescueForceEndNext is given no ward number and reads the model's selection, so the
    // ward has to be set before the dialog can be confirmed.
    invasionInfo->SetLastSelectWard(wardNumber);
    OpenUseSpecialBoostDialog(BoostType::ForceRescue, Bind(&InvasionContents::OnClickRescueForceEndNext),
                              Bind([this] { CloseUseSpecialBoostDialog(); }));
}

void InvasionContents::OnClickForceEndNext(const InvasionSpecialBoostItemData&) {
    // The result's own road asks for it and shows it; the boost's dialog closes once its answer is in.
    dispatchResults->AskForceEndResult(Bind([this] { CheckOpenDialog(); }));
}

// The boost handed in is ignored. The ward comes from the model's selection, and without one no
// call is made.
void InvasionContents::OnClickRescueForceEndNext(const InvasionSpecialBoostItemData&) {
    const auto ward = invasionInfo->GetSelectedWardData();
    if (!ward) {
        return;
    }
    // Kept by value: the answer updates the model, and the animation still has to name the ward
    // that was freed.
    const int wardNumber = ward->wardNumber;
    QvApi::Call_rescue_forceend(
        QvApi::Create_rescue_forceend(*ward),
        Bind([this, wardNumber](bool success, std::shared_ptr<Response_rescue_forceend> res) {
            // A failed call changes nothing here: the model, the items and the open dialog stay as
            // they are.
            if (!success) {
                return;
            }
            // The model takes the answer first, since IsEnableRescueWard below has to judge the
            // wards as the release left them.
            invasionInfo->UpdateInvasionInfo(res->invasionInfo);
            // The item that paid for it leaves the player's items, as every other end does.
            drevan::UpdateUserInfo(res->player, res->items);
            CheckOpenDialog();
            // With wards 2 and 5 holding units and 2 just freed, this is true and the road leads
            // to the rescue list. Had 2 been the only one, it is false and the road leads to the
            // invasion's top.
            const bool othersHeld = invasionInfo->IsEnableRescueWard();
            if (!rescueAnim) {
                // The cast to void drops ToInvasionList's result, because both arms of the
                // conditional need the same type.
                othersHeld ? void(InvasionListWindowBase::ToInvasionList(InvasionListType::Rescue, Slide::Forward))
                           : InvasionTop::ToInvasionTop();
                return;
            }
            rescueAnim->SetWard(wardNumber);
            rescueAnim->Play();
            // Where to go was settled when the answer came and is carried by value, so a later
            // change to the model doesn't alter where the animation leads.
            rescueAnim->SetData(Bind([othersHeld] {
                if (othersHeld) {
                    InvasionListWindowBase::ToInvasionList(InvasionListType::Rescue, Slide::Forward);
                } else {
                    InvasionTop::ToInvasionTop();
                }
            }));
        }));
}

} // namespace drevan
