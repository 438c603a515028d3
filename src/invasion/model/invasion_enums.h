/*
 * Declares the enums for the event's status, dispatches and boosts.
 */
#pragma once

#include "engine/core/schema.h"
#include "units/enums/invasion_side.h"
#include "units/enums/unit_invasion.h"

namespace drevan {

ENUM(InvasionStatus, Disable, Enable, Preparation);

ENUM(DispatchState, Ready = 1, Wait, Complete);

// Counting starts at 1, so 0 names no category.
ENUM(BoostCategory, EventQuest = 1, Pvp, Raid, Dispatch, AreaFight);
ENUM(BoostType, Ability, ForceReturn, ForceRescue);

} // namespace drevan
