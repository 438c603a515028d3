#pragma once

#include "engine/core/enum.h"
#include "invasion/boosts/boost_info.h"

#include <string>

namespace drevan {

struct InvResInvBonus;

/// What the player's side earns by leading wards.
struct InvasionBonus {
    void SetInvasionBonus(const InvResInvBonus& bonus);

    std::vector<int> effectIds;
    /// Of those ids that the master table has.
    InvasionAbilities bonusEffects;
    int advantageAreaCount = 0;
    int bonusScore = 0;
    int bonusLevel = 0;
};

/// One row of the list of bonuses.
struct InvasionBonusItemData {
    NESTED_ENUM(BonusType, InvasionBonus, AreaBonus, BattlePlanBonus, PvPBonus, WinCountBonus, SoulBonus, DamageBonus,
                Max);

    BonusType bonusType = BonusType::InvasionBonus;
    std::string title;
    std::string effect;
    std::string battlePlanTitle;
    int expireTime = 0;
};

} // namespace drevan
