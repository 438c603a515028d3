#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// A trophy met in a battle.
struct TrophyResultData {
    int trophyId = 0;
    RECORD(TrophyResultData);
};

/// How far a battle brought an achievement.
struct AchievementResultData {
    int achieveId = 0;
    int64_t progress = 0;
    RECORD(AchievementResultData);
};

} // namespace drevan
