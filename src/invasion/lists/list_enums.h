#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// Which activity a list of wards is about. `BattlePlan` has no page.
ENUM(InvasionListType, Dispatch, Rescue, Event, PvP, Raid, BattlePlan, AreaFight, Max);

/// What such a list is sorted by. The save keeps these numbers.
ENUM(InvasionListSortType, None = -1, Best, AreaNumber, RescueTime, ActionTime, Difficulty);

} // namespace drevan
