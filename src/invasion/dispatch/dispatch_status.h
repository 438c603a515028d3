#pragma once

#include "invasion/dispatch/jailed_unit.h"
#include "invasion/server/ward_records.h"

namespace drevan {

class CharaParam;

/// A unit that is out on a dispatch.
struct DispatchUnit {
    int unitNo = 0;
};

/// The player's dispatch to one ward, and the units that are held there.
struct DispatchStatus {
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    int OrderDifficulty() const { return difficulty.order; }
    int RescueDifficulty() const { return difficulty.rescue; }

    void SetOrderStatus(const InvResOrder& order);
    void SetDispatchUnit(const std::vector<int>& units);
    void SetJailedUnit(const std::vector<InvResJailedUnit>& units);

    bool IsOrderReady() const { return !IsJailed() && !IsStartOrder(); }
    bool IsJailed() const { return !jailedUnits.empty(); }
    bool IsRescueReady() const { return IsJailed(); }
    /// Still true once it has finished.
    bool IsStartOrder() const { return orderEndDate > 0; }
    bool IsFinishOrder() const { return IsStartOrder() && GetRemainingTime() < 1; }

    // Seconds, negative once past. The first captive speaks for all.
    int GetRemainingTime() const;
    int GetRemainingJailedTime() const;
    // The same in digits.
    std::string GetOrderEndDateTime() const;
    std::string GetJailedEndDateTime() const;

    // Those that the player still owns.
    Units GetDispatchUnits() const;
    Units GetJailedUnits() const;

    std::vector<DispatchUnit> dispatchUnits;
    std::vector<JailedUnit> jailedUnits;
    InvResOrderDifficulty difficulty;
    int successRate = 0;
    int cost = 0;
    int orderEndDate = 0;
};

} // namespace drevan
