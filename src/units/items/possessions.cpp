/*
 * Answers how much the player owns of something and how much of it may be displayed. Amounts come
 * from the unit list, from the counters in the user data, or from the item list for the remaining
 * kinds. The `ItemData` results are copies, so changing one leaves the player's holdings as they
 * were.
 */
#include "data/text/localize.h"
#include "shell/player/game_params.h"
#include "shell/shared_objects_player.h"
#include "units/items/item_info.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

ItemData PlayerHubPart::GetPossess(ItemKind kind, int id) const {
    const UserData& user = playerData->userData;
    switch (kind) {
    // The id is passed through, but the number counts all units owned, not those with that id. The
    // currencies below ignore the id and answer with 0 in its place.
    case ItemKind::Unit: return {kind, id, int(playerData->CharaParamList().size()), 0};
    case ItemKind::FriendPoint: return {kind, 0, user.friendPoint, 0};
    case ItemKind::Money: return {kind, 0, user.coin, 0};
    case ItemKind::Stone: return {kind, 0, user.jewel, 0};
    case ItemKind::ChargeStone: return {kind, 0, user.purchaseJewel, 0};
    default: return GetItemPossess(kind, id);
    }
}

// Both id and kind must match. An item that is not owned comes back with a number of 0, so callers
// can read `num` without a check.
ItemData PlayerHubPart::GetItemPossess(ItemKind kind, int id) const {
    const auto& items = playerData->ItemList();
    const auto owned =
        std::ranges::find_if(items, [&](const ItemData& item) { return item.id == id && item.category == kind; });
    return {kind, id, owned == items.end() ? 0 : owned->num, 0};
}

// Adds at most one item for each kind and skips kinds that have none. The result can be shorter
// than `kinds`, so positions in the two lists need not correspond.
std::vector<ItemData> PlayerHubPart::GetItem(const std::vector<ItemKind>& kinds) const {
    std::vector<ItemData> items;
    for (const ItemKind kind : kinds) {
        if (const ItemData* item = playerData->GetItemFromCategory(kind)) {
            items.push_back(*item);
        }
    }
    return items;
}

int PlayerHubPart::GetPossessZoPoint() const {
    return GetItemPossess(ItemKind::ZoPoint, ItemInfo::ZoPoint).num;
}

int PlayerHubPart::GetPossessResonanceItemNum() const {
    return GetItemPossess(ItemKind::ResonanceMaterial, ItemInfo::ResonanceItem).num;
}

int PlayerHubPart::GetMaxDisplayPossess(ItemKind kind) const {
    switch (kind) {
    case ItemKind::Unit: return playerData->userData.unitMaxNo;
    case ItemKind::FriendPoint: return gameParams->player.maxFriendPoint;
    case ItemKind::Money: return UserData::MAX_COIN;
    case ItemKind::ZoPoint: return UserData::MAX_ZO_POINT;
    case ItemKind::Stone:
    case ItemKind::ChargeStone: return UserData::MAX_JEWEL;
    default: return UserData::MAX_ITEM;
    }
}

// Caps from above only: with a limit of 999, 1200 becomes 999, while a smaller value is returned
// unchanged.
int PlayerHubPart::GetMaxDisplayValue(ItemKind kind, int value) const {
    return std::min(value, GetMaxDisplayPossess(kind));
}

std::string PlayerHubPart::GetUnitPossessionNum(bool isSplitView) const {
    const auto& units = playerData->CharaParamList();
    const int owned = int(units.size());
    const int limit = playerData->userData.unitMaxNo;
    if (!isSplitView) {
        // Reaching the limit already counts as full: 99 of 100 is plain, 100 of 100 is red.
        return Format(owned < limit ? "{0}/{1}" : "<color=red>{0}</color>/{1}", owned, limit);
    }
    const int orderUnits =
        int(std::ranges::count_if(units, [](const auto& unit) { return unit->masterInfo->IsOrder(); }));
    // The arguments are total, units that are not order units, order units, and limit. With 30
    // units, 4 of them order units, and a limit of 100, they are 30, 26, 4 and 100.
    return Localize(owned < limit ? "HO_TEA_CLS_POS_01" : "HO_TEA_CLS_POS_02", owned, owned - orderUnits, orderUnits,
                    limit);
}

} // namespace drevan
