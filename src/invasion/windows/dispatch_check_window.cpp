/*
 * Shows a running dispatch and the dialogs around it, and sends the server calls that cancel it or
 * end it early. DispatchCheckWindow owns the flow: OnEnter stores the ward, SetWindow builds the
 * DispatchCheckUIPart once and hands it that ward, and clicks on the part come back into the
 * window through callbacks. The window then opens a dialog, and a request goes out when the choice
 * there is confirmed. The dialogs and the control strip keep the callbacks given at Initialize and
 * run them on a click, so closing a dialog is left to whoever opened it.
 */
#include "invasion/windows/dispatch_check_window.h"

#include "api/gateway.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/order_calls.h"
#include "invasion/top/invasion_top.h"
#include "invasion/windows/chara_list_type.h"
#include "invasion/windows/dispatch_results.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/order_answers.h"
#include "shell/player/user_data.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(DispatchCheckUIPart, FIELDS(successRateText, charaCountText, costText, timeText, areaText),
       OPTIONAL_FIELDS(successRateTitleText, charaCountTitleText, costCountTitleText, dispatchTimeTitleText,
                       dispatchCharaButtonText, cancelButtonText, returnButtonText, mapUI),
       HANDLERS(OnClickDispatchCancel, OnClickDispatchReturn, OnClickCharaList));
SCHEMA(DispatchCheckWindow);
SCHEMA(DispatchCancelDialog, FIELDS(basicWindow, infoText));
SCHEMA(RescueInformationUIPart, FIELDS(rescueTimeText), OPTIONAL_FIELDS(rescueTitleText, subText, rescueText));
SCHEMA(DispatchFailedDialog, FIELDS(basicWindow, rescueInfoPart));
SCHEMA(DispatchControlUIPart, FIELDS(titleText, countText, leftText, centerText, rightText),
       OPTIONAL_FIELDS(leftButton, centerButton, rightButton), HANDLERS(OnLeftButton, OnCenterButton, OnRightButton));

namespace {

// Lets a layout leave out an optional caption: a null ref is skipped. A class that declares its
// own SetText member, as DispatchCancelDialog does, hides this function for unqualified calls and
// has to call the text object directly.
void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

} // namespace

// The running dispatch.

void DispatchCheckUIPart::OnBegin() {
    SetText(dispatchTimeTitleText, Localize("HO_DIS_22"));
    SetText(costCountTitleText, Localize("HO_DIS_21"));
    SetText(successRateTitleText, Localize("HO_DIS_20"));
    SetText(charaCountTitleText, Localize("HO_DIS_09"));
    SetText(dispatchCharaButtonText, Localize("HO_DIS_111"));
    SetText(cancelButtonText, Localize("HO_DIS_CHK_CANCEL"));
    SetText(returnButtonText, Localize("HO_DIS_CHK_RETURN"));
}

void DispatchCheckUIPart::Initialize(std::shared_ptr<InvasionInfo> info, WardAction dispatchCancel,
                                     WardAction dispatchReturn, UnitsAction charaList) {
    if (mapUI) {
        mapUI->Initialize(std::move(info), false, true, {}, {}, {}, {}, {});
    }
    dispatchCancelCallback = std::move(dispatchCancel);
    dispatchReturnCallback = std::move(dispatchReturn);
    charaListCallback = std::move(charaList);
}

// Keeps the ward as shared state for OnFrame and the click handlers. A null ward is stored too:
// the texts keep their last values, OnFrame stops refreshing the time, and the character list no
// longer opens.
void DispatchCheckUIPart::SetData(std::shared_ptr<WardData> ward) {
    targetWardData = std::move(ward);
    if (!targetWardData) {
        return;
    }
    const DispatchStatus& status = targetWardData->dispatchStatus;
    if (mapUI) {
        mapUI->OnChangeSelect(*targetWardData);
    }
    areaText->SetText(Localize("HO_INV_HAR_09", targetWardData->wardNumber));
    successRateText->SetText(Localize("HO_DIS_14", status.successRate));
    costText->SetText(std::to_string(status.cost));
    timeText->SetText(status.GetOrderEndDateTime());
    charaCountText->SetText(Localize("HO_DIS_33", status.dispatchUnits.size()));
}

void DispatchCheckUIPart::OnFrame() {
    if (targetWardData) {
        timeText->SetText(targetWardData->dispatchStatus.GetOrderEndDateTime());
    }
}

void DispatchCheckUIPart::OnClickDispatchCancel() {
    // The callback is copied to a local before it is called, so the member can be replaced or
    // cleared while the call runs. The ward is passed on even when null; the window's handlers
    // test for that.
    if (const auto cancel = dispatchCancelCallback) {
        cancel(targetWardData);
    }
}

void DispatchCheckUIPart::OnClickDispatchReturn() {
    if (const auto forceReturn = dispatchReturnCallback) {
        forceReturn(targetWardData);
    }
}

