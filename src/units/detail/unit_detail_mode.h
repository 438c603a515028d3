#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// Where the unit detail was opened from: it decides what the player may do there.
ENUM(UnitDetailMode, PlayerUnit = 1, GasyaResult = 2, FriendUnit = 3, BattleUnit = 4, PicutreBook = 5, GasyaTop = 7,
     PointShop = 8, Shop = 9);

} // namespace drevan
