#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// The kind of a battle, and the category of a quest group, where 3 means the tutorial.
ENUM(QuestType, None, Story, Event, PvP, Raid, AreaFight, Max, Tutorial = PvP);

/// The same, as coarsely as the AI tells them apart.
ENUM(BattleMode, Quest, PvP, Raid);

} // namespace drevan