void DispatchCheckUIPart::OnClickCharaList() {
    if (const auto list = charaListCallback; list && targetWardData) {
        list(targetWardData->dispatchStatus.GetDispatchUnits());
    }
}

void DispatchCheckWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                                     Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    BaseInvasionWindow::Initialize(std::move(info), uiParts, std::move(next), std::move(back), std::move(close));
    SetButtonCallback({}, Bind([](bool) { InvasionTop::ToInvasionTop(); }));
}

// selectWard is set before Enter so that SetWindow, which reads it, finds the new ward and not the
// one of the previous visit.
void DispatchCheckWindow::OnEnter(const std::shared_ptr<WardData>& ward, Slide slide) {
    selectWard = ward;
    Enter(slide);
}

void DispatchCheckWindow::SetWindow() {
    // The part, its callbacks and the captions are set up on the first run; later runs only pass
    // the new ward through SetData. The bound lambdas stay right across visits because each
    // receives the ward or units as an argument instead of capturing them.
    if (!dispatchCheckUI) {
        dispatchCheckUI = InvasionContents::InstantiateUIPart(uiPartsManager->dispatchCheckTemplate(), PartsParent());
        dispatchCheckUI->Initialize(
            invasionInfo, Bind([this](std::shared_ptr<WardData> ward) { OnClickDispatchCancel(std::move(ward)); }),
            Bind([this](std::shared_ptr<WardData> ward) { OnClickDispatchForceEnd(std::move(ward)); }),
            Bind([this](std::vector<std::shared_ptr<CharaParam>> units) { OnClickCharaList(std::move(units)); }));
        dispatchCheckUI->SetPosition({0, -104});
        SetTitleText(Localize("HO_DIS_TIT_13"));
        SetButtonText("", Localize("HO_INV_COM_30"));
        SetButtonType(BasicWindowUIPart::ButtonType::Back);
    }
    dispatchCheckUI->SetData(selectWard);
    isInitialized = true;
    OnFinishSetWindow();
}

void DispatchCheckWindow::OnClickCharaList(std::vector<std::shared_ptr<CharaParam>> units) {
    uiPartsManager->OpenCharaListDialog(CharaListType::Dispatch, units,
                                        Bind([this] { uiPartsManager->CloseCharaListDialog(); }));
}

// The action passed on here runs only after a successful answer, so a refused cancel neither
// leaves the window nor closes the dialog.
void DispatchCheckWindow::OnClickDispatchCancel(std::shared_ptr<WardData> ward) {
    OpenDispatchCancel(std::move(ward), Bind([this] {
                           OnBackCallback();
                           uiPartsManager->CloseDispatchCancelDialog();
                       }));
}

void DispatchCheckWindow::OpenDispatchCancel(std::shared_ptr<WardData> ward, Callback<void()> cancelled) {
    if (!ward) {
        return;
    }
    // The confirm lambda captures the shared pointer by value, so the ward stays alive while the
    // dialog is open and the reference made from it on the click is valid.
    uiPartsManager->OpenDispatchCancelDialog(*ward,
                                             Bind([this, ward, cancelled] { OnClickCancelDispatch(*ward, cancelled); }),
                                             Bind([this] { uiPartsManager->CloseDispatchCancelDialog(); }));
}

// wardData is used only to build the request, before the method returns. The answer handler
// captures the callback and not the reference, which may be gone by the time the server replies.
void DispatchCheckWindow::OnClickCancelDispatch(const WardData& wardData, Callback<void()> callback) {
    QvApi::Call_order_cancel(QvApi::Create_order_cancel(wardData),
                             Bind([this, callback](bool success, std::shared_ptr<Response_order_cancel> response) {
                                 if (!success) {
                                     return;
                                 }
                                 // The new state is taken over before the callback runs, so
                                 // whatever the callback opens or redraws already sees what the
                                 // server answered.
                                 invasionInfo->UpdateInvasionInfo(response->invasionInfo);
                                 callback();
                             }));
}

// The ward passed in only decides whether the boost dialog opens. The order that ends is the one
// of selectWard, the ward that SetWindow gave to the part, so the two have to stay in step.
void DispatchCheckWindow::OnClickDispatchForceEnd(std::shared_ptr<WardData> ward) {
    if (!ward) {
        return;
    }
    uiPartsManager->OpenUseSpecialBoostDialog(
        BoostType::ForceReturn, Bind([this](const InvasionSpecialBoostItemData& item) { OnClickForceEndNext(item); }),
        Bind([this] { OnClickForceEndCancel(); }));
}

// The item is not read: the request is built from selectWard alone. A failed call returns early
// and leaves results, dialog and player data as they were.
void DispatchCheckWindow::OnClickForceEndNext(const InvasionSpecialBoostItemData&) {
    if (!selectWard) {
        return;
    }
    QvApi::Call_order_forceend(QvApi::Create_order_forceend(*selectWard),
                               Bind([this](bool success, std::shared_ptr<Response_order_forceend> res) {
                                   if (!success) {
                                       return;
                                   }
                                   Steps().results->UpdateOrderResult(*res);
                                   OnClickForceEndCancel();
                                   // The boost that was spent leaves the player's items as the other ends do.
                                   UpdateUserInfo(res->player, res->items);
                               }));
}

