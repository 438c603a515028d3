/*
 * Declares the fields of a battle's trophy and achievement results.
 */
#include "battle/flow/battle_results.h"

namespace drevan {

SCHEMA(TrophyResultData, FIELDS(trophyId));
SCHEMA(AchievementResultData, FIELDS(achieveId, progress));

} // namespace drevan
