// The hub's part in a rescue: the ways into its steps, the result that it brings at once, and its result pages.
#include "assets/sound/sound_manager.h"
#include "invasion/boosts/boost_data.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/rescue/rescue_windows.h"
#include "invasion/server/order_calls.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/result_windows.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/pages/page_navigator.h"
#include "units/player/player_data.h"

namespace drevan {

namespace {

/// A rescue's result window is a screen entered with the result that it shows, each beginning a flow of its own.
template <class Screen>
void StartResult(const Ref<BaseInvasionWindow>& window, const DispatchResult& result, bool isBackIn) {
    if (const auto screen = window.As<Screen>(); screen && PageNavigator::IsExist()) {
        PageNavigator::Instance().Screens().Start(*screen, result, SlideOf(isBackIn));
    }
}

} // namespace

void InvasionContents::ToRescueResultPoint(bool isBackIn) {
    StartResult<BaseResultPointWindow>(rescueResultPointWindow, *invasionInfo->dispatchManager->GetDispatchResult(),
                                       isBackIn);
}

void InvasionContents::ToRescueResultExp(bool isBackIn) {
    StartResult<BaseResultExpWindow>(rescueResultExpWindow, *invasionInfo->dispatchManager->GetDispatchResult(),
                                     isBackIn);
}

void InvasionContents::ToRescueResultFailedPoint(bool isBackIn) {
    StartResult<BaseResultPointWindow>(rescueResultFailedPointWindow,
                                       *invasionInfo->dispatchManager->GetDispatchResult(), isBackIn);
}

void InvasionContents::ToRescueResultFailedExp(bool isBackIn) {
    StartResult<BaseResultExpWindow>(rescueResultFailedExpWindow, *invasionInfo->dispatchManager->GetDispatchResult(),
                                     isBackIn);
}

void InvasionContents::OpenCaptureCharaSelect(int wardNumber) {
    if (const auto ward = invasionInfo->GetWardByNumber(wardNumber)) {
        OpenCharaListDialog(CharaListType::Jailed, ward->dispatchStatus.GetJailedUnits(), Bind([this] {
                                CloseCharaListDialog();
                                InvasionListWindowBase::ToInvasionList(*this, InvasionListType::Rescue, Slide::Back);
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
