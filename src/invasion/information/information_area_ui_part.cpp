/*
 * Shows one ward at a time in the layout given to Initialize, and carries out what its buttons
 * ask. A step of the selector runs UpdateDisp, which fills the texts and then passes the ward on
 * to the selector and the map. SetAreaInfo records the ward's number, and the click handlers look
 * the ward up again by it, so they act on what the model holds at the time of the tap. SetAreaInfo
 * also leaves the end time from which OnFrame rewrites the countdown. Initialize has to come
 * before UpdateDisp, which reads the model without a check.
 */
#include "invasion/information/information_area_ui_part.h"

#include "api/time/time_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/order_calls.h"
#include "invasion/windows/ward_select.h"

#include <fmt/format.h>

namespace drevan {

SCHEMA(InformationAreaUIPart,
       FIELDS(mapUI, dispatchTitleText, dispatchCountText, dispatchCheckText, dispatchStopText, dispatchStopButton,
              dispatchForceText, dispatchForceButton, rescueText, rescueButton, wardSelect, invInfoTitleText,
              invInfoTimeText, areaEffectTitleText, areaEffectText, invasionInformationObj, dispatchInformationObj),
       HANDLERS(OnClickRescue, OnClickForce, OnClickCharaList, OnClickDispatchStop));

void InformationAreaUIPart::OnBegin() {
    // "HO_DIS_26" names the friend ability on the dispatch windows; the stop has a caption of its own.
    dispatchStopText->SetText(Localize("HO_DIS_CHK_CANCEL"));
    dispatchForceText->SetText(Localize("HO_DIS_27"));
    rescueText->SetText(Localize("HO_DIS_32"));
    invInfoTitleText->SetText(Localize("HO_DIS_89"));
    areaEffectTitleText->SetText(Localize("HO_DIS_02"));
}

void InformationAreaUIPart::Initialize(std::shared_ptr<InvasionInfo> info, LayoutType layoutType) {
    // The model and the layout are set before the selector gets its callback, because UpdateDisp,
    // which that callback runs, reads both: the layout decides which units SetAreaInfo counts.
    invInfo = info;
    SetLayout(layoutType);
    mapUI->Initialize(info, false, true, {}, {}, {}, {}, {});
    wardSelect->Initialize({}, info->GetWardDatas(false, false), 0);
    wardSelect->SetChangeWardCallback(Bind([this](std::shared_ptr<WardData> ward) {
        if (ward) {
            UpdateDisp(*ward);
        }
    }));
    wardSelect->ForceUpdate();
    // The invasion layout needs no captions here, as SetLayout hides the object that holds the
    // dispatch information. SetLayout does not set these captions, so calling it alone to change
    // the layout leaves the old ones.
    switch (layoutType) {
    case LayoutType::dispatch:
        dispatchTitleText->SetText(Localize("HO_DIS_23"));
        dispatchCheckText->SetText(Localize("HO_DIS_111"));
        break;
    case LayoutType::rescue:
        dispatchTitleText->SetText(Localize("HO_DIS_42"));
        dispatchCheckText->SetText(Localize("HO_DIS_31"));
        break;
    default: break;
    }
}

// Dispatch and rescue share one information object and differ in their buttons: stop and force for
// the first, rescue for the second. The invasion layout shows none of the three.
void InformationAreaUIPart::SetLayout(LayoutType layoutType) {
    targetLayoutType = layoutType;
    invasionInformationObj->SetActive(layoutType == LayoutType::invasion);
    dispatchInformationObj->SetActive(layoutType != LayoutType::invasion);
    dispatchStopButton->object().SetActive(layoutType == LayoutType::dispatch);
    dispatchForceButton->object().SetActive(layoutType == LayoutType::dispatch);
    rescueButton->object().SetActive(layoutType == LayoutType::rescue);
}

void InformationAreaUIPart::SetCallback(WardAction rescue, WardAction stop, WardAction force) {
    rescueButtonCallback = std::move(rescue);
    stopButtonCallback = std::move(stop);
    forceButtonCallback = std::move(force);
    // An action that this build lacks leaves its button visibly disabled.
    rescueButton->SetInteractable(bool(rescueButtonCallback));
    // The stop needs a callback to be tappable even though OnClickDispatchStop sends the
    // cancellation itself; the callback is only what follows a success. A page with nothing of its
    // own to do afterwards must still pass one.
    dispatchStopButton->SetInteractable(bool(stopButtonCallback));
    dispatchForceButton->SetInteractable(bool(forceButtonCallback));
}

void InformationAreaUIPart::UpdateDisp(const WardData& d) {
    // The ward that the selector has come to, not the one chosen on the map: its figures are what the player asked
    // for by stepping there.
    SetAreaInfo(d, invInfo->GetNowInvShcedule());
    wardSelect->SetSelectWard(d);
    mapUI->OnChangeSelect(d);
}

void InformationAreaUIPart::SetAreaInfo(const WardData& ward, const InvasionSchedule& schedule) {
    shownWardNumber = ward.wardNumber;
    // Cleared first so that a ward without effects shows "-" and not the time left over from the
    // ward shown before.
    dispExpireTime = 0;
    // The effects' caption goes and comes with the effects: it shares their line with the time.
    areaEffectTitleText->object().SetActive(!ward.IsWholeCity());
    if (ward.IsWholeCity()) {
        areaEffectText->object().SetActive(false);
        invInfoTitleText->object().SetActive(true);
        // The whole city has no effects line here; its time is the end of the event's schedule.
        dispExpireTime = schedule.expireTime;
    } else {
        areaEffectText->object().SetActive(true);
        invInfoTitleText->object().SetActive(false);
        std::string effects;
        for (const WardEffect& effect : ward.wardEffectData) {
            effects += Localize(effect.infoTag);
            dispExpireTime = effect.expireTime;
        }
        areaEffectText->SetText(effects);
    }
    // Jailed units are counted for a rescue and dispatched ones for a dispatch. In the invasion
    // layout the count stays 0.
    size_t count = 0;
    switch (targetLayoutType) {
    case LayoutType::rescue: count = ward.dispatchStatus.jailedUnits.size(); break;
    case LayoutType::dispatch: count = ward.dispatchStatus.dispatchUnits.size(); break;
    default: break;
    }
    dispatchCountText->SetText(std::to_string(count));
    // A ward that holds nobody still answers the rescue's tap, with a word that nobody is held; the button says so
    // beforehand by its disabled look.
    rescueButton->SetLooksDisabled(targetLayoutType == LayoutType::rescue && count == 0);
}

std::string InformationAreaUIPart::FormatRemainingTime(int secondsLeft) {
    // As a time of day from the epoch, so that whole days fall away; before the epoch the clock runs back from 24.
    constexpr int kDay = 86400;
    // The second modulo brings a negative remainder into 0 to 86399, since % in C++ keeps the sign
    // of the dividend. 90061 seconds leave 3661 and read 01:01:01; -1 becomes 86399 and reads
    // 23:59:59.
    const int inDay = ((secondsLeft % kDay) + kDay) % kDay;
    return fmt::format("{:02}:{:02}:{:02}", inDay / 3600, inDay / 60 % 60, inDay % 60);
}

void InformationAreaUIPart::OnFrame() {
    if (targetLayoutType != LayoutType::invasion) {
        return;
    }
    // An end time of 0 stands for none, so it is tested before the subtraction; otherwise it would
    // be formatted as a time far in the past.
    invInfoTimeText->SetText(dispExpireTime == 0 ? std::string("-")
                                                 : FormatRemainingTime(dispExpireTime - TimeManager::GetNowUtcTime()));
}

// Null before Initialize, or when the model finds no ward of that number; the handlers that use it
// then do nothing.
std::shared_ptr<WardData> InformationAreaUIPart::ShownWard() const {
    return invInfo ? invInfo->GetWardByNumber(shownWardNumber) : nullptr;
}

void InformationAreaUIPart::OnClickRescue() {
    const auto ward = ShownWard();
    if (ward && rescueButtonCallback) {
        // The callback is copied so that it outlives the call even if the call replaces the
        // member. The local pointer likewise keeps the ward alive while the callback uses the
        // reference.
        const auto rescue = rescueButtonCallback;
        rescue(*ward);
    }
}

void InformationAreaUIPart::OnClickForce() {
    const auto ward = ShownWard();
    if (ward && forceButtonCallback) {
        const auto force = forceButtonCallback;
        force(*ward);
    }
}

void InformationAreaUIPart::OnClickCharaList() {
    if (charaListButtonCallback) {
        const auto list = charaListButtonCallback;
        list();
    }
}

void InformationAreaUIPart::OnClickDispatchStop() {
    const auto ward = ShownWard();
    if (!ward) {
        return;
    }
    QvApi::Call_order_cancel(
        QvApi::Create_order_cancel(*ward),
        Bind([this, number = ward->wardNumber](bool success, std::shared_ptr<Response_order_cancel> response) {
            // A failed call leaves the model and the page as they were.
            if (!success) {
                return;
            }
            // The model takes the response first; the lookup below would otherwise show the
            // figures from before the cancellation.
            invInfo->UpdateInvasionInfo(response->invasionInfo);
            if (const auto cancelled = invInfo->GetWardByNumber(number)) {
                UpdateDisp(*cancelled);
            }
            if (const auto selected = invInfo->GetSelectedWardData(); selected && stopButtonCallback) {
                const auto stop = stopButtonCallback;
                stop(*selected);
            }
        }));
}

} // namespace drevan
