/*
 * Works out how many of a product the player can take and writes the counts and names that the
 * shop shows. The exchange's limit is the smallest of three numbers: the room below the cap, the
 * stock and what the price items pay for. The filter part turns the kind of each product into
 * bits, whose union tells which filters a list can offer. Counts are read from the player data at
 * each call, so a result holds only until those change.
 */
#include "gacha/shop/model/shop_utility.h"

#include "data/text/localize.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "shell/shared_objects_player.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"

namespace drevan {

bool ShopUtility::IsKnown(const Shop::ShopPackage& package) {
    const bool known = ItemData::IsKnown(ItemKind(package.itemCategory), package.itemId);
    if (!known) {
        // The log names the kind and id, so that a product missing from the shop can be traced.
        Log::Warning("The shop leaves out a product that gives {} {}, which the game data lacks",
                     EnumName(ItemKind(package.itemCategory)), package.itemId);
    }
    return known;
}

bool ShopUtility::IsDispItemDetail(ItemKind category) {
    switch (category) {
    case ItemKind::Unit:
    case ItemKind::Attachment:
    case ItemKind::Ticket:
    case ItemKind::Expendable:
    case ItemKind::StatusUpeer:
    case ItemKind::ZoPoint:
    case ItemKind::ResonanceMaterial:
    case ItemKind::CradleAppearanceRate:
    case ItemKind::CradleOpenRate:
    case ItemKind::EquipMaterial:
    case ItemKind::BattlePlanMaterial:
    case ItemKind::Promotor:
    case ItemKind::BuildupMaterial:
    case ItemKind::AreaFightTicket:
    case ItemKind::Various: return true;
    default: return false;
    }
}

int ShopUtility::GetCurrentPossess(const ItemData& item) {
    return PlayerHub().GetPossess(item.category, item.id).num;
}

int ShopUtility::GetAfterPossess(const ItemData& item, int purchaseNum) {
    // The sum is not held to the cap: owning 95 and buying 2 packages of 10 gives 115.
    return GetCurrentPossess(item) + purchaseNum * item.num;
}

int ShopUtility::GetRemainPossess(const ItemData& item) {
    // A package of nothing is nothing to sell, and would divide by zero.
    if (item.num <= 0) {
        return 0;
    }
    const int room = PlayerHub().GetMaxDisplayPossess(item.category) - GetCurrentPossess(item);
    // Rounds down, as a package is not split: with a cap of 100 and 95 owned, a package of 10
    // gives 0. With 105 owned the room is -5 and the result -1, so callers must test for more than
    // 0.
    return int(std::floor(float(room) / float(item.num)));
}

std::string ShopUtility::GetPossessText(const ItemData& item, int purchaseNum) {
    const int after = GetAfterPossess(item, purchaseNum);
    const int cap = PlayerHub().GetMaxDisplayPossess(item.category);
    return Format(after == cap ? "<color=red>{0}</color> / {1}" : "{0} / {1}", after, cap);
}

namespace PointShopUtility {

std::string GetFilterTab(int filter) {
    // In the order of `Filter`, which is the index; a new filter needs its key at the same place
    // and a wider clamp.
    static constexpr const char* NameFilter[] = {"HO_SHP_PNT_28", "HO_SHP_PNT_26", "HO_SHP_PNT_21", "HO_SHP_PNT_23",
                                                 "HO_SHP_PNT_24", "HO_SHP_PNT_22", "HO_SHP_PNT_25", "HO_SHP_PNT_27"};
    return Localize(NameFilter[std::clamp(filter, 0, 7)]);
}

int GetFilterNum(int attr) {
    // The All bit is masked out before counting: 37 is 32 + 4 + 1 and gives 2. Values below 2 hold
    // no other filter.
    return attr < 2 ? 0 : std::popcount(unsigned(attr) & ~1u);
}

int GetUnitFilter(const MasterUnitInfo* unit) {
    // A unit that the master data does not have is filed with the fighting units.
    if (!unit || unit->CanBattle()) {
        return int(FilterAttr::Unit);
    }
    return int(unit->IsOrder() ? FilterAttr::OrderUnit : FilterAttr::Strength);
}

namespace {

// A product's count as the rest of the game writes large numbers: 10,000.
std::string Grouped(int count) {
    return FormatValue(count, "#,0");
}

int KindFilter(const ItemData& item) {
    switch (item.category) {
    case ItemKind::Unit: return GetUnitFilter(MasterData().GetMasterUnitInfo(item.id).get());
    case ItemKind::FriendPoint:
    case ItemKind::Money:
    case ItemKind::Stone:
    case ItemKind::ChargeStone: return int(FilterAttr::Others);
    case ItemKind::Ticket:
    case ItemKind::Expendable:
    case ItemKind::StatusUpeer:
    case ItemKind::ResonanceMaterial:
    case ItemKind::BattlePlanMaterial:
    case ItemKind::Promotor:
    case ItemKind::BuildupMaterial:
    case ItemKind::AreaFightTicket: return int(FilterAttr::Item);
    case ItemKind::EquipMaterial: return int(FilterAttr::EquipMaterial);
    // Kinds not listed above get no filter of their own and are found under All alone.
    default: return int(FilterAttr::All);
    }
}

} // namespace

int SetExchangeFilterCategory(std::vector<Shop::ExchangeShopItem>& products) {
    int attr = int(FilterAttr::All);
    for (Shop::ExchangeShopItem& product : products) {
        // A product can be in several filters: a unit on sale gets 4 | 2, and `SetFilter` adds 1,
        // which makes 7.
        product.SetFilter(KindFilter(product.getItemPackage) | (product.IsSale() ? int(FilterAttr::Sale) : 0));
        attr |= product.Filter();
    }
    return attr;
}

int GetStore(const Shop::ExchangeShopItem& item) {
    // `GetStore` of an unlimited product is 0, which would make the minimum in the callers 0 as
    // well.
    return item.IsInifiniteStore() ? MAX_SELECT_NUM : item.GetStore();
}

int GetMaxPurchase(const Shop::ExchangeShopItem& item) {
    int most = MAX_SELECT_NUM;
    for (const ItemData& price : item.consumeItemPackage) {
        // The scarcest price item decides: 250 owned at 100 each pays for 2, whatever the others
        // allow. A price of 0 is skipped, as it limits nothing and cannot be divided by. Without
        // price items the answer is 99.
        if (price.num != 0) {
            const int owned = PlayerHub().GetPossess(price.category, price.id).num;
            most = std::min(most, int(std::floor(float(owned) / float(price.num))));
        }
    }
    return most;
}

int GetRemainPossess(const Shop::ExchangeShopItem& item) {
    return ShopUtility::GetRemainPossess(item.getItemPackage);
}

int CalculateExchangeNum(const Shop::ExchangeShopItem& item) {
    // Room for 3, a stock of 99 and means for 7 give 3. The room may be negative, and then so is
    // the result.
    return std::min({GetRemainPossess(item), GetStore(item), GetMaxPurchase(item)});
}

bool IsExchangeItem(const Shop::ExchangeShopItem& item) {
    return CalculateExchangeNum(item) > 0;
}

int CalculatePurchaseItem(const Shop::ExchangeShopItem& item) {
    return std::min(GetStore(item), GetMaxPurchase(item));
}

bool IsPurchaseItem(const Shop::ExchangeShopItem& item) {
    return CalculatePurchaseItem(item) > 0;
}

std::string GetStoreText(const Shop::ShopItem& item, int purchaseNum) {
    if (item.IsInifiniteStore()) {
        return Localize("HO_SHP_PNT_04");
    }
    // Unlimited products have returned by now, so 0 really means sold out: a stock of 5 shows 2
    // after 3 exchanges and a red 0 after 5.
    const int left = std::max(0, item.GetStore() - purchaseNum);
    return left > 0 ? std::to_string(left) : Format("<color=red>{0}</color>", left);
}

std::string GetItemNameText(const ItemData& item, int purchaseNum) {
    // Counts items, not exchanges: 3 exchanges of 5000 are written as 15,000.
    return Localize("HO_SHP_PNT_15", item.GetProductName(), Grouped(purchaseNum * item.num));
}

std::string GetPurchaseItemNameText(const ItemData& item, int purchaseNum) {
    return Localize("HO_SHP_PNT_29", item.GetProductName(), Grouped(purchaseNum * item.num));
}

std::string GetPurchasedItemNameText(const ItemData& item, int purchaseNum) {
    return Localize("HO_SHP_PNT_13", item.GetProductName(), Grouped(purchaseNum * item.num), "");
}

} // namespace PointShopUtility

} // namespace drevan
