/*
 * Rebuilds the shop offers, the boosts in use and the special boosts from the server's records,
 * and looks them up by category, type or id. Each update replaces its whole list, and an empty
 * answer empties it. The lookups search the present list at every call and keep nothing of their
 * own.
 */
#include "data/text/localize.h"
#include "invasion/boosts/boost_data.h"
#include "invasion/model/invasion_info.h"
#include "shell/util/picking.h"
#include "units/abilities/ability_info.h"

namespace drevan {
namespace {

// Makes a new object for each record, in the server's order. A shared pointer taken before the
// refill still holds its old object, which later updates no longer reach.
template <class Boost, class Record>
void Refill(std::vector<std::shared_ptr<Boost>>& boosts, const std::vector<Record>& records) {
    boosts.clear();
    for (const Record& record : records) {
        boosts.push_back(std::make_shared<Boost>(record));
    }
}

} // namespace

// Every name is followed by a line break, the last one too; without abilities the text is empty.
std::string InvasionInfo::GetInvasionBonusText() const {
    std::string text;
    for (const auto& ability : GetInvasionBonus()) {
        text += Localize(ability->nameTag) + '\n';
    }
    return text;
}

void InvasionInfo::UpdateBoostShopData(const std::vector<InvResBoostShopItemEffect>& offers) {
    Refill(boostInfo.shopBoostDatas, offers);
}

void InvasionInfo::UpdateUsedBoostData(const std::vector<InvResBoostItemEffect>& effects) {
    Refill(boostInfo.usingBoostDatas, effects);
}

void InvasionInfo::UpdateSpecialBoostDatas(const std::vector<InvResSpecialBoost>& boosts) {
    Refill(boostInfo.specialBoostDatas, boosts);
}

std::shared_ptr<const AbilityInfo> InvasionInfo::TryGetShopBoostAbilityData(int itemId) const {
    for (const auto& offer : GetShopBoostDatas()) {
        // Several offers may cost the same item; the earliest in the server's order decides.
        if (offer->costItemData.costItemId == itemId) {
            return offer->abilityInfo;
        }
    }
    return nullptr;
}

InvasionBoostInfo::Offers InvasionInfo::GetShopBoostDatas(BoostCategory category) const {
    return Where(GetShopBoostDatas(), &InvasionBoostShopData::boostCategory, category);
}

InvasionBoostInfo::Used InvasionInfo::GetUsedBoostDatas(BoostCategory category) const {
    return Where(GetUsedBoostDatas(), &InvasionBoostItemData::boostCategory, category);
}

std::shared_ptr<InvasionBoostItemData> InvasionInfo::GetUsedBoostData(int boostShopDataId) const {
    return FirstWhere(GetUsedBoostDatas(), &InvasionBoostItemData::boostShopDataId, boostShopDataId);
}

std::shared_ptr<InvasionSpecialBoostItemData> InvasionInfo::GetSpecialBoostItemData(BoostType type) const {
    return FirstWhere(GetSpecialBoostItemData(), &InvasionSpecialBoostItemData::boostType, type);
}

// One match is enough; how many there are makes no difference.
bool InvasionInfo::IsUseBoostSoulInfinity(BoostCategory category) const {
    return !boostInfo.GetSearchedUseBoost(category, OutGameKind::SoulInfinity).empty();
}

} // namespace drevan
