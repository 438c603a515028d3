/*
 * Shows a finished rescue in two steps, its points and then its experience, with one pair of
 * windows for a failed rescue and another for the rest. Link ties each points window to the
 * experience window of the same outcome, and has to run before Start if next and back are to lead
 * anywhere. Start picks the pair and puts its first window on the navigator's stack together with
 * the result, which the windows here read through result().
 */
#include "invasion/rescue/rescue_result_windows.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/result_parts.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/page_navigator.h"

namespace drevan {

SCHEMA(RescueResultPointWindow, OPTIONAL_FIELDS(outcomeText));
SCHEMA(RescueResultFailedPointWindow, OPTIONAL_FIELDS(outcomeText));
SCHEMA(RescueResultExpWindow, HANDLERS(OpenRescueCharaList));
SCHEMA(RescueResultFailedExpWindow);

namespace {

// So is a rescue's.
const PageEntry::Maker resultPages[] = {
    PageEntry::Maker({.page = transit::Home_DispatchRescueResultPoint, .headerButtonsOff = true}),
    PageEntry::Maker({.page = transit::Home_DispatchRescueResultExp, .headerButtonsOff = true}),
    PageEntry::Maker({.page = transit::Home_DispatchRescueFailedPoint, .headerButtonsOff = true}),
    PageEntry::Maker({.page = transit::Home_DispatchRescueFailedExp, .headerButtonsOff = true}),
};

void SetRescueFrame(BaseInvasionWindow& window, const char* nextKey) {
    window.SetTitleText(Localize("HO_DIS_TIT_11"));
    window.SetButtonType(BasicWindowUIPart::ButtonType::Next);
    window.SetButtonText(Localize(nextKey), "");
}

// The text is an optional field of both points windows, so one that is not set just drops the
// line.
void ShowOutcome(const Ref<Text>& text, const DispatchResult& result) {
    if (text) {
        text->SetText(RescueOutcomeLine(result));
    }
}

} // namespace

void RescueResultScreens::Link() const {
    if (point) {
        point->SetExpScreen(exp);
    }
    if (failedPoint) {
        failedPoint->SetExpScreen(failedExp);
    }
}

void RescueResultScreens::Start(const DispatchResult& result) const {
    // The two points windows are siblings with no conversion between them, so one arm is cast to
    // the base to give the conditional a single type. A status other than Failed takes the first
    // flow.
    const Ref<BaseResultPointWindow> first =
        result.GetSuccessStatus() == DipatchResultStatus::Failed ? Ref<BaseResultPointWindow>(failedPoint) : point;
    if (first && PageNavigator::IsExist()) {
        PageNavigator::Instance().Screens().Start(*first, result);
    }
}

// Failure is tested first, so a failed rescue never reads as a full one for having an empty list.
// Otherwise an empty rescueUnitList stands for all units freed, not for none, while a list of 3
// gives the counted line with 3.
std::string RescueOutcomeLine(const InvOrderResult& result) {
    if (result.result == DipatchResultStatus::Failed) {
        return Localize("HO_RES_STILL_HELD");
    }
    if (result.rescueUnitList.empty()) {
        return Localize("HO_RES_FREED_ALL");
    }
    return Localize("HO_RES_FREED_COUNT", result.rescueUnitList.size());
}

void RescueResultPointWindow::SetWindow() {
    BaseResultPointWindow::SetWindow();
    SetRescueFrame(*this, "HO_INV_COM_28");
    ShowOutcome(outcomeText, result());
}

void RescueResultFailedPointWindow::SetWindow() {
    BaseResultPointWindow::SetWindow();
    SetRescueFrame(*this, "HO_INV_COM_28");
    ShowOutcome(outcomeText, result());
}

// Builds its parts itself instead of calling the base as the failed window does; they are added on
// the first entry alone and refilled later.
void RescueResultExpWindow::SetWindow() {
    if (!isInitialized) {
        resultExp = AddPart(uiPartsManager->resultExpTemplate(), {0, 213});
        information = AddPart(uiPartsManager->resultInformationTemplate(), {0, -150});
        SetRescueFrame(*this, "HO_INV_COM_31");
    }
    isInitialized = true;
    OnFinishSetWindow();
    // The host opens a page before it takes the new mode: this is the mode being left.
    if (PageNavigator::IsExist() && PageNavigator::Instance().transitMode() == transit::Home_DispatchRescueResultExp) {
        // Coming back from the same page stops here, before the parts are refilled and
        // InitializeState runs again.
        return;
    }
    resultExp->UpdateCharaList(result());
    resultExp->SetExpValue(result());
    information->SetResult(result(), Bind([this] { Close(); }));
    InitializeState();
}

void RescueResultExpWindow::OpenRescueCharaList() {
    // A press before the show has finished is ignored, without a sound.
    if (!IsFinishState()) {
        return;
    }
    Sound().PlaySeOk();
    std::vector<int> numbers;
    // The result names the freed units by number, so the list's units are looked up from those
    // numbers.
    for (const InvRescueUnit& unit : result().rescueUnitList) {
        numbers.push_back(int(unit.unitNo));
    }
    uiPartsManager->OpenCharaListDialog(CharaListType::Return, InvasionInfo::GetUnitsByNumber(numbers),
                                        Bind([this] { uiPartsManager->CloseCharaListDialog(); }));
}

void RescueResultFailedExpWindow::SetWindow() {
    BaseResultExpWindow::SetWindow();
    SetRescueFrame(*this, "HO_INV_COM_31");
}

} // namespace drevan
