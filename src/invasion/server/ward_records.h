#pragma once

#include "api/sever_item_data.h"
#include "units/enums/invasion_side.h"
#include "units/enums/unit_invasion.h"

// What the server says about single wards. Each record names its ward by `areaNumber`.
namespace drevan {

/// How a ward stands for one side.
ENUM(WardStatus, Victory = 1, Superiority, Rivalry, Inferiority, Overturn);

struct InvResArea {
    int id = 0;
    int invasionId = 0;
    int areaNumber = 0;
    int releaseDate = 0;
    int expireDate = 0;
    RECORD(InvResArea);
};

/// How a ward stands for one side, and what that does to this side's dispatches.
struct InvResCondition {
    int areaNumber = 0;
    InvasionSide forceType = InvasionSide::None;
    uint64_t invasionPoint = 0;
    WardStatus warStatus = WardStatus::Rivalry;
    int gainInvasionPointPercent = 0;
    int orderCostCreditPercent = 0;
    int orderReturnMinutes = 0;
    int orderSuccessRate = 0;
    RECORD(InvResCondition);
};

/// Something to play in a ward.
struct InvResEvent {
    int id = 0;
    int invasionId = 0;
    /// `None` for both sides.
    InvasionSide forceType = InvasionSide::None;
    EventCategory eventType = EventCategory::None;
    /// Of a quest group, a PvP season, a raid or an area fight.
    int eventId = 0;
    int areaNumber = 0;
    int status = 0;
    RECORD(InvResEvent);
};

struct InvResAreaEffect {
    int areaNumber = 0;
    /// An ability id.
    int effectId = 0;
    int expireUtcTime = 0;
    RECORD(InvResAreaEffect);
};

struct InvResOrderUnit {
    int unitNo = 0;
    RECORD(InvResOrderUnit);
};

struct InvResJailedUnit {
    int unitNo = 0;
    int escapeUtcTime = 0;
    RECORD(InvResJailedUnit);
};

/// The levels of difficulty of a dispatch to a ward and of a rescue there.
struct InvResOrderDifficulty {
    int order = 0;
    int rescue = 0;
    RECORD(InvResOrderDifficulty);
};

/// The player's dispatch to a ward, running or not.
struct InvResOrder {
    int areaNumber = 0;
    int status = 0;
    /// Below 1 while none is running.
    int endUtcTime = 0;
    std::vector<InvResOrderUnit> unitList;
    std::vector<InvResJailedUnit> jailedUnitList;
    InvResOrderDifficulty difficulty;
    int successRate = 0;
    int costCredit = 0;
    std::vector<SeverItemData> pickupReward;
    RECORD(InvResOrder);
};

} // namespace drevan
