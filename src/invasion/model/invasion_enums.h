#pragma once

#include "engine/core/schema.h"
#include "units/enums/unit_invasion.h"

namespace drevan {

/// A side of the war. `Jestwood` appears only in raids and on the map's cinematics.
ENUM(InvasionSide, None, Drevan, Human, Jestwood = 99, Max);

ENUM(InvasionStatus, Disable, Enable, Preparation);

/// How a ward stands for one side.
ENUM(WardStatus, Victory = 1, Superiority, Rivalry, Inferiority, Overturn);

ENUM(DispatchState, Ready = 1, Wait, Complete);

ENUM(BoostCategory, EventQuest = 1, Pvp, Raid, Dispatch, AreaFight);
ENUM(BoostType, Ability, ForceReturn, ForceRescue);

/// The wards of the city are numbered from 1 to this.
inline constexpr int kWardCount = 23;
/// The number that stands for the whole city.
inline constexpr int kAllWardNumber = 99;

} // namespace drevan
