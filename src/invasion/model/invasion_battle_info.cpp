/*
 * Names the fields that the schema of InvasionBattleInfo covers.
 */
#include "invasion/model/invasion_battle_info.h"

namespace drevan {

SCHEMA(InvasionBattleInfo, FIELDS(invasionId, wardNumber, abilityIds));

} // namespace drevan
