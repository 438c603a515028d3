/*
 * Picks the effects of one kind that are in force now. It filters a copy, so expired entries stay
 * in the stored list until `SetEffectItems` replaces it.
 */
#include "units/items/item_effects.h"

#include "api/time/time_manager.h"
#include "shell/shared_objects_player.h"

namespace drevan {

std::vector<BoostData> ItemEffects::GetEffectItems(ItemKind category) const {
    const int now = TimeManager::GetNowUtcTime();
    std::vector<BoostData> inForce = effectItems;
    std::erase_if(
        inForce, [&](const BoostData& effect) { return !effect.IsOpen(now) || ItemKind(effect.category) != category; });
    return inForce;
}

ItemEffects& PlayerItemEffects() {
    return *PlayerHub().itemEffects;
}

} // namespace drevan
