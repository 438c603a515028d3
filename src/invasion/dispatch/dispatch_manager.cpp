/*
 * Holds the plans and previews that the dispatch windows share, for one ward and for several. The
 * figures of the plans for several wards are worked out here by Recalculate, while preview figures
 * are stored as they are handed in, and neither overwrites the other. SetMultiDispatchData has to
 * come first, since the other calls for several wards work on its list.
 */
#include "invasion/dispatch/dispatch_manager.h"

#include "data/text/localize.h"
#include "invasion/model/ward_data.h"
#include "shell/util/picking.h"
#include "ui/dialogs/flexible_dialog.h"
#include "units/params/chara_param.h"
#include "units/party/friend_data.h"

namespace drevan {
namespace {

// Works the figures out as for a dispatch, not a rescue, with the helper's ability but without
// bought points. An unknown ward or level of difficulty sets them to 0, so that no figures of an
// earlier choice linger.
void Recalculate(DispatchData& dispatch) {
    const auto ward = dispatch.targetWard();
    const auto helper = dispatch.helper ? dispatch.helper->UnitData() : nullptr;
    const auto figures =
        ward ? InvasionCalculation::CalcDispatch(dispatch.targetParams, helper.get(), *ward, false) : std::nullopt;
    dispatch.UpdateDispatchCalcInfo(figures.value_or(DispatchManager::CalcInfo()));
}

} // namespace

// Puts a new object in place instead of resetting the old one, so whoever still holds that keeps
// its contents. The plans for several wards and the list of helpers stay.
void DispatchManager::Initialize() {
    dispatchData = std::make_shared<DispatchData>();
    previewCalcInfo = {};
    multiPreviewCalcInfo.clear();
}

void DispatchManager::SetPreviewCalc(int cost, int successrate, int returnMinute, int wardNumber) {
    // The fields of CalcInfo come in another order than the parameters. All are ints, so the
    // compiler would not notice a swap.
    previewCalcInfo = {successrate, cost, returnMinute, wardNumber};
}

std::shared_ptr<DispatchData> DispatchManager::GetDispatchData(int areaNumber) const {
    return FirstWhere(multiDispatchData, &DispatchData::targetWardNum, areaNumber);
}

WardList DispatchManager::GetMultiDispatchTargetWards() const {
    WardList wards;
    for (const auto& dispatch : multiDispatchData) {
        // Null for an unknown number; it is kept, so that the list matches the plans place by
        // place.
        wards.push_back(dispatch->targetWard());
    }
    return wards;
}

void DispatchManager::SetMultiDispatchData(DispatchDataList dispatchDatas, std::shared_ptr<FriendData> helper) {
    multiDispatchData = std::move(dispatchDatas);
    SetMultiDispatchFriend(helper);
}

void DispatchManager::SetMultiDispatchFriend(const std::shared_ptr<FriendData>& helper) {
    for (const auto& dispatch : multiDispatchData) {
        dispatch->helper = helper;
        Recalculate(*dispatch);
    }
}

DispatchManager::MultiDispatchInfo DispatchManager::GetMultiDispatchInfo() {
    MultiDispatchInfo totals;
    for (const auto& dispatch : multiDispatchData) {
        Recalculate(*dispatch);
        totals.successRate += float(dispatch->allSuccessRate());
        totals.charaCount += int(dispatch->targetParams.size());
        totals.allCost += dispatch->allCost();
        totals.allBaseCost += dispatch->baseCost;
        ++totals.wardCount;
    }
    // The divisor is at least 1, so an empty plan gives a rate of 0 and not 0/0. Rates of 60 and
    // 85 give 72.5.
    totals.successRate /= float(std::max(totals.wardCount, 1));
    return totals;
}

std::optional<DispatchManager::CalcInfo> DispatchManager::GetMultiPreviewCalc(const WardData& ward) const {
    const auto found = std::ranges::find(multiPreviewCalcInfo, ward.wardNumber, &CalcInfo::areaNumber);
    return found == multiPreviewCalcInfo.end() ? std::nullopt : std::optional(*found);
}

void DispatchManager::SetMultiPreviewCalc(const std::vector<InvResMultiPreviewNode>& previewNodes) {
    multiPreviewCalcInfo.clear();
    double cost = 0;
    double rate = 0;
    double time = 0;
    for (const InvResMultiPreviewNode& node : previewNodes) {
        multiPreviewCalcInfo.push_back({node.successRate, node.costCredit, node.returnMinutes, node.areaNumber});
        cost += node.costCredit;
        rate += node.successRate;
        time += node.returnMinutes;
    }
    const auto count = double(std::max<size_t>(previewNodes.size(), 1));
    // Costs add up while rates and times are averaged: nodes with costs 300 and 500 and rates 60
    // and 80 give 800 and 70. The ward number of the earlier preview is passed back in, as no
    // single ward fits the total.
    SetPreviewCalc(ToInt(cost), ToInt(rate / count), ToInt(time / count), previewCalcInfo.areaNumber);
}

void DispatchManager::OpenMemberWarningDialog(DispatchData::FailureReason reason) {
    // Any reason but Cost, None included, gets the second text.
    OpenWarningDialog(reason == DispatchData::FailureReason::Cost ? "ER_TXT_135" : "ER_TXT_117");
}

void DispatchManager::OpenWarningDialog(const std::string& bodyTag) {
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::M);
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog("", Localize(bodyTag));
}

} // namespace drevan
