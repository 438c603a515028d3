/*
 * Turns one tab's rows from the server into products, adds the player's counts and hands out
 * copies of those open now. The constructor keeps the server's order; the display order exists
 * only after Sort, and GetShopItems preserves it.
 */
#include "gacha/shop/model/exchange_shop_product.h"

#include "api/time/time_manager.h"
#include "gacha/shop/model/shop_utility.h"

namespace drevan {

ExchangeShopProduct::ExchangeShopProduct(const Response_exchange_getlist::ExchangeGetList& entry, const Limits& limits)
    : tabId(entry.tabId), exchangeName(entry.exchangeName) {
    for (const auto& row :
         entry.exchangeItemList.value_or(std::vector<Response_exchange_getlist::ExchangeItemList>{})) {
        // The number passed on counts kept rows only: if the second of three rows is dropped, the
        // others get 0 and 1.
        if (row.IsValid() && ShopUtility::IsKnown(*row.getItemPackage)) {
            shopItems.emplace_back(row, int(shopItems.size()));
        }
    }
    // Has to follow the loop, because the filter is worked out from the kept products.
    _filterAttr = PointShopUtility::SetExchangeFilterCategory(shopItems);
    SetMappingStore(limits);
}

// Counts for unknown products are skipped, and a product not named in limits keeps the count it
// had.
void ExchangeShopProduct::SetMappingStore(const Limits& limits) {
    for (const auto& limit : limits) {
        const auto found = std::ranges::find(shopItems, limit.exchangeItemId, &Shop::ShopItem::exchangeItemId);
        if (found != shopItems.end()) {
            found->exchangeCount = limit.executeCount;
        }
    }
}

// The pointer leads into shopItems; a later Sort can put another product in that place.
const Shop::ExchangeShopItem* ExchangeShopProduct::Find(int exchangeItemId) const {
    const auto found = std::ranges::find(shopItems, exchangeItemId, &Shop::ShopItem::exchangeItemId);
    return found == shopItems.end() ? nullptr : &*found;
}

std::vector<Shop::ExchangeShopItem> ExchangeShopProduct::GetShopItems() const {
    const DateTime now = TimeManager::GetNowUtcTimeConvertToOffset();
    std::vector<Shop::ExchangeShopItem> open;
    std::ranges::copy_if(shopItems, std::back_inserter(open), [&](const auto& item) { return item.IsOpen(now); });
    return open;
}

std::vector<Shop::ExchangeShopItem> ExchangeShopProduct::GetShopItems(int attr) const {
    std::vector<Shop::ExchangeShopItem> items = GetShopItems();
    std::erase_if(items, [attr](const auto& item) { return !PointShopUtility::IsFilterAttr(item.Filter(), attr); });
    return items;
}

void ExchangeShopProduct::Sort(const DateTime& now, const std::map<ItemKind, int>& sortIndexList) {
    const auto sortNumber = [&](ItemKind kind) {
        const auto found = sortIndexList.find(kind);
        // A kind without a sort number is placed by its own value plus 65535: kind 3 gets 65538,
        // behind any kind with a smaller number.
        return found == sortIndexList.end() ? int(kind) + 65535 : found->second;
    };
    // True when a comes before b on this rule; nullopt when the rule does not tell them apart.
    const auto first = [](bool a, bool b) -> std::optional<bool> { return a == b ? std::nullopt : std::optional(a); };
    // Each rule decides only when the two differ. A sold-out product on sale therefore still comes
    // after a plain one in stock.
    std::ranges::stable_sort(shopItems, [&](const Shop::ExchangeShopItem& a, const Shop::ExchangeShopItem& b) {
        if (const auto order = first(a.IsStore(), b.IsStore())) {
            return *order;
        }
        if (const auto order = first(a.IsSale(), b.IsSale())) {
            return *order;
        }
        if (const auto order = first(a.IsNew(now), b.IsNew(now))) {
            return *order;
        }
        const ItemKind kindA = a.getItemPackage.category, kindB = b.getItemPackage.category;
        if (kindA == kindB) {
            // Weight 10 comes before weight 20; equal weights fall back to no.
            return a.displayWeight != b.displayWeight ? a.displayWeight < b.displayWeight : a.no < b.no;
        }
        return sortNumber(kindA) < sortNumber(kindB);
    });
}

} // namespace drevan
