/*
 * Shows the figures of a dispatch that is being planned: time, cost, success rate, units and ward.
 * Two of the parts are plain displays that print what their caller passes in.
 * DispatchInfoConfirmSoloUIPart also holds state: Initialize stores the orders and selects the
 * first ward, UpdateDisp looks up the order of the selected ward and fills the block, and a change
 * in the ward selector runs UpdateDisp again. Its figures come from the dispatch manager's preview
 * on the confirm step and from a calculation made on the spot otherwise.
 */
#include "invasion/windows/dispatch_info_parts.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/windows/ward_select.h"
#include "shell/util/picking.h"
#include "ui/widgets/theme_color.h"
#include "units/abilities/ability_info.h"
#include "units/params/chara_param.h"
#include "units/party/friend_data.h"
#include "units/status/display_chara_status.h"

namespace drevan {

SCHEMA(DispatchInfoUIPart, FIELDS(timeTitleText, costTitleText, successRateTitleText, timeText, costText,
                                  successRateText, areaText, timeObj));
SCHEMA(DispatchInfoConfirmAllUIPart, FIELDS(timeTitleText, costTitleText, successRateTitleText, charaCountTitleText,
                                            timeText, costText, successRateText, charaCountText, areaText));
SCHEMA(DispatchInfoConfirmSoloUIPart,
       FIELDS(timeTitleText, costTitleText, successRateTitleText, charaCountTitleText, friendBonusTitleText, timeText,
              costText, successRateText, charaCountText, infoObj, onlyTimeTitleText, onlyTimeText, onlyTimeObj,
              onlyInfoObj, wardSelect, areaText, friendBonusText, mapUI),
       OPTIONAL_FIELDS(anyCharaListButton, anyButtonText, onlyCharaListButton, onlyButtonText, displayStatus),
       HANDLERS(OnClickCharaListButton, OnChangeFriend));

namespace {

std::string WardNumberText(int areaNumber) {
    return Localize("HO_INV_COM_07", areaNumber);
}

std::string CountText(int count, int maxCount) {
    return Format("{0}/{1}", count, maxCount);
}

} // namespace

// Hours are not folded into days, and the seconds are a fixed 0: 125 minutes give 2 hours and 5
// minutes, shown as "2:05:00", and 1500 minutes give "25:00:00".
std::string DispatchTimeText(int minutes) {
    return Format("{0}:{1:d2}:{2:d2}", minutes / 60, minutes % 60, 0);
}

void DispatchInfoUIPart::OnCreate() {
    Super::OnCreate();
    timeTitleText->SetText(Localize("HO_DIS_22"));
    costTitleText->SetText(Localize("HO_DIS_21"));
    successRateTitleText->SetText(Localize("HO_DIS_20"));
}

void DispatchInfoUIPart::SetLayout(bool isRescue) {
    timeObj->SetActive(!isRescue);
}

void DispatchInfoUIPart::SetArea(int areaNumber) {
    areaText->SetText(WardNumberText(areaNumber));
}

void DispatchInfoUIPart::SetText(int minute, int cost, int rate) {
    timeText->SetText(DispatchTimeText(minute));
    costText->SetText(std::to_string(cost));
    successRateText->SetText(Localize("HO_DIS_14", rate));
}

void DispatchInfoConfirmAllUIPart::OnCreate() {
    Super::OnCreate();
    timeTitleText->SetText(Localize("HO_DIS_22"));
    costTitleText->SetText(Localize("HO_DIS_21"));
    successRateTitleText->SetText(Localize("HO_DIS_20"));
    charaCountTitleText->SetText(Localize("HO_DIS_110"));
}

void DispatchInfoConfirmAllUIPart::SetArea(int areaNumber) {
    areaText->SetText(WardNumberText(areaNumber));
}

void DispatchInfoConfirmAllUIPart::SetText(int minute, int cost, int rate) {
    timeText->SetText(DispatchTimeText(minute));
    costText->SetText(std::to_string(cost));
    // Caps only the displayed number: a rate of 104 is shown as 100, and one of 85 is shown
    // unchanged.
    successRateText->SetText(Localize("HO_DIS_14", std::min(rate, 100)));
}

void DispatchInfoConfirmAllUIPart::SetCharaCount(int count, int maxCount) {
    charaCountText->SetText(CountText(count, maxCount));
}

void DispatchInfoConfirmAllUIPart::SetMulti(int wardCount) {
    areaText->SetText(Localize("HO_DIS_MULTI_WARDS", wardCount));
    // The totals of several wards keep their time at 0:00:00, each ward's own standing in the block below, as a
    // note under them says: the figure stands back, so that the order does not read as one that takes no time.
    SetTimeAside();
}

void DispatchInfoConfirmAllUIPart::SetTimeAside() {
    timeText->SetColor(ThemeColor("dim"));
}

void DispatchInfoConfirmSoloUIPart::OnCreate() {
    Super::OnCreate();
    timeTitleText->SetText(Localize("HO_DIS_22"));
    costTitleText->SetText(Localize("HO_DIS_21"));
    successRateTitleText->SetText(Localize("HO_DIS_20"));
    charaCountTitleText->SetText(Localize("HO_DIS_09"));
    friendBonusTitleText->SetText(Localize("HO_DIS_26"));
    onlyTimeTitleText->SetText(Localize("HO_DIS_22"));
    for (const Ref<Text>& caption : {anyButtonText, onlyButtonText}) {
        if (caption) {
            caption->SetText(Localize("HO_DIS_111"));
        }
    }
}

// Wraps the order in a list of one. A null order still makes one entry: TargetWards turns it into
// a null ward, selectWard becomes null, and UpdateDisp then returns at once.
void DispatchInfoConfirmSoloUIPart::Initialize(std::shared_ptr<InvasionInfo> info, bool isRescueFlow, bool multi,
                                               const std::shared_ptr<DispatchData>& order, bool confirm) {
    Initialize(std::move(info), isRescueFlow, multi, Orders{order}, confirm);
}

void DispatchInfoConfirmSoloUIPart::Initialize(std::shared_ptr<InvasionInfo> info, bool isRescueFlow, bool multi,
                                               Orders shown, bool confirm) {
    isMulti = multi;
    isConfirm = confirm;
    // The map gets its copy of info first, because the next line moves it away. The flags above
    // have to be set before UpdateTargetWard, which reads isMulti to choose the layout.
    mapUI->Initialize(info, false, true, {}, {}, {}, {}, {});
    invInfo = std::move(info);
    isRescue = isRescueFlow;
    orders = std::move(shown);
    UpdateTargetWard(TargetWards(orders));
    if (isRescue) {
        onlyTimeObj->SetActive(false);
    }
    // No helper goes to a rescue: its block names no friend ability, where it would only ever say "-".
    friendBonusTitleText->object().SetActive(!isRescue);
    friendBonusText->object().SetActive(!isRescue);
}

// An empty list and a null first ward both end with no selection, and the map is then left alone.
// For one ward no figures are written here; that is the work of UpdateDisp.
void DispatchInfoConfirmSoloUIPart::UpdateTargetWard(const Wards& targetWards) {
    selectWard = targetWards.empty() ? nullptr : targetWards.front();
    if (selectWard) {
        mapUI->OnChangeSelect(*selectWard);
    }
    SetInfoDisp();
    wardSelect->object().SetActive(isMulti);
    if (isMulti) {
        wardSelect->Initialize(nullptr, targetWards, 0);
        wardSelect->SetChangeWardCallback(Bind(&DispatchInfoConfirmSoloUIPart::OnChangeWardSelect));
        wardSelect->ForceUpdate();
        areaText->object().SetActive(false);
    }
}

void DispatchInfoConfirmSoloUIPart::SetInfoDisp() {
    infoObj->SetActive(isMulti);
    onlyInfoObj->SetActive(!isMulti);
}

DispatchInfoConfirmSoloUIPart::Wards DispatchInfoConfirmSoloUIPart::TargetWards(const Orders& shown) {
    Wards wards;
    for (const auto& order : shown) {
        // A null order is kept as a null ward, so the result has the length and order of the
        // input: orders A, null, C give three entries with a null in the middle.
        wards.push_back(order ? order->targetWard() : nullptr);
    }
    return wards;
}

// With several wards the order is found by the number of the selected ward, so changing selectWard
// is enough to switch orders. With one ward the first order is taken without looking at
// selectWard.
std::shared_ptr<DispatchData> DispatchInfoConfirmSoloUIPart::GetTargetDispatchData() const {
    if (isMulti) {
        return selectWard ? FirstWhere(orders, &DispatchData::targetWardNum, selectWard->wardNumber) : nullptr;
    }
    return orders.empty() ? nullptr : orders.front();
}

// Copes with a missing order: the ability text falls back to "-" and the caller gets null, which
// is its sign to stop.
std::shared_ptr<DispatchData> DispatchInfoConfirmSoloUIPart::ShowHelper() {
    const auto data = GetTargetDispatchData();
    if (!isMulti && selectWard) {
        areaText->object().SetActive(true);
        SetArea(selectWard->wardNumber);
    }
    const auto ability = data ? data->GetFriendBonusAbility() : nullptr;
    friendBonusText->SetText(ability ? Localize(ability->nameTag) : "-");
    if (const auto unit = data && data->helper ? data->helper->UnitData() : nullptr; unit && displayStatus) {
        displayStatus->SetData(unit, {}, {}, true, true, true, true);
    }
    return data;
}

// Changes state as well as computing: the ward passed in becomes the selected one, even when null,
// and the helper's display is redrawn. Without an order or a ward the result is default figures.
InvasionCalculation::DispatchCalcInfo
DispatchInfoConfirmSoloUIPart::GetTargetCalcInfo(const std::shared_ptr<WardData>& ward) {
    selectWard = ward;
    const auto data = ShowHelper();
    if (!data || !ward) {
        return {};
    }
    const auto helper = data->helper ? data->helper->UnitData() : nullptr;
    // A calculation without a result falls back to default figures, and the added cost is still
    // put on top. A base cost of 200 and rate of 70, with a credit of 50 and a count of 5, become
    // 250 and 75.
    auto figures = InvasionCalculation::CalcDispatch(data->targetParams, helper.get(), *ward, false)
                       .value_or(DispatchManager::CalcInfo());
    figures.cost += data->additionalCostCredit();
    figures.successRate += data->addCostCount;
    return figures;
}

void DispatchInfoConfirmSoloUIPart::UpdateDisp() {
    if (!selectWard) {
        return;
    }
    mapUI->OnChangeSelect(*selectWard);
    const auto data = ShowHelper();
    if (!data) {
        return;
    }
    const DispatchManager& manager = *invInfo->dispatchManager;
    if (isConfirm) {
        // For several wards the preview is looked up by ward and may be absent; the figures then
        // keep their last values, while the unit count below is still refreshed. The single
        // preview is wrapped in an optional so that both branches have one type.
        const std::optional<DispatchManager::CalcInfo> preview =
            isMulti ? manager.GetMultiPreviewCalc(*selectWard) : std::optional(manager.GetPreviewCalc());
        if (preview) {
            SetText(preview->time, preview->cost, preview->successRate);
        }
    } else {
        const auto figures = GetTargetCalcInfo(selectWard);
        SetText(figures.time, figures.cost, figures.successRate);
    }
    SetCharaCount(int(data->targetParams.size()), invInfo->GetDispatchCount(*selectWard));
}

// For one ward only the time is written, and cost and rate are ignored, since SetInfoDisp has
// hidden the full block.
void DispatchInfoConfirmSoloUIPart::SetText(int minute, int cost, int rate) {
    if (isMulti) {
        timeText->SetText(DispatchTimeText(minute));
        costText->SetText(std::to_string(cost));
        successRateText->SetText(Localize("HO_DIS_14", rate));
    } else {
        onlyTimeText->SetText(DispatchTimeText(minute));
    }
}

void DispatchInfoConfirmSoloUIPart::SetCharaCount(int count, int maxCount) {
    charaCountText->SetText(CountText(count, maxCount));
}

void DispatchInfoConfirmSoloUIPart::SetArea(int areaNumber) {
    areaText->SetText(WardNumberText(areaNumber));
}

void DispatchInfoConfirmSoloUIPart::OnClickCharaListButton() {
    Sound().PlaySeOk();
    const auto data = GetTargetDispatchData();
    if (data && charaListButtonCallback) {
        const auto list = charaListButtonCallback;
        list(data->targetParams);
    }
}

void DispatchInfoConfirmSoloUIPart::OnChangeFriend() {
    const auto change = changeFriendButtonCallback;
    change();
}

// The selection changes first, then the display, and the callback comes last, so a listener that
// asks GetSelectWard or GetTargetDispatchData gets the answer for the new ward.
void DispatchInfoConfirmSoloUIPart::OnChangeWardSelect(std::shared_ptr<WardData> ward) {
    selectWard = std::move(ward);
    UpdateDisp();
    if (wardChangeCallback) {
        const auto changed = wardChangeCallback;
        changed();
    }
}

} // namespace drevan
