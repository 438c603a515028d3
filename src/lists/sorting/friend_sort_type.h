#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// What the friend list is sorted by. The numbers are stored in the save.
ENUM(FriendSortType, None = -1, Race, Level, Rarity, Rank, LastPlay);

} // namespace drevan
