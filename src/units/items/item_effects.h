#pragma once

#include "units/enums/item_kind.h"
#include "units/items/boost_data.h"

#include <vector>

namespace drevan {

/// The effects of the items that the player has used, as the server last listed them.
class ItemEffects {
public:
    void SetEffectItems(std::vector<BoostData> items) { effectItems = std::move(items); }
    /// Those of that kind that are in force now.
    std::vector<BoostData> GetEffectItems(ItemKind category) const;

private:
    std::vector<BoostData> effectItems;
};

/// The player's, kept by the hub.
ItemEffects& PlayerItemEffects();

} // namespace drevan
