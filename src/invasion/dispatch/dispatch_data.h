#pragma once

#include "invasion/dispatch/invasion_calculation.h"
#include "invasion/dispatch/new_info.h"
#include "invasion/server/order_records.h"

namespace drevan {

struct FriendData;

/// A dispatch or a rescue that the player is putting together.
struct DispatchData {
    /// Why an automatic choice found nobody.
    NESTED_ENUM(FailureReason, None, Cost, Unit);

    /// Null for an unknown number.
    std::shared_ptr<WardData> targetWard() const;
    int additionalCostCredit() const;
    int allCost() const { return baseCost + additionalCostCredit(); }
    int allSuccessRate() const { return successRate + addCostCount; }

    void UpdateDispatchCalcInfo(const InvasionCalculation::DispatchCalcInfo& calcInfo);
    std::vector<int64_t> GetUnitIds() const;
    std::string GetUnitsJson() const;
    /// What the helper brings, or null.
    std::shared_ptr<const AbilityInfo> GetFriendBonusAbility() const;

    /// Set only by an automatic choice.
    int wardId = 0;
    int targetWardNum = 0;
    InvasionCalculation::Units targetParams;
    /// The friend who comes along. A rescue has none.
    std::shared_ptr<FriendData> helper;
    /// Points of success bought with coins.
    int addCostCount = 0;
    // Without those.
    int time = 0;
    int baseCost = 0;
    int successRate = 0;
    FailureReason failureReason = FailureReason::None;
    /// From the server's preview; the start sends it back.
    std::string token;
};

using DispatchDataList = std::vector<std::shared_ptr<DispatchData>>;

/// An outcome, as the result windows show it: they are entered with one.
struct DispatchResult : InvOrderResult {
    using DipatchResultStatus = drevan::DipatchResultStatus;

    /// The server's outcome of that ward; one that the game does not know is shown as a plain success, what it
    /// brought being in its gains.
    static DispatchResult Of(std::shared_ptr<WardData> ward, const InvOrderResult& result,
                             InvasionCalculation::Units beforeUnits, bool isView);

    DipatchResultStatus GetSuccessStatus() const { return result; }
    NewInfo GetNewInfo() const { return NewInfo::Of(*this); }
    /// When the first of the units that it left held escapes by itself; 0 when it left none.
    int EscapeTime() const { return jailedUnitList.empty() ? 0 : jailedUnitList.front().escapeUtcTime; }

    std::shared_ptr<WardData> wardData;
    /// Copies from before the outcome.
    InvasionCalculation::Units beforeUnits;
    /// It has been shown before, so nothing is counted up again.
    bool isView = false;
};

/// One unit of an outcome, and what it gained.
struct DispatchResultUnitInfo {
    std::shared_ptr<CharaParam> charaParam;
    InvResUnitBonusResult resultData;
};

} // namespace drevan
