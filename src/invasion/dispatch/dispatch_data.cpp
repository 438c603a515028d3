/*
 * Looks up what a dispatch in the making only names by number or id, and prepares the server's
 * outcomes for display. Nothing looked up is kept, so a changed ward number, point count or helper
 * takes effect at the next call. The figures are the exception: they stay as
 * UpdateDispatchCalcInfo last stored them.
 */
#include "invasion/dispatch/dispatch_data.h"

#include "engine/core/json.h"
#include "invasion/dispatch/order_additional_cost.h"
#include "invasion/model/invasion_info.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/party/friend_data.h"

namespace drevan {

std::shared_ptr<WardData> DispatchData::targetWard() const {
    return Invasion().GetWardByNumber(targetWardNum);
}

int DispatchData::additionalCostCredit() const {
    return MasterData().Part<OrderAdditionalCostTables>().GetOrderCalcAdditionalCost(addCostCount);
}

// Leaves out the areaNumber of calcInfo: targetWardNum alone decides the ward.
void DispatchData::UpdateDispatchCalcInfo(const InvasionCalculation::DispatchCalcInfo& calcInfo) {
    time = calcInfo.time;
    baseCost = calcInfo.cost;
    successRate = calcInfo.successRate;
}

std::vector<int64_t> DispatchData::GetUnitIds() const {
    std::vector<int64_t> ids;
    for (const auto& unit : targetParams) {
        ids.push_back(unit->id);
    }
    return ids;
}

std::string DispatchData::GetUnitsJson() const {
    return ToJson(GetUnitIds());
}

// A helper without a leader unit, or whose unit has no master entry, ends in null.
std::shared_ptr<const AbilityInfo> DispatchData::GetFriendBonusAbility() const {
    const auto unit =
        helper && helper->leaderUnit ? MasterData().masterUnitInfos.Find(helper->leaderUnit->unitId) : nullptr;
    return unit ? MasterData().GetAbilityInfo(unit->friendAbilityId) : nullptr;
}

DispatchResult DispatchResult::Of(std::shared_ptr<WardData> ward, const InvOrderResult& result,
                                  InvasionCalculation::Units beforeUnits, bool isView) {
    // The outcome is copied, so the correction below leaves the caller's record as it was.
    DispatchResult shown{result, std::move(ward), std::move(beforeUnits), isView};
    using enum DipatchResultStatus;
    if (shown.result != Failed && shown.result != Success && shown.result != GreatSuccess &&
        shown.result != PerfectSuccess) {
        shown.result = Success;
    }
    return shown;
}

} // namespace drevan
