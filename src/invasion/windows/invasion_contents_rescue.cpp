// The hub's part in a rescue: its pages, the result it brings at once, and its show.
#include "assets/sound/sound_manager.h"
#include "invasion/boosts/boost_data.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/server/order_calls.h"
#include "invasion/windows/dispatch_anims.h"
#include "invasion/windows/invasion_contents.h"
#include "ui/pages/modes/dispatch.h"
#include "units/player/player_data.h"

namespace drevan {

void InvasionContents::ToRescueWardSelect(bool isBackIn) {
    ShowWindow(rescueWardSelectWindow, isBackIn, transit::Home_DispatchRescueWardSelect);
}

void InvasionContents::ToRescueCharaSelect(bool isBackIn) {
    ShowWindow(rescueCharaSelectWindow, isBackIn, transit::Home_DispatchRescueCharaSelect);
}

void InvasionContents::ToRescueAddCost(bool isBackIn) {
    ShowWindow(rescueAddCostWindow, isBackIn, transit::Home_DispatchRescueAddCost);
}

void InvasionContents::ToRescueConfirm(bool isBackIn) {
    ShowWindow(rescueConfirmWindow, isBackIn, transit::Home_DispatchRescueConfirm);
}

void InvasionContents::ToRescueResultPoint(bool isBackIn) {
    ShowWindow(rescueResultPointWindow, isBackIn, transit::Home_DispatchRescueResultPoint);
}

void InvasionContents::ToRescueResultExp(bool isBackIn) {
    ShowWindow(rescueResultExpWindow, isBackIn, transit::Home_DispatchRescueResultExp);
}

void InvasionContents::ToRescueResultFailedPoint(bool isBackIn) {
    ShowWindow(rescueResultFailedPointWindow, isBackIn, transit::Home_DispatchRescueFailedPoint);
}

void InvasionContents::ToRescueResultFailedExp(bool isBackIn) {
    ShowWindow(rescueResultFailedExpWindow, isBackIn, transit::Home_DispatchRescueFailedExp);
}

void InvasionContents::OpenCaptureCharaSelect(int wardNumber) {
    if (const auto ward = invasionInfo->GetWardByNumber(wardNumber)) {
        OpenCharaListDialog(CharaListType::Jailed, ward->dispatchStatus.GetJailedUnits(), Bind([this] {
                                CloseCharaListDialog();
                                ToInvasionList_Rescue(true);
                            }));
    }
}

void InvasionContents::OpenRescueChara(const Units& units) {
    OpenCharaListDialog(CharaListType::Return, units, Bind([this] { CloseCharaListDialog(); }));
}

void InvasionContents::OpenRescueCharaSelect(int wardNumber) {
    invasionInfo->SetLastSelectWard(wardNumber);
    invasionInfo->dispatchManager->GetDispatchData()->targetWardNum = wardNumber;
    ToRescueCharaSelect(false);
}

void InvasionContents::OnClickRescue(const WardData&) {
    ToRescueWardSelect(false);
}

void InvasionContents::UpdateRescueResult(const WardData& ward, const Response_rescue_start& res) {
    const int wardNumber = ward.wardNumber;
    UpdateResult(res.player, res.invasionInfo);
    Units before = BeforeUnits(res.orderResult);
    Player().SetUnitList(res.units);
    invasionInfo->SetLastSelectWard(wardNumber);
    invasionInfo->dispatchManager->UpdateMultiResult(invasionInfo->GetWardByNumber(wardNumber), res.orderResult,
                                                     std::move(before), false);
}

void InvasionContents::ToRescueStart(bool) {
    const auto result = invasionInfo->dispatchManager->GetDispatchResult();
    rescueAnim->SetWard(result->wardData ? result->wardData->wardNumber : 0);
    Sound().PlaySe(SeId::SE_INV_01);
    SetEventSystem(false);
    rescueAnim->Play();
    rescueAnim->SetData(Bind([this] {
        SetEventSystem(true);
        const auto shown = invasionInfo->dispatchManager->GetDispatchResult();
        if (shown->GetSuccessStatus() == DipatchResultStatus::Failed) {
            ToRescueResultFailedPoint(false);
        } else {
            ToRescueResultPoint(false);
        }
    }));
}

} // namespace drevan
