/*
 * Rarities run from 1 to 8, each plus grade directly above its base.
 */
#pragma once

#include "engine/core/enum.h"

namespace drevan {

ENUM(Rarity, Normal = 1, NormalPlus, Rare, RarePlus, SRare, SRarePlus, SSRare, SSRarePlus);

} // namespace drevan
