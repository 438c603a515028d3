// The hub's part in a rescue: the ways into its steps, the result that it brings at once, and its result pages.
#include "assets/sound/sound_manager.h"
#include "invasion/boosts/boost_data.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/rescue/rescue_windows.h"
#include "invasion/server/order_calls.h"
#include "invasion/windows/invasion_contents.h"
#include "ui/pages/modes/dispatch.h"
#include "units/player/player_data.h"

namespace drevan {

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

void InvasionContents::TransitRescue() {
    StartDispatchStep(rescueSteps->wardSelect, {});
}

void InvasionContents::OpenRescueCharaSelect(int wardNumber) {
    invasionInfo->SetLastSelectWard(wardNumber);
    const auto rescue = invasionInfo->dispatchManager->GetDispatchData();
    rescue->targetWardNum = wardNumber;
    StartDispatchStep(rescueSteps->charaSelect, rescue);
}

void InvasionContents::OnClickRescue(const WardData&) {
    TransitRescue();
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

} // namespace drevan
