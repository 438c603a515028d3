/*
 * Reduces the invasion's abilities to their ids, replacing the earlier list; each pointer passed
 * in must be non-null, since it is dereferenced.
 */
#include "battle/flow/invasion_battle_info.h"

#include "units/abilities/ability_info.h"

namespace drevan {

SCHEMA(InvasionBattleInfo, FIELDS(invasionId, wardNumber, abilityIds));

void InvasionBattleInfo::SetAbilitys(const std::vector<std::shared_ptr<const AbilityInfo>>& abilities) {
    abilityIds.clear();
    for (const auto& ability : abilities) {
        abilityIds.push_back(ability->id);
    }
}

} // namespace drevan
