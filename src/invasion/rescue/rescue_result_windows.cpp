#include "invasion/rescue/rescue_result_windows.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/model/invasion_info.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/result_parts.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/pages/page_navigator.h"

namespace drevan {

SCHEMA(RescueResultPointWindow, OPTIONAL_FIELDS(outcomeText));
SCHEMA(RescueResultFailedPointWindow, OPTIONAL_FIELDS(outcomeText));
SCHEMA(RescueResultExpWindow, HANDLERS(OpenRescueCharaList));
SCHEMA(RescueResultFailedExpWindow);

namespace {

void SetRescueFrame(BaseInvasionWindow& window, const char* nextKey) {
    window.SetTitleText(Localize("HO_DIS_TIT_11"));
    window.SetButtonType(BasicWindowUIPart::ButtonType::Next);
    window.SetButtonText(Localize(nextKey), "");
}

void ShowOutcome(const Ref<Text>& text, const std::shared_ptr<InvasionInfo>& info) {
    const auto result = info ? info->dispatchManager->GetDispatchResult() : nullptr;
    if (text && result) {
        text->SetText(RescueOutcomeLine(*result));
    }
}

} // namespace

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
    ShowOutcome(outcomeText, invasionInfo);
}

void RescueResultFailedPointWindow::SetWindow() {
    BaseResultPointWindow::SetWindow();
    SetRescueFrame(*this, "HO_INV_COM_28");
    ShowOutcome(outcomeText, invasionInfo);
}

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
        return;
    }
    if (const auto result = invasionInfo->dispatchManager->GetDispatchResult()) {
        resultExp->UpdateCharaList(*result);
        resultExp->SetExpValue(*result);
        information->SetResult(*result, Bind([this] { Close(); }));
    }
    InitializeState();
}

void RescueResultExpWindow::OpenRescueCharaList() {
    if (!IsFinishState()) {
        return;
    }
    Sound().PlaySeOk();
    std::vector<int> numbers;
    if (const auto result = invasionInfo->dispatchManager->GetDispatchResult()) {
        for (const InvRescueUnit& unit : result->rescueUnitList) {
            numbers.push_back(int(unit.unitNo));
        }
    }
    uiPartsManager->OpenRescueChara(InvasionInfo::GetUnitsByNumber(numbers));
}

void RescueResultFailedExpWindow::SetWindow() {
    BaseResultExpWindow::SetWindow();
    SetRescueFrame(*this, "HO_INV_COM_31");
}

} // namespace drevan
