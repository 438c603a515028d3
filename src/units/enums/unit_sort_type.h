#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// What a unit list is sorted by. The numbers are stored in the save.
ENUM(UnitSortType, None = -1, Race, Attribute, AP, Level, HP, Atk, Def, Energy, Rarity, Purchase, Favorite, Resonance,
     Group, No, Order, BuildupCount, AtkSpeed, MoveSpeed, Range, MultiAtk, Record);

} // namespace drevan
