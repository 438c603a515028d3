#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// What a growth page shows when it opens after a server call.
ENUM(BuildupResult, None, Success, GoodSuccess, PerfectSuccess, StatusSuccess, Resonance, LimitBreak, OpenAbility,
     SkillLevelUp, NewMotion);

/// Which units the growth picker lists.
ENUM(BuildupSelectMode, UnitCatalog, OrderCatalog);

/// What the sell page sells.
ENUM(PartySellMode, Chara = 1, Order, MaterialItem);

} // namespace drevan
