#pragma once

#include "engine/core/enum.h"
#include "lists/sell/party_sell_mode.h"

namespace drevan {

/// What a growth page shows when it opens after a server call.
ENUM(BuildupResult, None, Success, GoodSuccess, PerfectSuccess, StatusSuccess, Resonance, LimitBreak, OpenAbility,
     SkillLevelUp, NewMotion);

/// Which units the growth picker lists.
ENUM(BuildupSelectMode, UnitCatalog, OrderCatalog);

} // namespace drevan
