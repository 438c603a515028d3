/*
 * Shows how many units the selected ward holds captive and passes a press of either button to the
 * callback given for it. Initialize stores those callbacks, so it has to run before a button is
 * pressed.
 */
#include "invasion/windows/jail_control_ui_part.h"

#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"

namespace drevan {

SCHEMA(JailControlUIPart, FIELDS(titleText, countText, leftText, rightText, leftButton, rightButton),
       HANDLERS(OnLeftButton, OnRightButton));

void JailControlUIPart::Initialize(Callback<void()> leftCallback, Callback<void()>, Callback<void()> rightCallback) {
    titleText->SetText(Localize("HO_DIS_42"));
    leftText->SetText(Localize("HO_DIS_43"));
    rightText->SetText(Localize("HO_DIS_44"));
    leftButtonCallback = std::move(leftCallback);
    rightButtonCallback = std::move(rightCallback);
    // Without a shared model or a selected ward, the count keeps its former text.
    if (SharedInvasion()) {
        if (const auto ward = Invasion().GetSelectedWardData()) {
            UpdateInformation(*ward);
        }
    }
}

void JailControlUIPart::UpdateInformation(const WardData& ward) {
    countText->SetText(
        Localize("HO_DIS_24", int(ward.dispatchStatus.jailedUnits.size()), InvasionInfo::DispatchCountMax));
}

void JailControlUIPart::OnLeftButton() {
    // A copy is called, so an action that initializes the part anew doesn't destroy the callback
    // while it runs.
    const auto action = leftButtonCallback;
    action();
}

void JailControlUIPart::OnRightButton() {
    const auto action = rightButtonCallback;
    action();
}

} // namespace drevan
