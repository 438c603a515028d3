#pragma once

#include "engine/core/enum.h"

namespace drevan {

// What a unit is to the invasion: the kind of event that it fights in, and where it is, by ward.

/// What a ward offers. A `Disable` ward is closed; a `None` ward is open and offers nothing.
ENUM(EventCategory, Disable = -1, None, QuestEvent, PvPEvent, RaidEvent, AreaFight);

/// Where a unit is; as a set of bits, a filter of wards.
ENUM(InvasionUnitState, None = 1, Dispatch = 2, Capture = 4, FinishDipatch = 8, FreeSpace = 16, Recommended = 32,
     All = 15, OrderAll = 11);

/// The wards of the city are numbered from 1 to this.
inline constexpr int kWardCount = 23;
/// The number that stands for the whole city.
inline constexpr int kAllWardNumber = 99;

constexpr InvasionUnitState operator|(InvasionUnitState a, InvasionUnitState b) {
    return InvasionUnitState(int(a) | int(b));
}

} // namespace drevan
