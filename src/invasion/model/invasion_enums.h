#pragma once

#include "engine/core/schema.h"
#include "units/enums/invasion_side.h"
#include "units/enums/unit_invasion.h"

namespace drevan {

ENUM(InvasionStatus, Disable, Enable, Preparation);

ENUM(DispatchState, Ready = 1, Wait, Complete);

ENUM(BoostCategory, EventQuest = 1, Pvp, Raid, Dispatch, AreaFight);
ENUM(BoostType, Ability, ForceReturn, ForceRescue);

/// The wards of the city are numbered from 1 to this.
inline constexpr int kWardCount = 23;
/// The number that stands for the whole city.
inline constexpr int kAllWardNumber = 99;

} // namespace drevan
