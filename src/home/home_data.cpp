#include "home/home_data.h"

#include "shell/shared_objects_home.h"

namespace drevan {

GachaBonus HomeData::DequeueGashaBonus() {
    GachaBonus bonus = gachaBonus.at(0);
    gachaBonus.pop_front();
    return bonus;
}

std::vector<BoostData> HomeData::GetEffectItems(ItemKind category) const {
    const int now = TimeManager::GetNowUtcTime();
    std::vector<BoostData> inForce = effectItems;
    std::erase_if(
        inForce, [&](const BoostData& effect) { return !effect.IsOpen(now) || ItemKind(effect.category) != category; });
    return inForce;
}

HomeData& HomeContents() {
    return *HomeHub().homeData;
}

} // namespace drevan
