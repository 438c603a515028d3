#pragma once

#include "engine/core/schema.h"

namespace drevan {

class AbilityInfo;

/// What the invasion brings to the coming battle.
struct InvasionBattleInfo {
    void SetAbilitys(const std::vector<std::shared_ptr<const AbilityInfo>>& abilities);

    int invasionId = 0;
    int wardNumber = 0;
    std::vector<int> abilityIds;
    RECORD(InvasionBattleInfo);
};

} // namespace drevan
