/*
 * Keeps the item shop's products with the player's counts, and decides whether one can be bought.
 * Rows are filtered on construction, sorted on request and filtered by opening time on each
 * GetShopItems.
 */
#include "gacha/shop/model/item_shop_product.h"

#include "api/time/time_manager.h"
#include "gacha/shop/model/shop_utility.h"
#include "shell/shared_objects_player.h"

namespace drevan {

ItemShopProduct::ItemShopProduct(const Rows& rows, const Limits& limits) {
    for (const auto& row : rows) {
        // One unknown item drops the whole package, so no product is offered with part of its
        // contents missing.
        if (row.IsValid() && std::ranges::all_of(*row.packageItems, ShopUtility::IsKnown)) {
            shopItems.emplace_back(row, int(shopItems.size()));
        }
    }
    SetMappingStore(limits);
}

// A product that limits does not name keeps its present count.
void ItemShopProduct::SetMappingStore(const Limits& limits) {
    for (const auto& limit : limits) {
        const auto found = std::ranges::find(shopItems, limit.exchangeItemId, &Shop::ShopItem::exchangeItemId);
        if (found != shopItems.end()) {
            found->exchangeCount = limit.executeCount;
        }
    }
}

const Shop::ItemShopItem* ItemShopProduct::GetItem(int exchangeItemId) const {
    const auto found = std::ranges::find(shopItems, exchangeItemId, &Shop::ShopItem::exchangeItemId);
    return found == shopItems.end() ? nullptr : &*found;
}

std::vector<Shop::ItemShopItem> ItemShopProduct::GetShopItems() const {
    const DateTime now = TimeManager::GetNowUtcTimeConvertToOffset();
    std::vector<Shop::ItemShopItem> open;
    std::ranges::copy_if(shopItems, std::back_inserter(open), [&](const auto& item) { return item.IsOpen(now); });
    return open;
}

void ItemShopProduct::Sort(const DateTime& now) {
    std::ranges::stable_sort(shopItems, [&](const Shop::ItemShopItem& a, const Shop::ItemShopItem& b) {
        if (a.IsNew(now) != b.IsNew(now)) {
            return a.IsNew(now);
        }
        // The higher weight comes first, 20 before 10, which is the reverse of the exchange's
        // order.
        return a.displayWeight != b.displayWeight ? a.displayWeight > b.displayWeight : a.no < b.no;
    });
}

bool ItemShopUtility::IsPurchase(const Shop::ItemShopItem& product) {
    const ItemData& price = product.consumeItemPackage;
    // Owning exactly the price is enough: 50 owned for a price of 50 leaves 0 and passes.
    return PlayerHub().GetPossess(price.category, -1).num - price.num >= 0;
}

// Each item must have room left; a single full one blocks the whole package.
bool ItemShopUtility::IsPossess(const Shop::ItemShopItem& product) {
    return std::ranges::all_of(product.getItemPackage, [](const ItemData& item) { return IsPossess(item); });
}

bool ItemShopUtility::IsPossess(const ItemData& item) {
    return ShopUtility::GetRemainPossess(item) > 0;
}

} // namespace drevan
