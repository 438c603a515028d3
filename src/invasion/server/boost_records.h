#pragma once

#include "engine/core/schema.h"
#include "units/enums/invasion_side.h"
#include "units/enums/item_kind.h"

namespace drevan {

/// The kind of content that a boost helps.
ENUM(BoostCategory, EventQuest = 1, Pvp, Raid, Dispatch, AreaFight);
/// What a special boost does at once.
ENUM(BoostType, Ability, ForceReturn, ForceRescue);

/// A boost in use.
struct InvResBoostItemEffect {
    BoostCategory contentId{};
    /// An ability id.
    int effectId = 0;
    int effectShopId = 0;
    int expireUtcTime = 0;
    RECORD(InvResBoostItemEffect);
};

/// A boost on offer.
struct InvResBoostShopItemEffect {
    int id = 0;
    BoostCategory contentId{};
    int effectId = 0;
    int effectMinutes = 0;
    ItemKind consumeItemCategory{};
    int consumeItemId = 0;
    int consumeItemAmount = 0;
    RECORD(InvResBoostShopItemEffect);
};

/// What a special boost costs while `condition` seconds or more of the dispatch remain.
struct InvResSpecialBoostCost {
    int condition = 0;
    ItemKind consumeItemCategory{};
    int consumeItemId = 0;
    int consumeItemAmount = 0;
    RECORD(InvResSpecialBoostCost);
};

struct InvResSpecialBoost {
    BoostType type = BoostType::Ability;
    int abilityId = 0;
    std::vector<InvResSpecialBoostCost> consumeItem;
    RECORD(InvResSpecialBoost);
};

/// What one side earns by leading wards.
struct InvResInvBonus {
    InvasionSide forceType = InvasionSide::None;
    std::vector<int> effectIdList;
    int advantageAreaNum = 0;
    int bonusScore = 0;
    int bonusLevel = 0;
    RECORD(InvResInvBonus);
};

} // namespace drevan
