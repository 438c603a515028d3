#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// A side of the war. `Jestwood` appears only in raids and on the map's cinematics.
ENUM(InvasionSide, None, Drevan, Human, Jestwood = 99, Max);

/// What a ward offers. A `Disable` ward is closed; a `None` ward is open and offers nothing.
ENUM(EventCategory, Disable = -1, None, QuestEvent, PvPEvent, RaidEvent, AreaFight);

ENUM(InvasionStatus, Disable, Enable, Preparation);

/// How a ward stands for one side.
ENUM(WardStatus, Victory = 1, Superiority, Rivalry, Inferiority, Overturn);

ENUM(DispatchState, Ready = 1, Wait, Complete);

/// Where a unit is; as a set of bits, a filter of wards.
ENUM(InvasionUnitState, None = 1, Dispatch = 2, Capture = 4, FinishDipatch = 8, FreeSpace = 16, Recommended = 32,
     All = 15, OrderAll = 11);

constexpr InvasionUnitState operator|(InvasionUnitState a, InvasionUnitState b) {
    return InvasionUnitState(int(a) | int(b));
}

ENUM(BoostCategory, EventQuest = 1, Pvp, Raid, Dispatch, AreaFight);
ENUM(BoostType, Ability, ForceReturn, ForceRescue);

/// The wards of the city are numbered from 1 to this.
inline constexpr int kWardCount = 23;
/// The number that stands for the whole city.
inline constexpr int kAllWardNumber = 99;

} // namespace drevan