void DispatchCheckWindow::OnClickForceEndCancel() {
    uiPartsManager->CheckOpenDialog();
}

// Calling a dispatch off.

void DispatchCancelDialog::OnBegin() {
    basicWindow->SetTitleText(Localize("HO_DIS_CHK_CANCEL"));
    basicWindow->SetButtonText(Localize("HO_INV_COM_19"), Localize("HO_INV_COM_20"));
}

// The buttons are bound to this dialog's own handlers and not to next and back directly, so a
// click plays its sound first and then runs whichever callback is stored at that moment. Neither
// handler closes the dialog.
void DispatchCancelDialog::Initialize(const WardData& ward, Callback<void()> next, Callback<void()> back) {
    nextCallback = std::move(next);
    backCallback = std::move(back);
    basicWindow->SetButton(BasicWindowUIPart::ButtonType::NextAndBack);
    basicWindow->ReplaceButtons(Bind([this] { OnClickNextButton(); }), Bind([this] { OnClickBackButton(); }));
    SetText(ward);
}

void DispatchCancelDialog::SetText(const WardData& ward) {
    infoText->SetText(Localize("HO_DIS_CHK_CANCEL_BODY", ward.dispatchStatus.successRate, ward.dispatchStatus.cost));
}

void DispatchCancelDialog::OnClickNextButton() {
    Sound().PlaySeOk();
    if (const auto next = nextCallback) {
        next();
    }
}

void DispatchCancelDialog::OnClickBackButton() {
    Sound().PlaySeCancel();
    if (const auto back = backCallback) {
        back();
    }
}

// After a failed dispatch.

void RescueInformationUIPart::OnBegin() {
    SetText(rescueTitleText, Localize("HO_DIS_53"));
    SetText(subText, Localize("HO_DIS_54"));
    SetText(rescueText, Localize("HO_DIS_55"));
}

// escapeTime is a fixed moment and not a countdown: the remaining time is worked out anew on each
// frame, so slow or skipped frames can't make it drift.
void RescueInformationUIPart::UpdateTime() {
    rescueTimeText->SetText(InvasionInfo::GetConvertedRemainingTime(escapeTime, true, true));
}

void DispatchFailedDialog::OnBegin() {
    basicWindow->SetTitleText(Localize("HO_DIS_53"));
    basicWindow->SetButtonText(Localize("HO_DIS_57"), Localize("HO_DIS_56"));
}

void DispatchFailedDialog::Initialize(int escapeUtcTime, Callback<void()> next, Callback<void()> back) {
    nextCallback = std::move(next);
    backCallback = std::move(back);
    // The back key runs the same handler as the back button, so both leave through the same
    // callback.
    backKeyCallback = Bind([this] { OnClickBackButton(); });
    basicWindow->SetButton(BasicWindowUIPart::ButtonType::NextAndBack);
    basicWindow->ReplaceButtons(Bind([this] { OnClickNextButton(); }), Bind([this] { OnClickBackButton(); }));
    rescueInfoPart->SetEscapeTime(escapeUtcTime);
}

void DispatchFailedDialog::OnClickNextButton() {
    if (const auto next = nextCallback) {
        next();
    }
}

void DispatchFailedDialog::OnClickBackButton() {
    if (const auto back = backCallback) {
        back();
    }
}

// The control strip.

void DispatchControlUIPart::Initialize(Callback<void()> left, Callback<void()> center, Callback<void()> right) {
    titleText->SetText(Localize("HO_DIS_23"));
    leftText->SetText(Localize("HO_DIS_111"));
    centerText->SetText(Localize("HO_DIS_26"));
    rightText->SetText(Localize("HO_DIS_27"));
    leftButtonCallback = std::move(left);
    centerButtonCallback = std::move(center);
    rightButtonCallback = std::move(right);
    if (SharedInvasion()) {
        if (const auto ward = Invasion().GetSelectedWardData()) {
            UpdateInformation(*ward);
        }
    }
}

void DispatchControlUIPart::UpdateInformation(const WardData& ward) {
    countText->SetText(
        Localize("HO_DIS_24", int(ward.dispatchStatus.dispatchUnits.size()), InvasionInfo::DispatchCountMax));
}

void DispatchControlUIPart::OnLeftButton() {
    if (const auto action = leftButtonCallback) {
        action();
    }
}

void DispatchControlUIPart::OnCenterButton() {
    if (const auto action = centerButtonCallback) {
        action();
    }
}

void DispatchControlUIPart::OnRightButton() {
    if (const auto action = rightButtonCallback) {
        action();
    }
}

} // namespace drevan
